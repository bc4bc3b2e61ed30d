// Host text as error texts show it.
#include <gtest/gtest.h>

#include <string>

#include "quote.hpp"

namespace routespeak {
namespace {

TEST(Quote, ShowsHostTextShortAndOnOneLine) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string euro = "\xe2\x82\xac";  // three bytes
    const Case cases[] = {
        {"en-GB", "en-GB"},
        {"", ""},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'a'), std::string(80, 'a') + "..."},
        // A character that the 80th byte would split is left out whole.
        {std::string(79, 'a') + euro, std::string(79, 'a') + "..."},
        {std::string(78, 'a') + euro, std::string(78, 'a') + "..."},
        {std::string(77, 'a') + euro, std::string(77, 'a') + euro},
        {"a\nb\x1b\\audio\x7f\"", "a\\x0ab\\x1b\\\\audio\\x7f\\\""},
        // What is no text in every output form is shown as the host's bytes.
        {"a\xff" "b\xc3", "a\\xffb\\xc3"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // an encoded surrogate
        {"\xc2\x9b" "2J", "\\u009b2J"},          // CSI
        {"x\xef\xbf\xbe\xf4\x8f\xbf\xbf", "x\\ufffe\\u10ffff"},
        {"Stra\xc3\x9f" "e \xe2\x80\x8c", "Stra\xc3\x9f" "e \xe2\x80\x8c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown_host_text(c.text), c.shown) << c.text.substr(0, 100);
    }
    EXPECT_EQ(quoted_host_text("x\"y"), "\"x\\\"y\"");
}

}  // namespace
}  // namespace routespeak
