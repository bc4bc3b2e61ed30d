// The guard that keeps sentence hooks off placeholders and phoneme spans.
#include <string>

#include <gtest/gtest.h>

#include "text/pattern.hpp"
#include "translations/guard.hpp"

namespace routespeak {
namespace {

std::string upper(std::string_view text) { return text::to_upper_ascii(text); }

struct Case {
    const char* in;
    const char* out;
};

class GuardUpperCases : public ::testing::TestWithParam<Case> {};

TEST_P(GuardUpperCases, OnlyWhatIsUnprotected) {
    EXPECT_EQ(rewrite_unprotected(GetParam().in, &upper), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardUpperCases,
    ::testing::Values(
        Case{"turn left", "TURN LEFT"}, Case{"", ""},
        Case{"beep <AUDIO:beep.wav> now", "BEEP <AUDIO:beep.wav> NOW"},
        Case{"a <PAUSE:30> b <END_ADDRESS>", "A <PAUSE:30> B <END_ADDRESS>"},
        // tts01 layout: the name is the parameter, the transcription the span.
        Case{"onto <BEGIN_ADDRESS><BEGIN_PHONEME:main street>meIn<END_PHONEME><END_ADDRESS> now",
             "ONTO <BEGIN_ADDRESS><BEGIN_PHONEME:main street>meIn<END_PHONEME><END_ADDRESS> NOW"},
        Case{"x <BEGIN_PHONEME:a>b<END_PHONEME><PAUSE:30><BEGIN_PHONEME_DEFAULT>c<END_PHONEME> y",
             "X <BEGIN_PHONEME:a>b<END_PHONEME><PAUSE:30><BEGIN_PHONEME_DEFAULT>c<END_PHONEME> Y"},
        // ssml layout: the name under the phoneme stays as written.
        Case{"on <BEGIN_LANGUAGE:ENU><BEGIN_PHONEME:meIn>main st<END_PHONEME><END_LANGUAGE>.",
             "ON <BEGIN_LANGUAGE:ENU><BEGIN_PHONEME:meIn>main st<END_PHONEME><END_LANGUAGE>."},
        // A phoneme span that is never closed protects the rest.
        Case{"go <BEGIN_PHONEME:x>rest of it", "GO <BEGIN_PHONEME:x>rest of it"},
        // Angle brackets that form no placeholder are text.
        Case{"a <b c> <lower> <A", "A <B C> <LOWER> <A"}));

TEST(Guard, SpansAreFoundAndJoined) {
    const std::string s = "a <BEGIN_LANGUAGE:X><BEGIN_PHONEME:p>n<END_PHONEME><END_LANGUAGE> b <PAUSE:3>";
    const auto spans = protected_spans(s);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(s.substr(spans[0].start, spans[0].length),
              "<BEGIN_LANGUAGE:X><BEGIN_PHONEME:p>n<END_PHONEME><END_LANGUAGE>");
    EXPECT_EQ(s.substr(spans[1].start, spans[1].length), "<PAUSE:3>");
}

// A rule over the whole sentence sees it whole: the last "x" is found
// across a protected run.
TEST(Guard, RulesSeeTheWholeSentence) {
    const auto last_x_to_y = [](std::string_view text) {
        std::string out(text);
        if (const auto at = out.rfind('x'); at != std::string::npos) out[at] = 'y';
        return out;
    };
    EXPECT_EQ(rewrite_unprotected("x <AUDIO:x.wav> x <PAUSE:1>", last_x_to_y),
              "x <AUDIO:x.wav> y <PAUSE:1>");
}

// A rewrite that drops or copies a masked run cannot cut into it: the
// rewrite is then applied to each stretch between the runs.
TEST(Guard, ARewriteThatLosesARunIsAppliedPerStretch) {
    const auto drop_marks = [](std::string_view text) {
        std::string out;
        for (const char c : text) {
            if (c != kProtectedMark) out += static_cast<char>(c == 'a' ? 'b' : c);
        }
        return out;
    };
    EXPECT_EQ(rewrite_unprotected("a <AUDIO:a.wav> a", drop_marks), "b <AUDIO:a.wav> b");
    const auto copy_marks = [](std::string_view text) { return std::string(text) + std::string(text); };
    EXPECT_EQ(rewrite_unprotected("a<PAUSE:1>b", copy_marks), "aa<PAUSE:1>bb");
}

}  // namespace
}  // namespace routespeak
