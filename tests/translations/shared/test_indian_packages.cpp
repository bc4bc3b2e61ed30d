// The Indian packages that keep the base hooks (bn-IN, kn-IN, ml-IN, te-IN):
// the distance as the host wrote it with the unit word, the sentence as the
// frames fill it; every sentence closes with its own mark right after the
// last word (the danda in Bengali, the full stop in Kannada, Malayalam and
// Telugu; the speed warner's beep alone has none), and the letters keep the
// encoding they are written in: Bengali's precomposed ya with nukta,
// Malayalam's atomic chillu letters, the joiners where the language writes them.
#include <array>
#include <string>
#include <string_view>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

// Checks four packages at three levels: the hooks they run, the sentences they speak for whole
// events, and the characters stored in their tables. The distance and event tests compare finished
// output, while the script and letter tests read the rows themselves and so also reach texts that
// no event here speaks. The order of these codes is the order of the four sentences in each
// kIndianEvents entry, so the two must change together. The script checks take their codes from
// their own Script list, so a package added here needs an entry there as well.
constexpr std::array<const char*, 4> kCodes = {"bn-IN", "kn-IN", "ml-IN", "te-IN"};

// The distance and sentence expectations below rest on this: with the base hooks, digits and
// decimal points come through unchanged. A package that gains a hook of its own no longer belongs
// in this list.
TEST(IndianBaseHookPackages, RunTheBaseHooks) {
    for (const char* code : kCodes) {
        expect_hooks(code, {});
    }
}

// The unit id picks the word and the number plays no part in it, so "0.5" with "mile" gets the
// singular entry and "0.5" with "kilometers" the plural one. The decimal point stays a point, as
// in "10.5".
TEST(IndianBaseHookPackages, SpeakTheDistanceAsReceivedWithTheUnitWord) {
    // The yard word spells its ya with nukta as an escape because the precomposed letter and the
    // two-character form look the same on screen but differ in bytes, and the comparison is by
    // bytes.
    expect_distances("bn-IN", {
        {"25", "meters", "25 মিটার"},
        {"1", "kilometer", "1 কিলোমিটার"},
        {"3", "kilometers", "3 কিলোমিটার"},
        {"10.5", "miles", "10.5 মাইল"},
        {"0.5", "mile", "0.5 মাইল"},
        {"300", "yards", "300 ই\u09dfার্ড"},
        {"200", "feet", "200 ফিট"},
    });
    expect_distances("kn-IN", {
        {"25", "yards", "25 ಯಾರ್ಡ್\u200cಗಳು"},
        {"0.5", "kilometers", "0.5 ಕಿಲೋಮೀಟರ್"},
        {"1", "mile", "1 ಮೈಲಿ"},
        {"2", "miles", "2 ಮೈಲಿಗಳು"},
        {"300", "meters", "300 ಮೀಟರ್"},
    });
    // Mile has the same word under "mile" and "miles" in Malayalam, so both ids are tried to show
    // that the two entries agree.
    expect_distances("ml-IN", {
        {"0.5", "mile", "0.5 മൈൽ"},
        {"0.2", "miles", "0.2 മൈൽ"},
        {"150", "yards", "150 യാർഡുകൾ"},
        {"1", "kilometer", "1 കിലോമീറ്റർ"},
        {"300", "meters", "300 മീറ്റർ"},
    });
    // Telugu has separate words for one and for several: "1" with "kilometer" and "2.5" with
    // "kilometers" end differently. The half mile takes the singular word because the case passes
    // "mile".
    expect_distances("te-IN", {
        {"150", "yards", "150 గజాలు"},
        {"2.5", "kilometers", "2.5 కిలోమీటర్లు"},
        {"1", "kilometer", "1 కిలోమీటరు"},
        {"0.5", "mile", "0.5 మైలు"},
        {"500", "feet", "500 అడుగులు"},
    });
}

