// hi-IN: the base hooks, distances with unchanged unit words, sentences that
// close with the danda, and the rows its tables must hold exactly.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "translations/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The empty braces expect no hook of the language's own, in contrast to hr-HR, which names the
// hooks it supplies. Giving hi-IN a distance or sentence hook therefore means changing this
// expectation along with the two tests that follow.
TEST(HiInHooks, AreTheBaseHooks) {
    expect_hooks("hi-IN", {});
}

// A row gives the host's number text, the unit key and the finished phrase. The number passes
// through untouched, so "0.5" keeps its point where hr-HR and hu-HU expect a comma. Singular and
// plural keys lead to the same word: "mile" and "miles" both give "मील".
TEST(HiInHooks, DistanceKeepsTheHostTextAndOneUnitWord) {
    // The yard word ends in ja plus a combining nukta, two code points (U+091C U+093C), and the
    // escapes make that visible. The single code point U+095B looks the same on screen but has
    // different bytes, so the comparison would fail.
    expect_distances("hi-IN", {
        {"0.5", "kilometers", "0.5 किलोमीटर"},
        {"1", "kilometer", "1 किलोमीटर"},
        {"0.5", "mile", "0.5 मील"},
        {"0.2", "miles", "0.2 मील"},
        {"10.5", "miles", "10.5 मील"},
        {"25", "yards", "25 ग\u091c\u093c"},
        {"150", "feet", "150 फीट"}});
}

// Input and expected output are equal in both rows. The two blanks after the comma stay two, which
// shows that the sentence hook does no tidying here, and the audio placeholder comes through
// whole.
TEST(HiInHooks, SentenceIsLeftAsTheFramesFillIt) {
    expect_rewrites("hi-IN", {
        {"100 मीटर बाद,  बाएँ मुड़ें।", "100 मीटर बाद,  बाएँ मुड़ें।"},
        {"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"}});
}

// Whole events in the ssml format unless the event sets another.
TEST(HiInSentences, AreSpokenExactly) {
    expect_events("hi-IN", {
        // A half mile is the mile phrase alone; three and a half miles open
        // with "साढ़े" (this far ahead the road is followed).
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "आधा मील बाद, बाएँ मु\u095cें।"},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 5600, "dist_unit": "MILES", "dist_to_unit_string": "3.5"}})",
         "सा\u095dे तीन मील तक स\u095cक पर चलते रहें।"},
        // The lane and the move: the clause's own "बढ़ें" follows the move.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT",
            "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200",
            "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Agra", "language_code": "en"}]}})",
         "200 मीटर बाद, बाईं ओर की दो लेनों का इस्तेमाल करें और बाईं ओर रहें ब\u095dें और Agra की ओर जाएँ।"},
        // A second maneuver that is not close: one blank where the empty
        // "immediately" stood.
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"},
            "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
         "200 मीटर बाद, बाएँ मु\u095cें, फिर दाएँ मु\u095cें।"},
        // A transcribed name: the name alone in tts01, the marks in ssml.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
            "next_street": [{"text": "Station Road", "language_code": "en"}],
            "next_street_phoneme_nt_sampa": "\"steI.S@n \"r@Ud", "next_street_phoneme_nt_sampa_lang": "en"}})",
         "300 मीटर बाद, दाएँ मु\u095cें और Station Road पर जाएँ।"},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "ssml"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
            "next_street": [{"text": "Station Road", "language_code": "en"}],
            "next_street_phoneme_nt_sampa": "steIS@n", "next_street_phoneme_nt_sampa_lang": "en"}})",
         "300 मीटर बाद, दाएँ मु\u095cें और <lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" "
         "ph=\"steIS@n\" orthmode=\"ignorepunct\">Station Road</phoneme></lang> पर जाएँ।"},
    });
}

