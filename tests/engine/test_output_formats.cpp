// Output-format adaptation with the shipped format tables, byte for byte.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/init.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

// Reads the table from the source tree, so the tests follow the data that ships. A missing file or
// a value that is not text throws and fails the test that asked for it.
TextTable format(const std::string& name) {
    std::ifstream in(testing::source_dir() / "data/platform" / name / "variables.json");
    const nlohmann::json rows = nlohmann::json::parse(in);
    TextTable table;
    for (const auto& [key, value] : rows.items()) {
        table.set(key, value.get<std::string>());
    }
    return table;
}

// The format name selects two things: the table of control texts and, through plain_text_of, how
// the text between placeholders is treated.
struct FormatCase {
    const char* format;
    const char* sentence;
    const char* expected;
};

class Adapt : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Adapt, GivesTheControlTexts) {
    EXPECT_EQ(adapt(GetParam().sentence, format(GetParam().format), "/audio/",
                    plain_text_of(GetParam().format)),
              GetParam().expected);
}

// The formats differ in what they know. A pause of 30 is written out in tts01, but ssml and raw
// leave only the ESC character. A pause without a value keeps the text <PARAM>. A bracketed name
// that the table does not hold, such as <BEGIN_ADDRESS> in ssml, passes through unchanged.
// Literals are split after an escape like "\x1b" wherever the next letter could be read as a hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Shipped, Adapt,
    ::testing::Values(
        FormatCase{"tts01", "<AUDIO:speeding_beep22K.wav>", "\x1b\\audio=\"/audio/speeding_beep22K.wav\"\\"},
        FormatCase{"ssml", "<AUDIO:speeding_beep22K.wav>", "\x1b\\audio=\"/audio/speeding_beep22K.wav\"\\"},
        FormatCase{"raw", "<AUDIO:speeding_beep22K.wav>", "\x1b\\audio=\"/audio/speeding_beep22K.wav\"\\"},
        FormatCase{"ssml", "A<PAUSE:30>B", "A\x1b" "B"},
        FormatCase{"raw", "A<PAUSE:30>B", "A\x1b" "B"},
        FormatCase{"tts01", "A<PAUSE:30>B", "A\x1b\\pause=30\\B"},
        FormatCase{"tts01", "A<PAUSE>B", "A\x1b\\pause=<PARAM>\\B"},
        FormatCase{"ssml",
                   "on <BEGIN_LANGUAGE:ENG><BEGIN_PHONEME:'h&amp;j><END_PHONEME><END_LANGUAGE>.",
                   "on <lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"'h&amp;j\" "
                   "orthmode=\"ignorepunct\"></phoneme></lang>."},
        FormatCase{"tts01",
                   "<BEGIN_ADDRESS><LANGUAGE:GED><BEGIN_PHONEME:Main St><END_PHONEME><BEGIN_PHONEME:Oak>"
                   "<END_PHONEME><END_ADDRESS>",
                   "\x1b\\tn=address\\\x1b\\lang=GED\\\x1b\\toi=nts:\"Main St\"\\\x1b\\toi=orth\\"
                   "\x1b\\toi=nts:\"Oak\"\\\x1b\\toi=orth\\\x1b\\tn=normal\\"},
        FormatCase{"ssml", "<BEGIN_ADDRESS>x<break>y<END_ADDRESS>", "<BEGIN_ADDRESS>x<break>y<END_ADDRESS>"},
        FormatCase{"raw", "x<END_LANGUAGE>", "x<END_LANGUAGE>"},
        FormatCase{"tts01", "a < b > c", "a < b > c"},
        // Host text's "<" and ">" (0x0E and 0x0F in the sentence), a
        // stray bracket and "&": entities in SSML only.
        FormatCase{"ssml", "a & b \x0e" "AUDIO:x\x0f <c", "a &amp; b &lt;AUDIO:x&gt; &lt;c"},
        FormatCase{"raw", "a & b \x0e" "AUDIO:x\x0f <c", "a & b <AUDIO:x> <c"},
        FormatCase{"tts01", "<BEGIN_PHONEME:A\x0e" "B\x0f>", "\x1b\\toi=nts:\"A<B>\"\\"},
        // A backslash after a lone ESC would make an escape sequence of it.
        FormatCase{"ssml", "A<PAUSE:30>\\b\\", "A\x1b/b\\"},
        FormatCase{"raw", "A<PAUSE:30>\\b", "A\x1b/b"},
        FormatCase{"tts01", "A<PAUSE:30>\\b", "A\x1b\\pause=30\\\\b"},
        FormatCase{"ssml", "", ""}));

// The folder holds "%1" and "%%", which a formatting or pattern step could take for its own marks.
// They must come out exactly as given.
TEST(Adapt, AudioPathIsPutInLiterally) {
    const TextTable tts01 = format("tts01");
    EXPECT_EQ(adapt("<AUDIO:b.wav>", tts01, "/my %1 %% dir/", PlainText::as_written), "\x1b\\audio=\"/my %1 %% dir/b.wav\"\\");
}

TEST(Adapt, NameHoldingPlaceholderTextIsNotReplacedTwice) {
    // The phonetic form of a tts01 name holds text of placeholder form; it
    // stays inside its control text.
    const TextTable tts01 = format("tts01");
    EXPECT_EQ(adapt("<BEGIN_PHONEME:x><END_PHONEME>", tts01, "/", PlainText::as_written), "\x1b\\toi=nts:\"x\"\\\x1b\\toi=orth\\");
}

// A match runs from a "<" to the next ">" with no other "<" between. So "<a" is passed over for
// "<B:1>", the second ">" after it belongs to nothing, "<>" counts although it is empty, and "x"
// is skipped before "<C>".
TEST(Placeholders, ShortestRunBetweenBrackets) {
    const auto found = _get_placeholders("<a<B:1>><>x<C>");
    // Stops before the entries are read by index if fewer were found.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "<B:1>");
    EXPECT_EQ(found[1], "<>");
    EXPECT_EQ(found[2], "<C>");
}

}  // namespace
}  // namespace routespeak