// One host event and what each package says for it, in the order of kCodes.
constexpr SharedEventCase<4> kIndianEvents[] = {
    // Half a mile is the mile phrase
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
     {"আধ মাইল পরে, বাঁদিকে ঘুরুন।",
      "ಅರ್ಧ ಮೈಲಿ ಸಾಗಿದ ನಂತರ, ಎಡಕ್ಕೆ ತಿರುಗಿ.",
      "അര മൈൽ കഴിഞ്ഞ്, ഇടത്തേക്ക് തിരിയുക.",
      "అర మైలు వెళ్లిన తర్వాత, ఎడమ వైపుకు తిరగండి."}},
    // Two and a half miles is the mile phrase
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "LIGHT_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
     {"আড়াই মাইল পরে, সামান্য বাঁদিকে ঘুরুন।",
      "ಎರಡೂವರೆ ಮೈಲಿಗಳು ಸಾಗಿದ ನಂತರ, ಸ್ವಲ್ಪ ಎಡಕ್ಕೆ ತಿರುಗಿ.",
      "രണ്ടര മൈൽ കഴിഞ്ഞ്, ചെറുതായി ഇടത്തേക്ക് തിരിയുക.",
      "రెండున్నర మైళ్లు వెళ్లిన తర్వాత, కొద్దిగా ఎడమ వైపుకు తిరగండి."}},
    // Ten and a half miles keep their digits
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "10.5"}})",
     {"10.5 মাইল পরে, বাঁদিকে ঘুরুন।",
      "10.5 ಮೈಲಿಗಳು ಸಾಗಿದ ನಂತರ, ಎಡಕ್ಕೆ ತಿರುಗಿ.",
      "10.5 മൈൽ കഴിഞ്ഞ്, ഇടത്തേക്ക് തിരിയുക.",
      "10.5 మైళ్లు వెళ్లిన తర్వాత, ఎడమ వైపుకు తిరగండి."}},
    // Kilometres keep the decimal point
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 2500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2.5"}})",
     {"2.5 কিলোমিটার পরে, ডানদিকে ঘুরুন।",
      "2.5 ಕಿಲೋಮೀಟರ್ ಸಾಗಿದ ನಂತರ, ಬಲಕ್ಕೆ ತಿರುಗಿ.",
      "2.5 കിലോമീറ്റർ കഴിഞ്ഞ്, വലത്തേക്ക് തിരിയുക.",
      "2.5 కిలోమీటర్లు వెళ్లిన తర్వాత, కుడి వైపుకు తిరగండి."}},
    // Pair not close leaves no gap
    {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
     {"300 মিটার পরে, ডানদিকে ঘুরুন, তারপর বাঁদিকে ঘুরুন।",
      "300 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, ಬಲಕ್ಕೆ ತಿರುಗಿ, ನಂತರ ಎಡಕ್ಕೆ ತಿರುಗಿ.",
      "300 മീറ്റർ കഴിഞ്ഞ്, വലത്തേക്ക് തിരിയുക. തുടർന്ന് ഇടത്തേക്ക് തിരിയുക.",
      "300 మీటర్లు వెళ్లిన తర్వాత, కుడి వైపుకు తిరగండి, ఆ తర్వాత ఎడమ వైపుకు తిరగండి."}},
    // Pair close says immediately
    {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 100, "dist_unit": "METERS", "dist_to_unit_string": "100"}})",
     {"300 মিটার পরে, ডানদিকে ঘুরুন, তারপর সঙ্গে সঙ্গে বাঁদিকে ঘুরুন।",
      "300 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, ಬಲಕ್ಕೆ ತಿರುಗಿ, ನಂತರ ತಕ್ಷಣ ಎಡಕ್ಕೆ ತಿರುಗಿ.",
      "300 മീറ്റർ കഴിഞ്ഞ്, വലത്തേക്ക് തിരിയുക. തുടർന്ന് ഉടൻ തന്നെ ഇടത്തേക്ക് തിരിയുക.",
      "300 మీటర్లు వెళ్లిన తర్వాత, కుడి వైపుకు తిరగండి, ఆ తర్వాత వెంటనే ఎడమ వైపుకు తిరగండి."}},
    // Lane and move towards a signpost
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
     {"200 মিটার পরে, Oxford এর দিকে যেতে বাঁদিকের দুটি লেন ব্যবহার করে বাঁদিকে থাকুন।",
      "200 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, Oxford ಕಡೆಗೆ ಹೋಗಲು ಎಡಭಾಗದ ಎರಡು ಲೇನ್\u200cಗಳನ್ನು ಬಳಸಿಕೊಂಡು ಎಡಭಾಗದಲ್ಲೇ ಇರಿ.",
      "200 മീറ്റർ കഴിഞ്ഞ്, Oxford ലേക്ക് പോകാൻ, ഇടതുവശത്തെ രണ്ട് ലെയ്\u200cനുകൾ ഇടതുവശം ചേർന്ന് പോകുക എന്നിവ ഉപയോഗിക്കുക.",
      "200 మీటర్లు వెళ్లిన తర్వాత, Oxford వైపు వెళ్లడానికి ఎడమ వైపు రెండు లేన్\u200cలను ఉపయోగించి, ఎడమ వైపునే ఉండండి."}},
    // Lane to the exit
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500", "lane_information": [1, 0, 0]}})",
     {"500 মিটার পরে, এক্সিট নিতে বাঁদিকের লেন ব্যবহার করুন।",
      "500 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, ನಿರ್ಗಮನ ತೆಗೆದುಕೊಳ್ಳಲು ಎಡ ಲೇನ್ ಬಳಸಿ.",
      "500 മീറ്റർ കഴിഞ്ഞ്, എക്സിറ്റ് എടുക്കാൻ, ഇടത് ലെയ്ൻ ഉപയോഗിക്കുക.",
      "500 మీటర్లు వెళ్లిన తర్వాత, ఎగ్జిట్ తీసుకోవడానికి ఎడమ లేన్ ఉపయోగించండి."}},
    // Phonetic name in ssml
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
     {"250 মিটার পরে, <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang> এর উপর যেতে সামান্য ডানদিকে ঘুরুন।",
      "250 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang> ನಲ್ಲಿ ಹೋಗಲು ಸ್ವಲ್ಪ ಬಲಕ್ಕೆ ತಿರುಗಿ.",
      "250 മീറ്റർ കഴിഞ്ഞ്, <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang> എന്നതിലേക്ക് പോകാൻ, ചെറുതായി വലത്തേക്ക് തിരിയുക.",
      "250 మీటర్లు వెళ్లిన తర్వాత, <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang> లోకి వెళ్లడానికి కొద్దిగా కుడి వైపుకు తిరగండి."}},
    // Phonetic name in tts01
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
     {"250 মিটার পরে, Rue de Rivoli এর উপর যেতে সামান্য ডানদিকে ঘুরুন।",
      "250 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, Rue de Rivoli ನಲ್ಲಿ ಹೋಗಲು ಸ್ವಲ್ಪ ಬಲಕ್ಕೆ ತಿರುಗಿ.",
      "250 മീറ്റർ കഴിഞ്ഞ്, Rue de Rivoli എന്നതിലേക്ക് പോകാൻ, ചെറുതായി വലത്തേക്ക് തിരിയുക.",
      "250 మీటర్లు వెళ్లిన తర్వాత, Rue de Rivoli లోకి వెళ్లడానికి కొద్దిగా కుడి వైపుకు తిరగండి."}},
    // Destination ahead on the left
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
     {"200 মিটার পরে, গন্তব্য আপনার বাঁদিকে থাকবে।",
      "200 ಮೀಟರ್ ಸಾಗಿದ ನಂತರ, ಗಮ್ಯಸ್ಥಾನ ನಿಮ್ಮ ಎಡಭಾಗದಲ್ಲಿ ಇರುತ್ತದೆ.",
      "200 മീറ്റർ കഴിഞ്ഞ്, ലക്ഷ്യസ്ഥാനം നിങ്ങളുടെ ഇടതുവശത്ത് ഉണ്ടാകും.",
      "200 మీటర్లు వెళ్లిన తర్వాత, గమ్యస్థానం మీ ఎడమ వైపున ఉంటుంది."}},
    // Waypoint reached on the right
    {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "next_street_road_class": "STREET", "side_of_destination": "RIGHT", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
     {"মধ্যবর্তী গন্তব্য আপনার ডানদিকে।",
      "ನೀವು ಮಧ್ಯಂತರ ನಿಲ್ದಾಣ ತಲುಪಿದ್ದೀರಿ, ಅದು ನಿಮ್ಮ ಬಲಭಾಗದಲ್ಲಿ ಇದೆ.",
      "ഇടത്താവളം നിങ്ങളുടെ വലതുവശത്ത് ആണ്.",
      "మీరు మజిలీ వద్దకు చేరుకున్నారు, అది మీ కుడి వైపున ఉంది."}},
    // Speed warner is the beep alone
    {R"({"trigger": "SPEED_WARNER", "audio_files_path_absolute": "/usr/share/routespeak/audio"})",
     {"\x1b\\audio=\"/usr/share/routespeak/audio/speeding_beep22K.wav\"\\",
      "\x1b\\audio=\"/usr/share/routespeak/audio/speeding_beep22K.wav\"\\",
      "\x1b\\audio=\"/usr/share/routespeak/audio/speeding_beep22K.wav\"\\",
      "\x1b\\audio=\"/usr/share/routespeak/audio/speeding_beep22K.wav\"\\"}},
};

