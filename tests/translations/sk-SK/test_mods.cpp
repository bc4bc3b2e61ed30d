// sk-SK hooks: the unit form for two to four, the locative after "Po" and
// the keep verb's "sa".
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

TEST(SkSkHooks, AreRegistered) { testing::expect_own_hooks("sk-SK"); }

class SkSkDistance : public ::testing::TestWithParam<DistanceCase> {};

// The form covers all values above 1 and below 5, fractions included: 1.5 and 4.99 take it, while
// 0.5, 1 and 5 do not. Numbers are written from their value with a decimal comma, so "2.50" gives
// "2,5".
TEST_P(SkSkDistance, TakesTheFormForTwoToFour) {
    EXPECT_EQ(testing::spoken("sk-SK", GetParam()), GetParam().spoken);
}

// The unit id picks the word as much as the number does. "1" with kilometers gives "1 kilometrov",
// because the plural id has its own plain word and the hook does not switch to the singular id.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkSkDistance,
    ::testing::Values(
        DistanceCase{"2", "kilometers", "2 kilometre"}, DistanceCase{"4", "miles", "4 míle"},
        DistanceCase{"3", "yards", "3 yardy"}, DistanceCase{"2", "feet", "2 stopy"},
        DistanceCase{"1.5", "kilometers", "1,5 kilometre"}, DistanceCase{"4.9", "meters", "4,9 metre"},
        DistanceCase{"0.5", "kilometers", "0,5 kilometrov"}, DistanceCase{"5", "kilometers", "5 kilometrov"},
        DistanceCase{"25", "meters", "25 metrov"}, DistanceCase{"150", "feet", "150 stôp"},
        DistanceCase{"1", "kilometer", "1 kilometer"}, DistanceCase{"1", "mile", "1 míľu"},
        DistanceCase{"0.5", "mile", "0,5 míľu"}, DistanceCase{"1", "kilometers", "1 kilometrov"},
        DistanceCase{"4.99", "kilometers", "4,99 kilometre"}, DistanceCase{"2.50", "miles", "2,5 míle"},
        // A singular unit has no form for two to four: its plain word.
        DistanceCase{"2", "kilometer", "2 kilometer"},
        // No decimal number: as given; no row: the number alone.
        DistanceCase{"abc", "meters", "abc metrov"}, DistanceCase{"3", "furlongs", "3"}));

// The instantiations below share this suite, so their prefixes must differ. They feed finished
// sentences to the hooks, not events.
class SkSkSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SkSkSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("sk-SK", GetParam()), GetParam().out);
}

// The ending depends on the number as well as on the unit word. The same "míle" becomes "míli"
// after "jeden a pol" but "míľach" after "dva a pol", so the number words have to be part of the
// match. The first argument is only a name prefix.
INSTANTIATE_TEST_SUITE_P(
    DistanceCase, SkSkSentence,
    ::testing::Values(
        SentenceCase{"Po 500 metrov odbočte doprava.", "Po 500 metroch odbočte doprava."},
        SentenceCase{"Po 2,5 kilometre", "Po 2,5 kilometroch"},
        SentenceCase{"Po 1 kilometer", "Po 1 kilometri"}, SentenceCase{"Po 1 míľu", "Po 1 míli"},
        SentenceCase{"Po štvrť míle", "Po štvrť míli"}, SentenceCase{"Po pol míle", "Po pol míli"},
        SentenceCase{"Po 2 míle", "Po 2 míľach"}, SentenceCase{"Po 5 míľ", "Po 5 míľach"},
        SentenceCase{"Po tri štvrtiny míle", "Po tri štvrtiny míli"},
        SentenceCase{"Po jeden a pol míle", "Po jeden a pol míli"},
        SentenceCase{"Po dva a pol míle", "Po dva a pol míľach"},
        SentenceCase{"Po deväť a pol míle.", "Po deväť a pol míľach."},
        SentenceCase{"Po 300 stôp, odbočte", "Po 300 stopách, odbočte"},
        SentenceCase{"Po 3 yardy.", "Po 3 yardoch."},
        SentenceCase{"Po 3 metre a potom", "Po 3 metroch a potom"},
        // Near misses: another word, two blanks, a lower-case "po".
        SentenceCase{"Po 3 krokoch", "Po 3 krokoch"}, SentenceCase{"Po 3  metre", "Po 3  metre"},
        SentenceCase{"po 3 metre", "po 3 metre"}));

// The adjective has to change together with the noun: "mestskú diaľnicu" becomes "mestskej
// diaľnici". The match is case-sensitive, so a lower-case "pokračujte" is left alone.
INSTANTIATE_TEST_SUITE_P(
    Highway, SkSkSentence,
    ::testing::Values(
        SentenceCase{"Pokračujte po diaľnicu.", "Pokračujte po diaľnici."},
        SentenceCase{"Pokračujte po mestskú diaľnicu.", "Pokračujte po mestskej diaľnici."},
        SentenceCase{"pokračujte po diaľnicu.", "pokračujte po diaľnicu."}));

// "sa" moves behind the verb only after a comma, a full stop or the separate word "a". After
// "Teraz" or "potom" it already stands right. In "pruha sa držte" the "a" ends a longer word, so
// the blank before it must be part of the match. After a full stop the capital moves to the verb.
INSTANTIATE_TEST_SUITE_P(
    WordOrder, SkSkSentence,
    ::testing::Values(
        SentenceCase{", sa držte vľavo.", ", držte sa vľavo."},
        SentenceCase{"Odbočte doprava. Sa držte vľavo.", "Odbočte doprava. Držte sa vľavo."},
        SentenceCase{"sa držte vľavo.", "sa držte vľavo."},
        SentenceCase{"použite ľavý pruh a sa držte vľavo", "použite ľavý pruh a držte sa vľavo"},
        SentenceCase{"Teraz sa držte vľavo a potom sa držte vpravo.",
                     "Teraz sa držte vľavo a potom sa držte vpravo."},
        SentenceCase{"pruha sa držte", "pruha sa držte"}));

// In the first case "Po 3" is free text but its unit word lies in the span, so the locative rule
// finds no match. In the second the same words stand in the parameter and in the text, and only
// the latter change.
INSTANTIATE_TEST_SUITE_P(
    Protected, SkSkSentence,
    ::testing::Values(
        // A name under its phonetic form is no unit word.
        SentenceCase{"Po 3 <BEGIN_LANGUAGE:SKS><BEGIN_PHONEME:metre>metre<END_PHONEME><END_LANGUAGE>",
                     "Po 3 <BEGIN_LANGUAGE:SKS><BEGIN_PHONEME:metre>metre<END_PHONEME><END_LANGUAGE>"},
        SentenceCase{"<BEGIN_PHONEME:Po 5 metrov>x<END_PHONEME> Po 5 metrov",
                     "<BEGIN_PHONEME:Po 5 metrov>x<END_PHONEME> Po 5 metroch"}));

}  // namespace
}  // namespace routespeak
