// pl-PL hooks: numeral rules, the decimal comma after "Za", "ulica" and the
// comma a street move leaves before a full stop.
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Tests the two Polish hooks separately, on plain strings and without a host event. The distance
// hook picks the form of number and unit that fits the value but keeps the decimal point, as in
// "0.5 kilometra". The sentence hook later turns that point into a comma after "Za", drops the
// word "ulica" and clears surplus commas. Each group of sentence cases aims at one of these
// rewrites, yet its texts pass through the whole hook, so an expected text must be right for all
// of them.
TEST(PlPlHooks, AreRegistered) { testing::expect_own_hooks("pl-PL"); }

// A case holds the number as text, the bare unit such as "miles" and the phrase expected for them.
class PlPlDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PlPlDistance, AgreesWithTheNumber) {
    // The whole case goes in as the input, and its own spoken field is the answer to compare with.
    EXPECT_EQ(testing::spoken("pl-PL", GetParam()), GetParam().spoken);
}

// The value picks the form. One, also written "1.0", takes the singular words: "jedną milę". A
// final 2 outside the teens is split for feminine units: 122 miles is 120 plus "dwie mile", while
// 112 stays "112 mil". Other units keep the digits: "22 kilometry". Numbers such as 0, 5, 11, 14
// and 21 take the genitive. Fractions take their own form and lose trailing zeros: "2.50" becomes
// "2.5". "-1" does not count as a number here, so it stays as given with the plain word.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlPlDistance,
    ::testing::Values(
        // one
        DistanceCase{"1", "kilometers", "1 kilometr"}, DistanceCase{"1", "miles", "jedną milę"},
        DistanceCase{"1", "meters", "1 metr"}, DistanceCase{"1", "feet", "jedną stopa"},
        DistanceCase{"1", "mile", "jedną milę"}, DistanceCase{"1.0", "kilometer", "1 kilometr"},
        // the feminine two, not in the teens
        DistanceCase{"2", "miles", "dwie mile"}, DistanceCase{"22", "miles", "20 dwie mile"},
        DistanceCase{"122", "miles", "120 dwie mile"}, DistanceCase{"102", "feet", "100 dwie stopy"},
        DistanceCase{"1002", "miles", "1000 dwie mile"}, DistanceCase{"12", "miles", "12 mil"},
        DistanceCase{"112", "miles", "112 mil"},
        // no record: the plain word after 2, 3 and 4
        DistanceCase{"2", "kilometers", "2 kilometry"}, DistanceCase{"4", "meters", "4 metry"},
        DistanceCase{"22", "kilometers", "22 kilometry"}, DistanceCase{"3", "miles", "3 mile"},
        DistanceCase{"34", "yards", "34 jardy"},
        // the genitive
        DistanceCase{"5", "kilometers", "5 kilometrów"}, DistanceCase{"11", "kilometers", "11 kilometrów"},
        DistanceCase{"21", "kilometers", "21 kilometrów"}, DistanceCase{"0", "kilometers", "0 kilometrów"},
        DistanceCase{"150", "meters", "150 metrów"}, DistanceCase{"14", "feet", "14 stóp"},
        // fractions
        DistanceCase{"0.5", "kilometers", "0.5 kilometra"}, DistanceCase{"1.25", "kilometers", "1.25 kilometra"},
        DistanceCase{"0.3", "miles", "0.3 mili"}, DistanceCase{"0.5", "yards", "0.5 jarda"},
        DistanceCase{"2.50", "kilometers", "2.5 kilometra"}, DistanceCase{"0.5", "mile", "0.5 mili"},
        // no decimal number: as given, with the plain word; no row: the number alone
        DistanceCase{"abc", "kilometers", "abc kilometry"}, DistanceCase{"-1", "meters", "-1 metry"},
        DistanceCase{"5", "furlongs", "5"}));