// Every template but the speed warner's sound ends with the danda, right
// after its last word, and none holds a full stop at its end.
TEST(HiInTemplates, CloseWithTheDanda) {
    std::ifstream in(package_folder("hi-IN") / "translations/hi-IN/templates.json");
    // A file that is missing or empty makes parse throw, so the test fails here instead of passing
    // over an empty set of templates.
    const nlohmann::json templates = nlohmann::json::parse(in);
    // The danda is one character but three bytes in UTF-8, and size() counts bytes, so the
    // arithmetic below works with 3.
    const std::string danda = "।";
    for (const auto& [id, value] : templates.items()) {
        const std::string text = value.get<std::string>();
        // The speed warner's template is a sound placeholder with no words, so it is compared
        // whole and skips the danda checks.
        if (id == "nav.speedsignal") {
            EXPECT_EQ(text, "<AUDIO:speeding_beep22K.wav>");
            continue;
        }
        // This has to be an ASSERT: on a text shorter than the danda the unsigned subtractions
        // below would wrap round to huge positions. With a three-byte danda the text needs at
        // least five bytes. A failure leaves the whole test, so templates after the short one go
        // unchecked in that run.
        ASSERT_GT(text.size(), danda.size() + 1) << id;
        EXPECT_EQ(text.substr(text.size() - danda.size()), danda) << id;
        // Looks at the byte just before the danda. For "ab।", five bytes long, that is index 5 - 3
        // - 1 = 1, the "b". One byte is enough to spot a blank, because no multi-byte UTF-8
        // character contains the byte 0x20.
        EXPECT_NE(text[text.size() - danda.size() - 1], ' ') << id;
    }
}

// The rows whose texts are fixed, byte for byte.
TEST(HiInTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("hi-IN", {
        {"skin", "language", "Hindi"},
        {"skin", "language_id", "50"},
        {"skin", "language_loc", "हिंदी"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "hi-IN"},
        {"skin", "ngLangCode", "hii"},
        {"skin", "marc_code", "HII"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} पर {SIGNPOST} की ओर"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{SIGNPOST} की ओर {ROUTE} पर"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{SIGNPOST} की ओर {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} की ओर"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} पर"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} पर"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} की ओर"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} पर {SIGNPOST} की ओर"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} पर {SIGNPOST} की ओर"},
        {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} पर"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} पर"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} का इस्तेमाल करें"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} का इस्तेमाल करें और {MOVE} ब\u095dें"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "फीट"},
        {"variables", "nav.variable.UNIT.kilometer", "किलोमीटर"},
        {"variables", "nav.variable.UNIT.kilometers", "किलोमीटर"},
        {"variables", "nav.variable.UNIT.meters", "मीटर"},
        {"variables", "nav.variable.UNIT.mile", "मील"},
        {"variables", "nav.variable.UNIT.miles", "मील"},
        {"variables", "nav.variable.UNIT.yards", "गज\u093c"},
    });
    // Spelled with the single code point U+095D. A table entry that used the letter plus a nukta
    // would look alike and still fail the prefix check below.
    const std::string sadhe = "सा\u095dे";
    std::ifstream in(package_folder("hi-IN") / "translations/hi-IN/variables.json");
    const nlohmann::json variables = nlohmann::json::parse(in);
    // Starts at three because Hindi has words of its own for one and a half and two and a half;
    // "साढ़े" is used from three and a half upwards. The ids run from 3andhalfmiles to
    // 9andhalfmiles.
    for (int n = 3; n <= 9; ++n) {
        const std::string id = "nav.variable.DISTANCE." + std::to_string(n) + "andhalfmiles";
        // rfind with position 0 can match just at the start, so a result of 0 means the text
        // begins with the word and anything else is npos. The added blank makes sure the whole
        // word is matched and not a longer one. A missing id makes at() throw, which fails the
        // test too.
        EXPECT_EQ(variables.at(id).get<std::string>().rfind(sadhe + " ", 0), 0u) << id;
    }
}

}  // namespace
}  // namespace routespeak
