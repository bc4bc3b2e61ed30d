// Substring search that scans for the needle's rarest byte.
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "text/search.hpp"

namespace routespeak::text {
namespace {

TEST(FindText, GivesWhatFindGives) {
    struct Case {
        std::string_view text;
        std::string_view needle;
        std::size_t from;
    };
    const Case cases[] = {
        {"", "", 0},
        {"abc", "", 0},
        {"abc", "", 3},
        {"abc", "", 4},
        {"abc", "abcd", 0},
        {"abc", "c", 2},
        {"abc", "c", 3},
        {"abcabc", "abc", 1},
        {"Mill Lane", "Lane", 0},
        {"Mill Lane", "Lane", 5},
        {"Mill Lane", "Lane", 6},
        {"улица Ленина, улица", "улица", 1},
        {"ул.Ленина", "ул.", 0},
        {"پس از 200 متر به نقطه جهت‌یابی می‌رسید.", "نقطه جهت‌یابی", 0},
        {"پس از 200 متر به نقطه جهت‌یابی می‌رسید.", "خط سمت چپ", 0},
        {"a\xD0\xB0", "\xB0", 0},  // a lone continuation byte as the needle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find_text(c.text, c.needle, c.from), c.text.find(c.needle, c.from))
            << c.text << " / " << c.needle << " from " << c.from;
        EXPECT_EQ(Needle(std::string(c.needle)).find_in(c.text, c.from), c.text.find(c.needle, c.from));
    }
}

// Random texts over a few bytes of each kind (blank, letters, lead bytes
// and continuations), so that near misses are frequent and the search
// goes on sixteen starts at a time.
TEST(FindText, AgreesWithFindOnRandomTexts) {
    const std::string alphabet = std::string(" abA.") + "\xD0\xB0\xB1\xD1" + "\xD7\xD9\xE2\x80\x8C\xAF";
    std::mt19937 random(7);
    const auto text_of = [&](std::size_t size) {
        std::string out;
        for (std::size_t i = 0; i < size; ++i) out += alphabet[random() % alphabet.size()];
        return out;
    };
    for (int round = 0; round < 50000; ++round) {
        const std::string text = text_of(random() % 120);
        std::string needle = text_of(1 + random() % 6);
        if (!text.empty() && random() % 2 == 0) {
            const std::size_t at = random() % text.size();
            needle = text.substr(at, 1 + random() % 5);
        }
        const std::size_t from = random() % (text.size() + 2);
        ASSERT_EQ(find_text(text, needle, from), std::string_view(text).find(needle, from))
            << text << " / " << needle << " from " << from;
    }
}

TEST(FindText, ProbesTheRarestByte) {
    EXPECT_EQ(probe_offset(""), 0u);
    EXPECT_EQ(probe_offset(" street"), 1u);     // a letter before the blank
    EXPECT_EQ(probe_offset(" the Lane"), 5u);   // a capital before lower case
    EXPECT_EQ(probe_offset("\xD1\x83\xD0\xBB"), 1u);  // the continuation, not the lead
    EXPECT_EQ(probe_offset(" улица"), 8u);               // "ц" before the commoner "у" and "л"
    EXPECT_EQ(probe_offset(" θα βρίσκεται"), 11u);       // "ί" before "θ", "α", "β" and "ρ"
    // Arabic script: "ق", whose last byte ends "е" and "т" in Cyrillic, is rare here.
    EXPECT_EQ(probe_offset("مقصد"), 3u);
    EXPECT_EQ(probe_offset(" استفاده کنید"), 8u);  // "ف", the least common of its letters
    // The joiner's middle byte, not its last, which "ی" ends with too.
    EXPECT_EQ(probe_offset("می\u200cرسید"), 5u);
    EXPECT_EQ(probe_offset("ימינה"), 7u);  // "נ" before the commoner "י", "מ" and "ה"
}

}  // namespace
}  // namespace routespeak::text
