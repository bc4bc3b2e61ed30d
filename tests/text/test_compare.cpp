// Equality of texts compared word by word.
#include <string>

#include <gtest/gtest.h>

#include "text/compare.hpp"

namespace routespeak {
namespace {

// Every length up to past the word-wise range, with each byte changed in turn.
TEST(SameText, TellsTextsApartByEveryByte) {
    for (std::size_t n = 0; n <= 48; ++n) {
        std::string a(n, 'a');
        for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<char>('a' + i % 26);
        const std::string copy = a;
        EXPECT_TRUE(same_text(a, copy)) << n;
        EXPECT_FALSE(same_text(a, a + "x")) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string b = a;
            b[i] = '\xC3';
            EXPECT_FALSE(same_text(a, b)) << n << " at " << i;
        }
    }
}

}  // namespace
}  // namespace routespeak
