// sr-CS hooks: the unit word after a number over 1 and under 5; the
// sentence is left as it is.
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Checks which hooks sr-CS replaces, then runs its distance hook over a list of numbers and units,
// and its sentence hook over texts that must come back as they went in. The hook table is found by
// language code, and its entries are compared with the base functions by address.
TEST(SrCsHooks, ReplaceTheDistanceHookOnly) {
    const Mods* mods = find_language_mods("sr-CS");
    // Stops the test here on a null table, as the next checks read through the pointer.
    ASSERT_NE(mods, nullptr);
    EXPECT_NE(mods->get_distance_phrase, &base_get_distance_phrase);
    EXPECT_EQ(mods->apply_language_specific_mods, &base_apply_language_specific_mods);
}

class SrCsDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(SrCsDistance, DeclinesByTheUnitWord) {
    EXPECT_EQ(testing::spoken("sr-CS", GetParam()), GetParam().spoken);
}

// Both bounds are exclusive: "1" and "5" keep "kilometara", while "1.5" and "4.5" take
// "kilometra", the text of the singular row. Miles go the same way, with "4.99" giving "milje" and
// "0.3" giving "milja". Meters and yards have one form, so "3" changes nothing there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SrCsDistance,
    ::testing::Values(
        DistanceCase{"2", "kilometers", "2 kilometra"}, DistanceCase{"1.5", "kilometers", "1,5 kilometra"},
        DistanceCase{"4.5", "kilometers", "4,5 kilometra"}, DistanceCase{"5", "kilometers", "5 kilometara"},
        DistanceCase{"0.5", "kilometers", "0,5 kilometara"}, DistanceCase{"1", "kilometers", "1 kilometara"},
        DistanceCase{"1", "kilometer", "1 kilometra"}, DistanceCase{"3", "miles", "3 milje"},
        DistanceCase{"1.2", "miles", "1,2 milje"}, DistanceCase{"0.3", "miles", "0,3 milja"},
        DistanceCase{"200", "meters", "200 metara"}, DistanceCase{"3", "meters", "3 metara"},
        DistanceCase{"500", "feet", "500 stopa"}, DistanceCase{"3", "yards", "3 jardi"},
        DistanceCase{"0.5", "mile", "0,5 milje"}, DistanceCase{"4.99", "miles", "4,99 milje"},
        // No decimal number: as given; no row: the number alone.
        DistanceCase{"abc", "kilometers", "abc kilometara"}, DistanceCase{"3", "furlongs", "3"}));

TEST(SrCsSentence, IsReturnedUnchanged) {
    // The samples carry what a rewrite might disturb: a bar, a pause mark, a doubled blank before
    // the full stop and nested language and phoneme spans.
    for (const char* sentence : {"Skrenite levo ka ulici Knez Mihailova.", "a | b <PAUSE:30> c  .",
                                 "<BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:x>Beograd<END_PHONEME><END_LANGUAGE>"}) {
        EXPECT_EQ(testing::rewritten("sr-CS", {sentence, sentence}), sentence);
    }
}

}  // namespace
}  // namespace routespeak
