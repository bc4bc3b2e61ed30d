// bg-BG hooks: the gender of a final 1 or 2, "и" before a final 50 and the
// decimal comma; the sentence is left as it is.
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;

// Checks how Bulgarian distances are put into words. One test compares hook pointers to show that
// the package brings its own distance hook and keeps the base one for the sentence. The
// parameterized suite then passes a number and a unit name to the shared spoken helper and
// compares the whole phrase. Two instantiations feed that one test body: a grid of numbers by
// unit, and a list of edge inputs.
TEST(BgBgHooks, ReplaceTheDistanceHookOnly) {
    const Mods* mods = find_language_mods("bg-BG");
    // ASSERT rather than EXPECT, since the next lines go through the pointer and must not run when
    // the package is not found.
    ASSERT_NE(mods, nullptr);
    // Compares the addresses of the functions, not their output: a hook of the package's own that
    // behaved like the base one would still pass here, and the cases below check the wording.
    EXPECT_NE(mods->get_distance_phrase, &base_get_distance_phrase);
    EXPECT_EQ(mods->apply_language_specific_mods, &base_apply_language_specific_mods);
}

// An empty fixture that only carries the parameter type. Both instantiations attach to it under
// their own prefixes, so 2 mile can stand in both without a clash of names. No name function is
// given, so the cases are numbered by position, and one inserted in the middle renumbers those
// after it.
class BgBgDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(BgBgDistance, SpeaksTheNumeral) {
    // The expected texts show the rule by example: 21 meters is "20 и един метра" but 21 miles is
    // "20 и една мили", the word following the gender of the unit. With a singular unit the 1
    // becomes a word and the 2 does not: 22 kilometer stays "22 километър".
    EXPECT_EQ(testing::spoken("bg-BG", GetParam()), GetParam().spoken);
}

// The table of texts by unit.
INSTANTIATE_TEST_SUITE_P(
    ByUnit, BgBgDistance,
    ::testing::Values(
        DistanceCase{"1", "kilometers", "един километра"},
        DistanceCase{"1", "meters", "един метра"},
        DistanceCase{"1", "kilometer", "един километър"},
        DistanceCase{"1", "feet", "един фута"},
        DistanceCase{"1", "yards", "един ярда"},
        DistanceCase{"1", "mile", "една миля"},
        DistanceCase{"1", "miles", "една мили"},
        DistanceCase{"2", "kilometers", "два километра"},
        DistanceCase{"2", "meters", "два метра"},
        DistanceCase{"2", "kilometer", "2 километър"},
        DistanceCase{"2", "feet", "два фута"},
        DistanceCase{"2", "yards", "два ярда"},
        DistanceCase{"2", "mile", "2 миля"},
        DistanceCase{"2", "miles", "две мили"},
        DistanceCase{"12", "kilometers", "12 километра"},
        DistanceCase{"12", "meters", "12 метра"},
        DistanceCase{"12", "kilometer", "12 километър"},
        DistanceCase{"12", "feet", "12 фута"},
        DistanceCase{"12", "yards", "12 ярда"},
        DistanceCase{"12", "mile", "12 миля"},
        DistanceCase{"12", "miles", "12 мили"},
        DistanceCase{"21", "kilometers", "20 и един километра"},
        DistanceCase{"21", "meters", "20 и един метра"},
        DistanceCase{"21", "kilometer", "20 и един километър"},
        DistanceCase{"21", "feet", "20 и един фута"},
        DistanceCase{"21", "yards", "20 и един ярда"},
        DistanceCase{"21", "mile", "20 и една миля"},
        DistanceCase{"21", "miles", "20 и една мили"},
        DistanceCase{"22", "kilometers", "20 и два километра"},
        DistanceCase{"22", "meters", "20 и два метра"},
        DistanceCase{"22", "kilometer", "22 километър"},
        DistanceCase{"22", "feet", "20 и два фута"},
        DistanceCase{"22", "yards", "20 и два ярда"},
        DistanceCase{"22", "mile", "22 миля"},
        DistanceCase{"22", "miles", "20 и две мили"},
        DistanceCase{"150", "kilometers", "100 и 50 километра"},
        DistanceCase{"150", "meters", "100 и 50 метра"},
        DistanceCase{"150", "kilometer", "100 и 50 километър"},
        DistanceCase{"150", "feet", "100 и 50 фута"},
        DistanceCase{"150", "yards", "100 и 50 ярда"},
        DistanceCase{"150", "mile", "100 и 50 миля"},
        DistanceCase{"150", "miles", "100 и 50 мили"},
        DistanceCase{"250", "kilometers", "200 и 50 километра"},
        DistanceCase{"250", "meters", "200 и 50 метра"},
        DistanceCase{"250", "kilometer", "200 и 50 километър"},
        DistanceCase{"250", "feet", "200 и 50 фута"},
        DistanceCase{"250", "yards", "200 и 50 ярда"},
        DistanceCase{"250", "mile", "200 и 50 миля"},
        DistanceCase{"250", "miles", "200 и 50 мили"},
        DistanceCase{"0.5", "kilometers", "0,5 километра"},
        DistanceCase{"0.5", "meters", "0,5 метра"},
        DistanceCase{"0.5", "kilometer", "0,5 километър"},
        DistanceCase{"0.5", "feet", "0,5 фута"},
        DistanceCase{"0.5", "yards", "0,5 ярда"},
        DistanceCase{"0.5", "mile", "0,5 миля"},
        DistanceCase{"1.5", "kilometers", "1,5 километра"},
        DistanceCase{"1.5", "meters", "1,5 метра"},
        DistanceCase{"1.5", "kilometer", "1,5 километър"},
        DistanceCase{"1.5", "feet", "1,5 фута"},
        DistanceCase{"1.5", "yards", "1,5 ярда"},
        DistanceCase{"2.5", "kilometers", "2,5 километра"},
        DistanceCase{"2.5", "meters", "2,5 метра"},
        DistanceCase{"2.5", "kilometer", "2,5 километър"},
        DistanceCase{"2.5", "feet", "2,5 фута"},
        DistanceCase{"2.5", "yards", "2,5 ярда"}));

// The limits of the split. 101 is split into "100 и един", but 111 and 112 stay whole although
// they end in 1 and 2. 50 has nothing before it to join, while 1050 gives "1000 и 50". A decimal
// changes only its point: 21.5 becomes "21,5", with no split at 21 and no word for the 1. An
// unknown unit gives the bare digits, so 21 furlongs is "21" and not "20 и един".
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BgBgDistance,
    ::testing::Values(
        DistanceCase{"50", "meters", "50 метра"}, DistanceCase{"1050", "meters", "1000 и 50 метра"},
        DistanceCase{"101", "meters", "100 и един метра"}, DistanceCase{"111", "meters", "111 метра"},
        DistanceCase{"112", "meters", "112 метра"}, DistanceCase{"10", "meters", "10 метра"},
        DistanceCase{"0", "meters", "0 метра"}, DistanceCase{"2", "mile", "2 миля"},
        DistanceCase{"22", "mile", "22 миля"}, DistanceCase{"21.5", "kilometers", "21,5 километра"},
        DistanceCase{"150.5", "kilometers", "150,5 километра"}, DistanceCase{"1002", "miles", "1000 и две мили"},
        DistanceCase{"13", "meters", "13 метра"}, DistanceCase{"350", "feet", "300 и 50 фута"},
        // No decimal number: as given; no row: the number part alone.
        DistanceCase{"abc", "meters", "abc метра"}, DistanceCase{"21", "furlongs", "21"}));

}  // namespace
}  // namespace routespeak
