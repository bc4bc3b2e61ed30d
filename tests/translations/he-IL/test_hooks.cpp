// he-IL hooks: the unit word before the number one, the distance text as
// received otherwise; the verb and the pronoun of the waypoint made feminine.
#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Every other test in this file passes the same code, he-IL, so their expected texts only hold
// while hooks are registered under exactly that code.
TEST(HeIlHooks, AreRegistered) { testing::expect_own_hooks("he-IL"); }

// The fixture holds no state. It exists so that both lists of distance cases below run through one
// test body and can be told apart by their prefixes in the test output.
class HeIlDistance : public ::testing::TestWithParam<DistanceCase> {};

// The whole case goes to the helper, and only its spoken field is read back here as the expected
// text. The comparison is on bytes, so the blank between number and unit word counts as well.
TEST_P(HeIlDistance, PutsTheUnitFirstForOne) {
    EXPECT_EQ(testing::spoken("he-IL", GetParam()), GetParam().spoken);
}

// The unit word is picked by the key in the case, not by the number: "1" with "kilometers" still
// gives the plural word, only placed first. "101" and "0.5" keep the number in front, so starting
// or ending with a 1 is not enough to turn the order round.
INSTANTIATE_TEST_SUITE_P(
    ThePartsCases, HeIlDistance,
    ::testing::Values(
        DistanceCase{"1", "kilometer", "קילומטר 1"},
        DistanceCase{"1", "kilometers", "קילומטרים 1"},
        DistanceCase{"1", "meters", "מטרים 1"},
        DistanceCase{"1", "feet", "רגל 1"},
        DistanceCase{"1", "yards", "יארדים 1"},
        DistanceCase{"1", "mile", "מייל 1"},
        DistanceCase{"1", "miles", "מיילים 1"},
        DistanceCase{"2", "kilometers", "2 קילומטרים"},
        DistanceCase{"25", "meters", "25 מטרים"},
        DistanceCase{"101", "kilometers", "101 קילומטרים"},
        DistanceCase{"0.5", "kilometers", "0.5 קילומטרים"},
        DistanceCase{"0.5", "mile", "0.5 מייל"}));

// The order follows the value, not the spelling: "1.0" and "01" count as one and are spoken unit
// first with their digits untouched, while "10" and "1.5" are not one. "1,0" and "abc" do not read
// as one either and stay in front. A unit without a row, such as "furlongs", leaves the number
// alone with no trailing blank, even for "1".
INSTANTIATE_TEST_SUITE_P(
    AsReceived, HeIlDistance,
    ::testing::Values(
        DistanceCase{"1.0", "kilometers", "קילומטרים 1.0"},
        DistanceCase{"01", "meters", "מטרים 01"},
        DistanceCase{"10", "kilometer", "10 קילומטר"},
        DistanceCase{"1.5", "miles", "1.5 מיילים"},
        DistanceCase{"abc", "meters", "abc מטרים"},
        DistanceCase{"1,0", "meters", "1,0 מטרים"},
        DistanceCase{"1", "furlongs", "1"},
        DistanceCase{"2", "furlongs", "2"}));

// Sentence cases carry an input and an out text. Both lists below share this fixture, so a new
// rule needs only new rows.
class HeIlSentence : public ::testing::TestWithParam<SentenceCase> {};

// The case goes in as a finished sentence and no event is involved, so a failure here points at
// the rewriting and not at the templates or tables.
TEST_P(HeIlSentence, AgreesWithTheGoal) {
    EXPECT_EQ(testing::rewritten("he-IL", GetParam()), GetParam().out);
}

// The two waypoint sentences change one word each, the verb in the first and the pronoun in the
// second. The two destination sentences have the same shape and must come back unchanged, so a
// rule may not match the verb or pronoun without the waypoint in front of it.
INSTANTIATE_TEST_SUITE_P(
    ThePartsCases, HeIlSentence,
    ::testing::Values(
        SentenceCase{"נקודת הציון יהיה משמאלך.", "נקודת הציון תהיה משמאלך."},
        SentenceCase{"הגעת אל נקודת הציון. הוא מימינך.", "הגעת אל נקודת הציון. היא מימינך."},
        SentenceCase{"היעד יהיה משמאלך.", "היעד יהיה משמאלך."},
        SentenceCase{"הגעת אל היעד. הוא מימינך.", "הגעת אל היעד. הוא מימינך."}));

// Each match in a sentence is replaced, not just the first. The match is exact about blanks: two
// blanks before the verb or the pronoun, or a pronoun with nothing after it, leave the text as it
// was. Words inside an AUDIO tag or between the PHONEME marks stay untouched even when they match,
// while the same words outside the tag are changed. A PAUSE tag right after the pronoun and its
// blank does not stop the change.
INSTANTIATE_TEST_SUITE_P(
    MoreSentences, HeIlSentence,
    ::testing::Values(
        SentenceCase{"נקודת הציון יהיה משמאלך. נקודת הציון יהיה משמאלך.", "נקודת הציון תהיה משמאלך. נקודת הציון תהיה משמאלך."},
        SentenceCase{"בעוד 200 מטרים נקודת הציון יהיה משמאלך.", "בעוד 200 מטרים נקודת הציון תהיה משמאלך."},
        SentenceCase{"הגעת אל נקודת הציון. הוא מימינך. ואז נקודת הציון יהיה משמאלך.", "הגעת אל נקודת הציון. היא מימינך. ואז נקודת הציון תהיה משמאלך."},
        SentenceCase{"הגעת אל נקודת הציון. הוא", "הגעת אל נקודת הציון. הוא"},
        SentenceCase{"הגעת אל נקודת הציון.  הוא מימינך.", "הגעת אל נקודת הציון.  הוא מימינך."},
        SentenceCase{"נקודת הציון  יהיה משמאלך.", "נקודת הציון  יהיה משמאלך."},
        SentenceCase{"<AUDIO:נקודת הציון יהיה משמאלך..wav> נקודת הציון יהיה משמאלך.", "<AUDIO:נקודת הציון יהיה משמאלך..wav> נקודת הציון תהיה משמאלך."},
        SentenceCase{"אל <BEGIN_PHONEME:x>נקודת הציון יהיה משמאלך.<END_PHONEME>.", "אל <BEGIN_PHONEME:x>נקודת הציון יהיה משמאלך.<END_PHONEME>."},
        SentenceCase{"הגעת אל נקודת הציון. הוא <PAUSE:30>מימינך.", "הגעת אל נקודת הציון. היא <PAUSE:30>מימינך."}));

}  // namespace
}  // namespace routespeak
