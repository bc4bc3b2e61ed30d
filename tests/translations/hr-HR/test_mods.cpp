// hr-HR hooks: the decimal comma, the waypoint after "na", the keep-lane
// rewrite and the keep verb's "se".
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// The distance and sentence tests below look their hooks up under this same code. If this test
// fails too, look at the registration before the rules.
TEST(HrHrHooks, AreRegistered) { testing::expect_own_hooks("hr-HR"); }

// The fixture has no state of its own and only carries the case to the test body.
class HrHrDistance : public ::testing::TestWithParam<DistanceCase> {};

// The number and unit key go in as text and the whole phrase is compared, so the comma and the
// unit word are checked together.
TEST_P(HrHrDistance, HasTheDecimalComma) {
    EXPECT_EQ(testing::spoken("hr-HR", GetParam()), GetParam().spoken);
}

// The comma is put in by editing the text, not by formatting a number, so "2.50" keeps its last
// zero. Only the first point changes, and "1.2.3" becomes "1,2.3". A point with no digit before
// it, as in ".5", stays a point. A unit without a row leaves just the number, but still with its
// comma: "0.5" furlongs gives "0,5".
INSTANTIATE_TEST_SUITE_P(
    Cases, HrHrDistance,
    ::testing::Values(
        DistanceCase{"0.5", "kilometers", "0,5 kilometara"}, DistanceCase{"1.5", "kilometers", "1,5 kilometara"},
        DistanceCase{"25", "meters", "25 metara"}, DistanceCase{"0.5", "mile", "0,5 milje"},
        DistanceCase{"1", "kilometer", "1 kilometra"}, DistanceCase{"300", "feet", "300 stopa"},
        DistanceCase{"10.5", "miles", "10,5 milja"}, DistanceCase{"200", "yards", "200 jard"},
        DistanceCase{"2.50", "kilometers", "2,50 kilometara"}, DistanceCase{"1.2.3", "meters", "1,2.3 metara"},
        DistanceCase{".5", "meters", ".5 metara"}, DistanceCase{"0.5", "furlongs", "0,5"}));

// The four lists below share this fixture, one list for each rule or exception, and the list's
// prefix in a failing test's name shows which one broke.
class HrHrSentence : public ::testing::TestWithParam<SentenceCase> {};

// All rules run on each sentence, not only the one its list is named after, so an expected text
// must allow for the others as well.
TEST_P(HrHrSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("hr-HR", GetParam()), GetParam().out);
}

// The preposition and the noun's ending change together, "na međutočka" to "do međutočke", and at
// each place in the sentence. The destination keeps "na", so the preposition may not be replaced
// without looking at the noun after it.
INSTANTIATE_TEST_SUITE_P(
    GoalAgreement, HrHrSentence,
    ::testing::Values(
        SentenceCase{"stići ćete na međutočka.", "stići ćete do međutočke."},
        SentenceCase{"stići ćete na odredište.", "stići ćete na odredište."},
        SentenceCase{"Stigli ste na međutočka. Zatim stižete na međutočka.",
                     "Stigli ste do međutočke. Zatim stižete do međutočke."}));

// The rewrite needs "Sada", a keep phrase, "i onda" and then another keep phrase. The first one
// becomes "budite u" with the lane in another case, so "sredne trake" turns into "srednjoj traci",
// and the second stays as it is. One or two blanks after "i onda" both match and are kept. With
// "odmah" in between there is no match, and only the word order of "se" is mended. With
// "koristite" after "Sada" nothing changes. Where this rule and the word order rule both fit, this
// one wins.
INSTANTIATE_TEST_SUITE_P(
    KeepLane, HrHrSentence,
    ::testing::Values(
        SentenceCase{"Sada držite se desne trake i onda  držite se desne trake.",
                     "Sada budite u desnoj traci i onda  držite se desne trake."},
        SentenceCase{"Sada držite se desne trake i onda držite se desne trake.",
                     "Sada budite u desnoj traci i onda držite se desne trake."},
        SentenceCase{"Sada držite se sredne trake i onda  držite se lijeve trake.",
                     "Sada budite u srednjoj traci i onda  držite se lijeve trake."},
        SentenceCase{"Skrenite desno. Sada držite se desne trake i onda  držite se lijeve trake.",
                     "Skrenite desno. Sada budite u desnoj traci i onda  držite se lijeve trake."},
        // Only the first span is rewritten; the later one keeps its words and
        // has its "Sada" word order mended.
        SentenceCase{"Sada držite se desne trake i onda držite se desne trake. "
                     "Sada držite se lijeve trake i onda držite se desne trake.",
                     "Sada budite u desnoj traci i onda držite se desne trake. "
                     "Sada se držite lijeve trake i onda držite se desne trake."},
        SentenceCase{"Sada držite se sredne trake i onda odmah držite se lijeve trake.",
                     "Sada se držite sredne trake i onda se odmah držite lijeve trake."},
        SentenceCase{"Sada koristite desnu traku i držite se desne trake i onda  držite se desne trake.",
                     "Sada koristite desnu traku i držite se desne trake i onda  držite se desne trake."}));

// The place of "se" depends on the words before the verb. After "Sada" it moves directly behind
// that word, after "i onda odmah" it goes before "odmah", and after "pa odmah" it goes behind
// "odmah". "pa" with two blanks and a distance such as "Nakon 300 metara" leave the verb phrase
// alone. In the first case a turn follows "i onda", so the lane rewrite does not apply and only
// the order changes.
INSTANTIATE_TEST_SUITE_P(
    WordOrder, HrHrSentence,
    ::testing::Values(
        SentenceCase{"Sada držite se lijeve trake i onda skrenite lijevo.",
                     "Sada se držite lijeve trake i onda skrenite lijevo."},
        SentenceCase{"Sada skrenite desno i onda odmah držite se desne trake.",
                     "Sada skrenite desno i onda se odmah držite desne trake."},
        SentenceCase{"pa odmah držite se desne trake.", "pa odmah se držite desne trake."},
        SentenceCase{"pa  držite se desne trake.", "pa  držite se desne trake."},
        SentenceCase{"Nakon 300 metara držite se lijeve trake.", "Nakon 300 metara držite se lijeve trake."}));

// Text in the PHONEME tag and between its marks keeps "na međutočka", though the same words would
// be rewritten in the open. A PAUSE tag is different: the words before it are still reordered. As
// it stands where the lane word would be, the sentence gets the new word order and not the
// "budite" form.
INSTANTIATE_TEST_SUITE_P(
    Protected, HrHrSentence,
    ::testing::Values(
        SentenceCase{"u <BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:na međutočka>na međutočka<END_PHONEME>"
                     "<END_LANGUAGE>",
                     "u <BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:na međutočka>na međutočka<END_PHONEME>"
                     "<END_LANGUAGE>"},
        SentenceCase{"Sada držite se <PAUSE:30> trake i onda držite se",
                     "Sada se držite <PAUSE:30> trake i onda držite se"}));

}  // namespace
}  // namespace routespeak
