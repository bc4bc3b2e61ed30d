// Spoken names in the three output forms, byte for byte after adaptation
// with the shipped format tables.
#include <gtest/gtest.h>

#include "prompt/language_tables.hpp"
#include "prompt/realization.hpp"

namespace routespeak {
namespace {

using prompt_testing::format_table;
using prompt_testing::ShippedLanguage;

// Follows a name from a DirectionElement to the exact bytes of each output form. _get_direction
// decides whether the transcription can be used and wraps it for ssml or tts01, or else speaks the
// name as written with its abbreviations expanded; adapt then applies the shipped table of the
// format. The table cases check this path for single names, the VoiceCodes test checks the two
// code lookups behind the voice switch, and the last tests place a name in a whole sentence.
struct NameCase {
    // Becomes the end of the test's name through the generator below, so it must be unique and
    // made of letters, digits or underscores.
    const char* label;
    // An empty text means that no format was given, and the name is then built as for ssml.
    const char* format;
    std::optional<std::string> marc_code;
    std::optional<std::string> supported_lang_code;
    const char* name;
    // Absent and empty both lead to the name as written. When the transcription is used, the name
    // beside it is not expanded: "Orchard Rd" keeps its Rd, while "Sukhumvit Rd", spoken as
    // written, becomes "Sukhumvit Road".
    std::optional<std::string> phonetic_form;
    // Either case of letters finds the reading voice, but tts01 compares this code with
    // supported_lang_code as text: "de" against "de" needs no switch, "DE" against "de" gets one,
    // even though both ends name the voice GED.
    std::optional<std::string> phonetic_language;
    std::optional<std::string> orthographic_language;
    std::string expected;
};

class SpokenName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpokenName, AfterAdaptation) {
    const NameCase& c = GetParam();
    DirectionElement element;
    element.name = c.name;
    element.phonetic_form = c.phonetic_form;
    element.phonetic_language = c.phonetic_language;
    element.orthographic_language = c.orthographic_language;
    const std::string spoken =
        _get_direction(&element, c.marc_code, c.supported_lang_code, c.format);
    // format_table builds a path from the name, so an empty format has to be replaced before the
    // table is read. The call above still gets the empty text, since that is what the case is
    // testing.
    const std::string format = *c.format ? c.format : "ssml";
    // The text before adaptation is printed on failure, to tell a fault in building the name from
    // one in adapting it.
    EXPECT_EQ(adapt(spoken, format_table(format), "/audio/", plain_text_of(format)), c.expected)
        << spoken;
}

// The literal is cut after \x9f because the following e would be taken as a further hex digit.
constexpr const char* kHaupt = "Hauptstra\xc3\x9f" "e";
// Starts with an apostrophe on purpose of the comparison: ssml must turn it into &apos;, tts01
// must leave it as it is.
constexpr const char* kHauptPhonemes = "'haUpt.StRa:.s@";
const std::string kHauptSsml =
    std::string("<lang xml:lang=\"GED\"><phoneme alphabet=\"nts\" ph=\"&apos;haUpt.StRa:.s@\" "
                "orthmode=\"ignorepunct\">") +
    kHaupt + "</phoneme></lang>";
// The part shared by the two German tts01 cases. One wraps it in the address marks alone, the
// other also puts a \lang switch on both sides.
const std::string kHauptTts01Inner =
    std::string("\x1b\\toi=nts:\"") + kHaupt + "\"\\'haUpt.StRa:.s@\x1b\\toi=orth\\";

// The forms need different voices. For ssml the reading voice is enough, so the "hrv" package
// still gets its transcription, while tts01 must also name the package's voice to switch back and
// falls back to plain "Ilica". A <break> in the phonemes closes the tts01 sequence, pauses and
// opens it again; ssml escapes it, and in a written name it stays. Quotes and backslashes in a
// tts01 name become ' and /, or they would end the sequence early. Thai packages use no
// transcription here, Indonesian ones just a foreign one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SpokenName,
    ::testing::Values(
        NameCase{"SsmlSwitchesToTheReadingVoice", "ssml", "ger", "de", kHaupt, kHauptPhonemes,
                 "DE", std::nullopt, kHauptSsml},
        NameCase{"NoFormatMeansSsml", "", "ger", "de", kHaupt, kHauptPhonemes, "de", std::nullopt,
                 kHauptSsml},
        NameCase{"SsmlEscapesThePhonemesAndTheName", "ssml", "eng", "en", "Smith & Sons' <Row>",
                 "&'\"<>", "EN", std::nullopt,
                 "<lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" "
                 "ph=\"&amp;&apos;&quot;&lt;&gt;\" orthmode=\"ignorepunct\">"
                 "Smith &amp; Sons' &lt;Row&gt;</phoneme></lang>"},
        NameCase{"SsmlBreakIsEscapedText", "ssml", "eng", "en", "A", "a<break>b", "en",
                 std::nullopt,
                 "<lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"a&lt;break&gt;b\" "
                 "orthmode=\"ignorepunct\">A</phoneme></lang>"},
        NameCase{"SsmlGalicianReadByPortuguese", "ssml", "spa", "es", "Rua", "rua", "gl",
                 std::nullopt,
                 "<lang xml:lang=\"PTP\"><phoneme alphabet=\"nts\" ph=\"rua\" "
                 "orthmode=\"ignorepunct\">Rua</phoneme></lang>"},
        NameCase{"SsmlNeedsOnlyTheReadingVoice", "ssml", "hrv", "hr", "Ilica", "i.li.tsa", "EN",
                 std::nullopt,
                 "<lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"i.li.tsa\" "
                 "orthmode=\"ignorepunct\">Ilica</phoneme></lang>"},
        NameCase{"Tts01SameLanguageNoSwitch", "tts01", "ger", "de", kHaupt, kHauptPhonemes, "de",
                 std::nullopt,
                 ("\x1b\\tn=address\\" + kHauptTts01Inner + "\x1b\\tn=normal\\")},
        NameCase{"Tts01CodesCompareAsText", "tts01", "ger", "de", kHaupt, kHauptPhonemes, "DE",
                 std::nullopt,
                 ("\x1b\\tn=address\\\x1b\\lang=GED\\" + kHauptTts01Inner +
                  "\x1b\\lang=GED\\\x1b\\tn=normal\\")
                 },
        NameCase{"Tts01ForeignTranscription", "tts01", "eng", "en", "Rue", "Ry", "FR",
                 std::nullopt,
                 "\x1b\\tn=address\\\x1b\\lang=FRF\\\x1b\\toi=nts:\"Rue\"\\Ry\x1b\\toi=orth\\"
                 "\x1b\\lang=ENG\\\x1b\\tn=normal\\"},
        NameCase{"Tts01BackToRomanian", "tts01", "rum", "ro", "Rue", "Ry", "FR", std::nullopt,
                 "\x1b\\tn=address\\\x1b\\lang=FRF\\\x1b\\toi=nts:\"Rue\"\\Ry\x1b\\toi=orth\\"
                 "\x1b\\lang=ROR\\\x1b\\tn=normal\\"},
        NameCase{"Tts01BreakIsAPause", "tts01", "eng", "en", "A1 Road", "a<break>b", "en",
                 std::nullopt,
                 "\x1b\\tn=address\\\x1b\\toi=nts:\"A1 Road\"\\a\x1b\\toi=orth\\\x1b\\pause=30\\"
                 "\x1b\\toi=nts\\b\x1b\\toi=orth\\\x1b\\tn=normal\\"},
        NameCase{"Tts01NameCannotEndItsSequence", "tts01", "eng", "en", "Say \"hi\" \\o/ <x>",
                 "haI", "en", std::nullopt,
                 "\x1b\\tn=address\\\x1b\\toi=nts:\"Say 'hi' /o/ <x>\"\\haI\x1b\\toi=orth\\"
                 "\x1b\\tn=normal\\"},
        NameCase{"Tts01NeedsThePackageVoice", "tts01", "hrv", "hr", "Ilica", "i.li.tsa", "EN",
                 std::nullopt, "Ilica"},
        NameCase{"RawSpeaksAsWrittenAndExpanded", "raw", "eng", "en", "Main St/High St",
                 "meIn", "EN", "en", "Main Street\x1bHigh Street"},
        NameCase{"ThaiNeverTranscribes", "ssml", "tha", "th", "Sukhumvit Rd", "su.khum.wit", "EN",
                 "en", "Sukhumvit Road"},
        NameCase{"ThaiNeverTranscribesTts01", "tts01", "tha", "th", "Sukhumvit Rd",
                 "su.khum.wit", "TH", "en", "Sukhumvit Road"},
        NameCase{"IndonesianOwnTranscriptionUnused", "ssml", "ind", "id", "Jalan Sudirman",
                 "dZa.lan", "id", std::nullopt, "Jalan Sudirman"},
        NameCase{"IndonesianForeignTranscriptionUsed", "ssml", "ind", "id", "Orchard Rd",
                 "O:.tS@d", "EN", "en",
                 "<lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"O:.tS@d\" "
                 "orthmode=\"ignorepunct\">Orchard Rd</phoneme></lang>"},
        NameCase{"UnknownPhoneticLanguage", "ssml", "eng", "en", "Main St", "meIn", "XX", "en",
                 "Main Street"},
        NameCase{"NoPhoneticLanguage", "ssml", "eng", "en", "Main St", "meIn", std::nullopt, "en",
                 "Main Street"},
        NameCase{"EmptyPhoneticForm", "tts01", "eng", "en", "Main St", "", "EN", "en",
                 "Main Street"},
        NameCase{"NoVoiceLanguageCode", "ssml", std::nullopt, "en", "Main St", "meIn", "EN", "en",
                 "Main Street"},
        NameCase{"SlashIsAPause", "tts01", "eng", "en", "Leeds/Bradford", std::nullopt,
                 std::nullopt, std::nullopt, "Leeds\x1b\\pause=30\\Bradford"},
        NameCase{"SlashIsAPauseSsml", "ssml", "eng", "en", "Leeds/Bradford", std::nullopt,
                 std::nullopt, std::nullopt, "Leeds\x1b" "Bradford"},
        NameCase{"BreakInANameAsWrittenStays", "tts01", "eng", "en", "A<break>B", std::nullopt,
                 std::nullopt, std::nullopt, "A<break>B"},
        NameCase{"EmptyName", "ssml", "eng", "en", "", "meIn", "EN", "en", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A null element stands for a name that is not there and gives empty text instead of being read.
TEST(SpokenName, AbsentElementIsEmpty) {
    EXPECT_EQ(_get_direction(nullptr, std::string("eng"), std::string("en"), "ssml"), "");
}

TEST(SpokenName, PhonemesUnsupportedOnlyInRaw) {
    EXPECT_FALSE(_phonemes_supported("raw"));
    EXPECT_TRUE(_phonemes_supported("ssml"));
    EXPECT_TRUE(_phonemes_supported("tts01"));
    // No format counts as ssml, so phonemes are supported.
    EXPECT_TRUE(_phonemes_supported(""));
}

// The first lookup gives the voice of a package, the second the voice that reads a transcription.
// They are separate tables with different keys.
TEST(VoiceCodes, KeysAreUpperCase) {
    const std::pair<const char*, const char*> package_voices[] = {
        {"010", "ENU"}, {"076", "PTB"}, {"CAT", "CAE"}, {"HKG", "CAH"},
        {"RUM", "ROR"}, {"SLO", "SKS"}, {"TWN", "MNT"}, {"ARA", "GFA"}};
    for (const auto& [marc, voice] : package_voices) {
        EXPECT_EQ(marc_to_nuance(marc), voice) << marc;
    }
    const std::pair<const char*, const char*> reading_voices[] = {
        {"CZ", "CZC"}, {"GL", "PTP"}, {"HE", "ENU"}, {"JP", "JPJ"},
        {"MS", "IDI"}, {"SR", "SRP"}, {"UK", "RUR"}, {"NB", "NON"}};
    for (const auto& [language, voice] : reading_voices) {
        EXPECT_EQ(phoneme_lang_to_nuance(language), voice) << language;
    }
    // Neither lookup folds case, so the caller has to convert to capitals first; that is how "ger"
    // and "de" still find GED in the cases above. An unknown key gives nullopt, not a default
    // voice.
    EXPECT_EQ(marc_to_nuance("cat"), std::nullopt);
    EXPECT_EQ(marc_to_nuance("HRV"), std::nullopt);
    EXPECT_EQ(phoneme_lang_to_nuance("en"), std::nullopt);
    EXPECT_EQ(phoneme_lang_to_nuance("CS"), std::nullopt);
}

// Names inside the shipped clauses, in a whole sentence as the host gets it.
class NameInSentence : public ::testing::Test {
protected:
    ShippedLanguage english;
    PromptTable table;

    // Runs before each test on a new fixture, so the tests may change the table freely. The street
    // is transcribed in French inside an English package, which forces a voice switch wherever
    // phonemes are used.
    void SetUp() override {
        english.set_template("nav.-.turnkeep.-.direction.-.-.-", "{TURN_KEEP} {DIRECTION}.");
        table.prompt_id = "nav.-.turnkeep.-.direction.-.-.-";
        table.current.vp_marc_lang_code = "eng";
        table.current.vp_supported_lang_code = "en";
        table.current.turn_information = TurnInformation{
            "nav.variable.MOVE.turnleft", "nav.clause.TURN_KEEP.move", std::nullopt};
        DirectionElement street;
        street.name = "Rue de Rivoli";
        street.phonetic_form = "Ry d@ Ri.vO.li";
        street.phonetic_language = "FR";
        street.preposition_id = "onto";
        table.current.street = street;
    }
};

TEST_F(NameInSentence, Ssml) {
    EXPECT_EQ(english.speak(table, "ssml"),
              "Turn left onto <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" "
              "ph=\"Ry d@ Ri.vO.li\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang>.");
}

// The switch back to ENG is derived from the package code "eng" and comes before the full stop, so
// the rest of the sentence is spoken by the package's own voice again.
TEST_F(NameInSentence, Tts01) {
    EXPECT_EQ(english.speak(table, "tts01"),
              "Turn left onto \x1b\\tn=address\\\x1b\\lang=FRF\\\x1b\\toi=nts:\"Rue de Rivoli\"\\"
              "Ry d@ Ri.vO.li\x1b\\toi=orth\\\x1b\\lang=ENG\\\x1b\\tn=normal\\.");
}

// The transcription from SetUp is still present but raw ignores it. St stays although the French
// rules apply, because a slash follows it directly, and the slash itself becomes the pause.
TEST_F(NameInSentence, Raw) {
    table.current.street->name = "Rue St/Denis";
    table.current.street->orthographic_language = "fr";
    EXPECT_EQ(english.speak(table, "raw"), "Turn left onto Rue St\x1b" "Denis.");
}

// The second maneuver carries the codes "fre" and "fr", yet the expected text returns to ENG,
// which comes from the "eng" of table.current. The preposition copied with the street does not
// appear, as {NEXT_STREET} yields the name alone.
TEST_F(NameInSentence, SecondManeuverUsesTheFirstManeuversCodes) {
    english.set_template("nav.t", "{NEXT_STREET}.");
    table.prompt_id = "nav.t";
    // Creates the second maneuver; the two lines below reach into it and need it to exist.
    table.next.emplace().street = table.current.street;
    table.next->vp_marc_lang_code = "fre";
    table.next->vp_supported_lang_code = "fr";
    EXPECT_EQ(english.speak(table, "tts01"),
              "\x1b\\tn=address\\\x1b\\lang=FRF\\\x1b\\toi=nts:\"Rue de Rivoli\"\\"
              "Ry d@ Ri.vO.li\x1b\\toi=orth\\\x1b\\lang=ENG\\\x1b\\tn=normal\\.");
}

}  // namespace
}  // namespace routespeak
