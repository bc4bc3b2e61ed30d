// ar-SA hooks: the unit row chosen by the number's remainder modulo 100, the
// unit word before the number one, the dual alone for two; the sentence is
// left as the frames fill it.
#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Checks that the ar-SA entry has a distance function of its own but shares the base sentence
// function, then tests what the two produce. Distance cases go through testing::spoken and
// sentence cases through testing::rewritten, and each case carries the text it expects. The
// distance cases come in three groups that share one test body: the main table, further numbers
// around its limits, and input without a usable number or unit.
TEST(ArSaHooks, ReplaceTheDistanceHookOnly) {
    const Mods* mods = find_language_mods("ar-SA");
    ASSERT_NE(mods, nullptr);
    EXPECT_NE(mods->get_distance_phrase, &base_get_distance_phrase);
    EXPECT_EQ(mods->apply_language_specific_mods, &base_apply_language_specific_mods);
}

// An empty fixture is enough: it gives the groups below a common name and the type of their
// parameter.
class ArSaDistance : public ::testing::TestWithParam<DistanceCase> {};

// The number is passed as text, so a case can also hold "1.0", "1,5" or nothing at all.
TEST_P(ArSaDistance, TakesTheFormOfTheNumber) {
    EXPECT_EQ(testing::spoken("ar-SA", GetParam()), GetParam().spoken);
}

// For kilometres and miles the remainder modulo 100 picks the form: up to 1 the singular, exactly
// 2 the dual, 3 to 10 the plural, the rest the form for 11 to 99. So 103 takes the plural, 111 the
// form of 11, and 101 the singular. Fractions are not rounded: 2.5 and 10.5 fall outside the dual
// and the plural, while 3.5 is inside. Only the number 2 itself drops its digits; 102 keeps them
// before the dual. Metres, feet and yards have one form throughout.
INSTANTIATE_TEST_SUITE_P(
    TheTable, ArSaDistance,
    ::testing::Values(
        DistanceCase{"1", "kilometers", "كيلومتر 1"},
        DistanceCase{"1", "kilometer", "كيلومتر 1"},
        DistanceCase{"1", "mile", "ميل 1"},
        DistanceCase{"1", "miles", "ميل 1"},
        DistanceCase{"1", "meters", "متر 1"},
        DistanceCase{"1", "feet", "قدم 1"},
        DistanceCase{"1", "yards", "ياردة 1"},
        DistanceCase{"2", "kilometers", "كيلومترين"},
        DistanceCase{"2", "kilometer", "كيلومترين"},
        DistanceCase{"2", "mile", "ميلين"},
        DistanceCase{"2", "miles", "ميلين"},
        DistanceCase{"2", "meters", "2 متر"},
        DistanceCase{"2", "feet", "2 قدم"},
        DistanceCase{"2", "yards", "2 ياردة"},
        DistanceCase{"3", "kilometers", "3 كيلومترات"},
        DistanceCase{"3", "kilometer", "3 كيلومترات"},
        DistanceCase{"3", "mile", "3 أميال"},
        DistanceCase{"3", "miles", "3 أميال"},
        DistanceCase{"3", "meters", "3 متر"},
        DistanceCase{"3", "feet", "3 قدم"},
        DistanceCase{"3", "yards", "3 ياردة"},
        DistanceCase{"10", "kilometers", "10 كيلومترات"},
        DistanceCase{"10", "kilometer", "10 كيلومترات"},
        DistanceCase{"10", "mile", "10 أميال"},
        DistanceCase{"10", "miles", "10 أميال"},
        DistanceCase{"10", "meters", "10 متر"},
        DistanceCase{"10", "feet", "10 قدم"},
        DistanceCase{"10", "yards", "10 ياردة"},
        DistanceCase{"11", "kilometers", "11 كيلومتراً"},
        DistanceCase{"11", "kilometer", "11 كيلومتراً"},
        DistanceCase{"11", "mile", "11 ميلاً"},
        DistanceCase{"11", "miles", "11 ميلاً"},
        DistanceCase{"11", "meters", "11 متر"},
        DistanceCase{"11", "feet", "11 قدم"},
        DistanceCase{"11", "yards", "11 ياردة"},
        DistanceCase{"100", "kilometers", "100 كيلومتر"},
        DistanceCase{"100", "kilometer", "100 كيلومتر"},
        DistanceCase{"100", "mile", "100 ميل"},
        DistanceCase{"100", "miles", "100 ميل"},
        DistanceCase{"100", "meters", "100 متر"},
        DistanceCase{"100", "feet", "100 قدم"},
        DistanceCase{"100", "yards", "100 ياردة"},
        DistanceCase{"102", "kilometers", "102 كيلومترين"},
        DistanceCase{"102", "kilometer", "102 كيلومترين"},
        DistanceCase{"102", "mile", "102 ميلين"},
        DistanceCase{"102", "miles", "102 ميلين"},
        DistanceCase{"102", "meters", "102 متر"},
        DistanceCase{"102", "feet", "102 قدم"},
        DistanceCase{"102", "yards", "102 ياردة"},
        DistanceCase{"0.5", "kilometers", "0.5 كيلومتر"},
        DistanceCase{"0.5", "kilometer", "0.5 كيلومتر"},
        DistanceCase{"0.5", "mile", "0.5 ميل"},
        DistanceCase{"0.5", "meters", "0.5 متر"},
        DistanceCase{"0.5", "feet", "0.5 قدم"},
        DistanceCase{"0.5", "yards", "0.5 ياردة"},
        DistanceCase{"2.5", "kilometers", "2.5 كيلومتراً"},
        DistanceCase{"2.5", "kilometer", "2.5 كيلومتراً"},
        DistanceCase{"2.5", "meters", "2.5 متر"},
        DistanceCase{"2.5", "feet", "2.5 قدم"},
        DistanceCase{"2.5", "yards", "2.5 ياردة"},
        DistanceCase{"1.5", "kilometers", "1.5 كيلومتراً"},
        DistanceCase{"3.5", "kilometers", "3.5 كيلومترات"},
        DistanceCase{"10.5", "kilometers", "10.5 كيلومتراً"},
        DistanceCase{"0", "kilometers", "0 كيلومتر"},
        DistanceCase{"101", "kilometers", "101 كيلومتر"},
        DistanceCase{"103", "kilometers", "103 كيلومترات"},
        DistanceCase{"111", "kilometers", "111 كيلومتراً"},
        DistanceCase{"0.5", "mile", "0.5 ميل"}));