// Two pairs of events differ in one value to show what decides the wording. With the second
// maneuver at 900 meters the sentences only say "then", and at 100 meters they add "immediately".
// The phonetic street name is wrapped in lang and phoneme tags by default, with its quotes written
// as &quot; because they stand inside a quoted attribute, while the tts01 event expects the plain
// name alone.
TEST(IndianSentences, AreSpokenExactly) { expect_shared_events(kCodes, kIndianEvents); }

// What the stored texts of one package must look like, as the parameter of the IndianScripts
// tests. The views point at string literals in the instantiation below, which live as long as the
// program.
struct Script {
    const char* language_code;
    std::string_view mark;        // the sentence mark
    std::string_view other_mark;  // the mark of the other scripts, never at an end
    // Whether the zero-width non-joiner, U+200C, occurs in the texts. False is a demand too: a
    // single one anywhere then fails the test.
    bool holds_zwnj;
    // The same for the zero-width joiner, U+200D, which only ml-IN is expected to hold.
    bool holds_zwj;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Script.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Script& s, std::ostream* out) { *out << s.language_code; }

// Holds no state: the tests take everything from GetParam and read the tables anew.
class IndianScripts : public ::testing::TestWithParam<Script> {};

// Compares bytes, which also suits the danda, three bytes in UTF-8. The size test must come first:
// for a text shorter than the ending, the subtraction would wrap around and substr would throw. An
// empty ending matches every text.
bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Every text of the package's phrases and sentences, one after the other.
std::string all_texts(const std::string& language_code) {
    std::string texts;
    // The manifest is left out, since its values are not phrases or sentences.
    for (const char* table : {"variables", "templates", "clauses"}) {
        // The table needs a name of its own because items() only refers to it. Looping directly
        // over the items of a temporary could leave the loop with a destroyed object.
        const nlohmann::json rows = source_table(language_code, table);
        for (const auto& [id, text] : rows.items()) {
            // The line break keeps a search from matching across two rows, for example a ya at the
            // end of one text and a nukta sign at the start of the next. A row that is not a
            // string makes get throw, which fails the calling test.
            texts += text.get<std::string>() + "\n";
        }
    }
    return texts;
}

