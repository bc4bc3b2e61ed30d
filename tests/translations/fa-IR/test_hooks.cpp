// fa-IR hooks: the base distance phrase, the verb "use" after a left or
// right lane before the exit sentence's closing words, and the destination
// word dropped after the waypoint.
#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Pins the Farsi package at three levels: which hook functions its Mods entry points to, what the
// distance hook returns for a number and a unit, and how the sentence hook edits finished text.
// The two fixtures hold no state; each parameterized body hands its case to a helper in
// routespeak::testing, along with the language code, and compares the result with the expected
// string in the same case. The sentence tables mix inputs that change with near misses that must
// come back untouched, so together they mark the edges of what the hook matches.
TEST(FaIrHooks, ReplaceTheSentenceHookOnly) {
    const Mods* mods = find_language_mods("fa-IR");
    // ASSERT stops the test on a null result, since the checks below dereference mods; EXPECT
    // would carry on into them.
    ASSERT_NE(mods, nullptr);
    // Function pointers are compared, so a wrapper with the same output as the base hook would
    // fail.
    EXPECT_EQ(mods->get_distance_phrase, &base_get_distance_phrase);
    // Inequality with the base is all that is checked here; what the replacement does is left to
    // the FaIrSentence cases.
    EXPECT_NE(mods->apply_language_specific_mods, &base_apply_language_specific_mods);
}

// The leading :: is needed: inside routespeak a plain testing names the helper namespace
// routespeak::testing, not GoogleTest's.
class FaIrDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(FaIrDistance, IsTheBasePhrase) {
    EXPECT_EQ(testing::spoken("fa-IR", GetParam()), GetParam().spoken);
}

// Number and unit word are joined by one blank and the decimal point stays, so "0.5" is not turned
// into "0,5". Singular and plural kilometre give the same word, because both unit rows hold the
// same text.
INSTANTIATE_TEST_SUITE_P(
    ThePartsCases, FaIrDistance,
    ::testing::Values(
        DistanceCase{"1", "kilometer", "1 کیلومتر"},
        DistanceCase{"0.5", "kilometers", "0.5 کیلومتر"},
        DistanceCase{"500", "meters", "500 متر"}));

// The number is carried through as text, not parsed, so "abc" comes out as it went in. A unit
// without a word, such as furlongs, leaves the bare "5" with no trailing blank.
INSTANTIATE_TEST_SUITE_P(
    More, FaIrDistance,
    ::testing::Values(
        DistanceCase{"0.5", "miles", "0.5 مایل"},
        DistanceCase{"abc", "meters", "abc متر"},
        DistanceCase{"5", "furlongs", "5"}));

class FaIrSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(FaIrSentence, IsRepaired) {
    // For inputs the hook must leave alone, the case repeats the input as out, so an edit anywhere
    // in the string fails.
    EXPECT_EQ(testing::rewritten("fa-IR", GetParam()), GetParam().out);
}

// The verb goes directly before the exit words, after the move clause if there is one, and brings
// a blank of its own, so two blanks stand before تا. It is not added when the distance has no
// digit (the half-mile phrase), after the any-lane phrase, or when the final period is absent.
// Dropping the destination word likewise leaves the blanks on both sides of it. That drop needs a
// period between waypoint and destination: the two words joined by به stay.
INSTANTIATE_TEST_SUITE_P(
    ThePartsCases, FaIrSentence,
    ::testing::Values(
        SentenceCase{"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 2 کیلومتر از دو خط سمت راست تا از خروجی خارج شوید.", "پس از 2 کیلومتر از دو خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 0.5 کیلومتر از خط سمت راست تا از خروجی خارج شوید.", "پس از 0.5 کیلومتر از خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 300 متر از خط سمت چپ و در سمت چپ برانید تا از خروجی خارج شوید.", "پس از 300 متر از خط سمت چپ و در سمت چپ برانید استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید.", "پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید."},
        SentenceCase{"پس از 500 متر از هر خط عبور دلخواه تا از خروجی خارج شوید.", "پس از 500 متر از هر خط عبور دلخواه تا از خروجی خارج شوید."},
        SentenceCase{"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید", "پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید"},
        SentenceCase{"نقطه جهت\u200cیابی. مقصد سمت راست شما", "نقطه جهت\u200cیابی.  سمت راست شما"},
        SentenceCase{"مقصد. مقصد سمت راست شما", "مقصد. مقصد سمت راست شما"},
        SentenceCase{"نقطه جهت\u200cیابی به مقصد سمت راست شما", "نقطه جهت\u200cیابی به مقصد سمت راست شما"}));