// The value counts, not its spelling: "1.0" is spoken as 1 after the unit, and "2.0" gives the
// dual alone. The remainder keeps its fraction, so 200.5 leaves 0.5 and takes the singular, while
// 102.5 leaves 2.5 and takes the form of 11. "foot" yields the bare number, unlike "feet" in the
// table above; "yard" and "meter" are accepted.
INSTANTIATE_TEST_SUITE_P(
    MoreNumbers, ArSaDistance,
    ::testing::Values(
        DistanceCase{"1.0", "kilometers", "كيلومتر 1"},
        DistanceCase{"2.0", "miles", "ميلين"},
        DistanceCase{"12", "kilometers", "12 كيلومتراً"},
        DistanceCase{"99", "miles", "99 ميلاً"},
        DistanceCase{"110", "kilometers", "110 كيلومترات"},
        DistanceCase{"102.5", "kilometers", "102.5 كيلومتراً"},
        DistanceCase{"200.5", "kilometers", "200.5 كيلومتر"},
        DistanceCase{"1.25", "kilometers", "1.25 كيلومتراً"},
        DistanceCase{"2", "yard", "2 ياردة"},
        DistanceCase{"1", "meter", "متر 1"},
        DistanceCase{"3", "foot", "3"}));

// Text that is not a number, including "1,5" with its comma, is kept as it stands before the
// singular unit. An empty number therefore leaves a leading blank. An unknown unit adds neither a
// word nor a blank.
INSTANTIATE_TEST_SUITE_P(
    NoNumberOrNoUnit, ArSaDistance,
    ::testing::Values(
        DistanceCase{"abc", "kilometers", "abc كيلومتر"},
        DistanceCase{"1,5", "miles", "1,5 ميل"},
        DistanceCase{"", "meters", " متر"},
        DistanceCase{"5", "furlongs", "5"},
        DistanceCase{"x", "furlongs", "x"}));

// Separate from the distance fixture because its parameter is a pair of sentences, before and
// after.
class ArSaSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ArSaSentence, IsLeftAsFilled) {
    EXPECT_EQ(testing::rewritten("ar-SA", GetParam()), GetParam().out);
}

// Both sentences hold things a clean-up would touch: a comma right before the full stop, a double
// blank, an audio tag. Input and output are equal, so a change to any of them fails here.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, ArSaSentence,
    ::testing::Values(
        SentenceCase{"بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34، .", "بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34، ."},
        SentenceCase{"<AUDIO:a.wav> بعد 0.5 كيلومتر،  .", "<AUDIO:a.wav> بعد 0.5 كيلومتر،  ."}));

}  // namespace
}  // namespace routespeak