// Shared by the three groups below, whose prefixes must stay distinct because they belong to the
// same suite.
class PlPlSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(PlPlSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("pl-PL", GetParam()), GetParam().out);
}

// The comma needs a capital "Za", exactly one space, the number and then another space. "Za  0.5"
// with two spaces, lowercase "za" and "0.5kilometra" each miss one of these and keep the point, as
// does a distance after "przez".
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, PlPlSentence,
    ::testing::Values(
        SentenceCase{"Za 0.5 kilometra skręć w prawo.", "Za 0,5 kilometra skręć w prawo."},
        SentenceCase{"Za 1.25 kilometra", "Za 1,25 kilometra"},
        SentenceCase{"Za  0.5 kilometra", "Za  0.5 kilometra"},
        SentenceCase{"za 0.5 kilometra", "za 0.5 kilometra"},
        SentenceCase{"Jedź prosto przez 4.5 kilometra.", "Jedź prosto przez 4.5 kilometra."},
        SentenceCase{"Za 0.5kilometra", "Za 0.5kilometra"},
        SentenceCase{"Za 300 metrów skręć w lewo.", "Za 300 metrów skręć w lewo."}));

// The match is on lowercase letters and not on whole words: "Przyulicanka" shrinks to "Przynka",
// while "Ulica" stays. Only the letters go, so "ulicy ulica Długa" is left with two spaces. Text
// inside a tag, or between a phoneme's begin and end tags, is kept, but the "ulica" after
// <END_ADDRESS> is removed.
INSTANTIATE_TEST_SUITE_P(
    StreetWord, PlPlSentence,
    ::testing::Values(
        SentenceCase{"na ulicy ulica Długa.", "na ulicy  Długa."},
        SentenceCase{"w ulicę Długa ulica, w kierunku Centrum.", "w ulicę Długa , w kierunku Centrum."},
        SentenceCase{"w ulicę Ulica Długa.", "w ulicę Ulica Długa."},
        SentenceCase{"w ulicę Przyulicanka.", "w ulicę Przynka."},
        // A name under its phonetic form keeps every letter.
        SentenceCase{"w ulicę <BEGIN_ADDRESS><BEGIN_PHONEME:ulica Długa>u.li.tsa<END_PHONEME>"
                     "<END_ADDRESS> ulica.",
                     "w ulicę <BEGIN_ADDRESS><BEGIN_PHONEME:ulica Długa>u.li.tsa<END_PHONEME>"
                     "<END_ADDRESS> ."},
        SentenceCase{"<BEGIN_LANGUAGE:PLP><BEGIN_PHONEME:ulica>ulica Długa<END_PHONEME><END_LANGUAGE>",
                     "<BEGIN_LANGUAGE:PLP><BEGIN_PHONEME:ulica>ulica Długa<END_PHONEME><END_LANGUAGE>"},
        SentenceCase{"<AUDIO:ulica.wav>", "<AUDIO:ulica.wav>"}));

// A comma before a full stop disappears, with or without a space between them, and two commas in a
// row become one: "w lewo, , aby" gives "w lewo, aby". A single comma before more words stays. The
// last case shows that the decimal comma still works beside this rewrite.
INSTANTIATE_TEST_SUITE_P(
    MoveComma, PlPlSentence,
    ::testing::Values(
        SentenceCase{"Teraz skręć w drugą przecznicę w lewo,.", "Teraz skręć w drugą przecznicę w lewo."},
        SentenceCase{"skręć w trzecią przecznicę w prawo, .", "skręć w trzecią przecznicę w prawo."},
        SentenceCase{"w lewo,, a potem skręć w prawo.", "w lewo, a potem skręć w prawo."},
        SentenceCase{"w lewo, , aby zjechać", "w lewo, aby zjechać"},
        SentenceCase{"w lewo, w ulicę Długa.", "w lewo, w ulicę Długa."},
        SentenceCase{"Za 0.5 kilometra", "Za 0,5 kilometra"}));

}  // namespace
}  // namespace routespeak