// Looks at the templates only, because clauses and variables are parts put inside a sentence and
// carry no closing mark of their own.
TEST_P(IndianScripts, CloseEverySentenceWithTheirMark) {
    const Script& s = GetParam();
    const nlohmann::json templates = source_table(s.language_code, "templates");
    for (const auto& [id, row] : templates.items()) {
        const std::string text = row.get<std::string>();
        // The speed warning is a sound and has no words to close, so its whole text is compared
        // instead and the mark checks are skipped. A template that is renamed away from this id
        // falls under the mark checks.
        if (id == "nav.speedsignal") {
            EXPECT_EQ(text, "<AUDIO:speeding_beep22K.wav>");
            continue;
        }
        EXPECT_TRUE(ends_with(text, s.mark)) << id << ": " << text;
        // A text ending in a space and then the mark passes the check above, so the gap needs its
        // own. The strings are built first because a string_view cannot be joined with +.
        EXPECT_FALSE(ends_with(text, std::string(" ") + std::string(s.mark))) << id << ": " << text;
        // Tells a wrong mark from a missing one: a Bengali text ending in a full stop fails here
        // as well as at the first check, a text with no mark only at the first.
        EXPECT_FALSE(ends_with(text, s.other_mark)) << id << ": " << text;
    }
}

// Searches all texts as one string, so a true flag asks for one occurrence somewhere in the
// package and not one in each row.
TEST_P(IndianScripts, HoldTheJoinersTheLanguageWrites) {
    const Script& s = GetParam();
    const std::string texts = all_texts(s.language_code);
    EXPECT_EQ(texts.find("\u200c") != std::string::npos, s.holds_zwnj);
    // For ml-IN the joiner has to come from something other than the old chillu spellings, since
    // the last test bans the five sequences that end in it.
    EXPECT_EQ(texts.find("\u200d") != std::string::npos, s.holds_zwj);
    // The no-break space looks like an ordinary space but differs in bytes. It is banned for all
    // four packages, so it has no flag.
    EXPECT_EQ(texts.find("\u00a0"), std::string::npos);
}

