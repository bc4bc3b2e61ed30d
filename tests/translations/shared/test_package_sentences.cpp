// Each language's events spoken exactly: the frames, phrases and hooks of
// its package together. The cases are instantiated next to each package.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

TEST_P(PackageSentences, AreSpokenExactly) {
    const auto& [language_code, c] = GetParam();
    EXPECT_EQ(spoken_for(language_code, c.event), c.sentence);
}

}  // namespace
}  // namespace routespeak::testing

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PackageSentences);