// A turn clause or another lane may stand between the distance and the lane next to the exit
// words; the verb goes in once per sentence. A sign after the exit words does not stop the match,
// but a lane found there does not count. Spelling is strict: two blanks after پس از, در in its
// place, or a waypoint without U+200C leave the text alone. The first destination word after each
// waypoint goes and a later one stays. Placeholder parameters and phoneme spans are not edited.
INSTANTIATE_TEST_SUITE_P(
    MoreSentences, FaIrSentence,
    ::testing::Values(
        SentenceCase{"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید. پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید. پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 2 کیلومتر از خط سمت راست تا از خروجی خارج شوید به سمت کرج.", "پس از 2 کیلومتر از خط سمت راست استفاده کنید  تا از خروجی خارج شوید به سمت کرج."},
        SentenceCase{"پس از 500 متر به راست بپیچید و سپس از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر به راست بپیچید و سپس از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 500 متر از خط سمت چپ و سپس از خط سمت راست تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ و سپس از خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از  500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از  500 متر از خط سمت چپ تا از خروجی خارج شوید."},
        SentenceCase{"پس از 500 متر تا از خروجی خارج شوید از خط سمت چپ.", "پس از 500 متر تا از خروجی خارج شوید از خط سمت چپ."},
        SentenceCase{"در 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "در 500 متر از خط سمت چپ تا از خروجی خارج شوید."},
        SentenceCase{"به نقطه جهت\u200cیابی رسیدید. مقصد سمت چپ شما است.", "به نقطه جهت\u200cیابی رسیدید.  سمت چپ شما است."},
        SentenceCase{"به نقطه جهتیابی رسیدید. مقصد سمت چپ شما است.", "به نقطه جهتیابی رسیدید. مقصد سمت چپ شما است."},
        SentenceCase{"به مقصد رسیدید. مقصد سمت چپ شما است. نقطه جهت\u200cیابی.", "به مقصد رسیدید. مقصد سمت چپ شما است. نقطه جهت\u200cیابی."},
        SentenceCase{"نقطه جهت\u200cیابی. مقصد. مقصد", "نقطه جهت\u200cیابی. . مقصد"},
        SentenceCase{"نقطه جهت\u200cیابی. مقصد نقطه جهت\u200cیابی. مقصد", "نقطه جهت\u200cیابی.  نقطه جهت\u200cیابی. "},
        SentenceCase{"<AUDIO:پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.wav> پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "<AUDIO:پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.wav> پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        SentenceCase{"پس از 500 متر از <BEGIN_PHONEME:x>خط سمت چپ<END_PHONEME> تا از خروجی خارج شوید.", "پس از 500 متر از <BEGIN_PHONEME:x>خط سمت چپ<END_PHONEME> تا از خروجی خارج شوید."},
        SentenceCase{"نقطه جهت\u200cیابی. <BEGIN_PHONEME:x>مقصد<END_PHONEME>", "نقطه جهت\u200cیابی. <BEGIN_PHONEME:x>مقصد<END_PHONEME>"},
        SentenceCase{"نقطه جهت\u200cیابی. مقصد<PAUSE:30>", "نقطه جهت\u200cیابی. <PAUSE:30>"}));

}  // namespace
}  // namespace routespeak