// The marks are mirrored: Bengali closes with the danda and must not end in a full stop, the other
// three the reverse. Each package appears once, because the test names are made from the codes
// alone and must not repeat.
INSTANTIATE_TEST_SUITE_P(
    BaseHookPackages, IndianScripts,
    ::testing::Values(Script{"bn-IN", "\u0964", ".", false, false},
                      Script{"kn-IN", ".", "\u0964", true, false},
                      Script{"ml-IN", ".", "\u0964", true, true},
                      Script{"te-IN", ".", "\u0964", true, false}),
    [](const auto& info) {
        std::string name = info.param.language_code;
        // GoogleTest names cannot hold a hyphen, so "bn-IN" becomes "bnIN". A code without a
        // hyphen would make find return npos and erase throw.
        name.erase(name.find('-'), 1);
        return name;
    });

// The two letters follow opposite rules: ya with nukta is the single U+09DF, while rra is U+09A1
// followed by the sign U+09BC. Unicode normalization, NFC included, splits U+09DF into two
// characters, so running the Bengali tables through a normalizing editor or script breaks this
// test.
TEST(BnInLetters, WriteYaWithNuktaPrecomposedAndRraWithTheSign) {
    const std::string texts = all_texts("bn-IN");
    // Asking for the wanted form as well as banning the other keeps the test from passing when the
    // letter is absent altogether.
    EXPECT_NE(texts.find("\u09df"), std::string::npos);
    EXPECT_EQ(texts.find("\u09af\u09bc"), std::string::npos);  // ya and the nukta sign
    EXPECT_EQ(texts.find("\u09dc"), std::string::npos);        // rra precomposed
    EXPECT_NE(texts.find("\u09a1\u09bc"), std::string::npos);
}

TEST(MlInLetters, WriteTheChilluLettersAtomic) {
    const std::string texts = all_texts("ml-IN");
    // Each old spelling is a consonant, the virama U+0D4D and the zero-width joiner. Normalization
    // does not turn these into the atomic letters, so a text typed the old way has to be
    // respelled.
    for (const char* old_chillu : {"\u0d23\u0d4d\u200d", "\u0d28\u0d4d\u200d", "\u0d30\u0d4d\u200d",
                                   "\u0d32\u0d4d\u200d", "\u0d33\u0d4d\u200d"}) {
        EXPECT_EQ(texts.find(old_chillu), std::string::npos) << old_chillu;
    }
    // Four atomic letters must occur at least once, for example U+0D7D in place of the old
    // sequence that starts with U+0D32. The atomic partner of the first banned sequence, U+0D7A,
    // is not asked for, so the texts may do without it.
    for (const char* chillu : {"\u0d7b", "\u0d7c", "\u0d7d", "\u0d7e"}) {
        EXPECT_NE(texts.find(chillu), std::string::npos) << chillu;
    }
}

}  // namespace
}  // namespace routespeak::testing
