// th-TH: the base hooks, distances and names as the engine fills them,
// sentences without blanks between words and without a final mark, and the
// rows its tables must hold exactly.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "translations/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Checks the Thai package at three depths: the hooks and the distance text alone, whole sentences
// built from host events, and the stored rows the sentences are made from. The sentence tests send
// JSON events through the engine and compare what it speaks, while the template test reads the
// JSON file directly and so sees the rows before any filling. The tests share no state; the one
// that drives a package by hand loads its own.
TEST(ThThHooks, AreTheBaseHooks) {
    // The empty braces name no hook as the package's own, in contrast to a language that lists its
    // distance or sentence hook here. A hook added for Thai has to be entered in these braces.
    expect_hooks("th-TH", {});
    // A row holds the number, the unit id and the text expected for the pair. The number passes
    // through unchanged, so "1.5" keeps its point, and one blank parts it from the unit word. Thai
    // has one word for singular and plural, so "1" with kilometer and "1.5" with kilometers both
    // end in กิโลเมตร.
    expect_distances("th-TH", {
        {"500", "meters", "500 เมตร"},
        {"1.5", "kilometers", "1.5 กิโลเมตร"},
        {"1", "kilometer", "1 กิโลเมตร"},
        {"2", "miles", "2 ไมล์"},
        {"10.5", "miles", "10.5 ไมล์"},
        {"25", "yards", "25 หลา"},
        {"150", "feet", "150 ฟุต"}});
}

// Whole events in the ssml format unless the event sets another.
TEST(ThThSentences, AreSpokenExactly) {
    // The figure spoken comes from dist_to_unit_string and not from dist_to: 800 with "0.5" miles
    // is spoken as the half mile phrase, and 400 with "0.25" as the quarter mile phrase. Other
    // figures follow อีก without a blank, as in "อีก300 เมตร". The two street name events differ
    // in output format and in the language of the phonetic form, yet must give the same sentence.
    // In the pair only the first distance, 200, is spoken; the 900 of the second maneuver is not.
    expect_events("th-TH", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "อีกครึ่งไมล์ เลี้ยวซ้าย"},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 400, "dist_unit": "MILES", "dist_to_unit_string": "0.25"}})",
         "อีกเศษหนึ่งส่วนสี่ไมล์ เลี้ยวซ้าย"},
        // A name with a phonetic form enters from its written form in every
        // format, each "/" a pause.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "ssml"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
            "next_street": [{"text": "ถนนสุขุมวิท", "language_code": "th"}],
            "next_street_phoneme_nt_sampa": "sukhumwit", "next_street_phoneme_nt_sampa_lang": "th"}})",
         "อีก300 เมตร เลี้ยวขวาไปยังถนนสุขุมวิท"},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
            "next_street": [{"text": "ถนนสุขุมวิท", "language_code": "th"}],
            "next_street_phoneme_nt_sampa": "sukhumwit", "next_street_phoneme_nt_sampa_lang": "en"}})",
         "อีก300 เมตร เลี้ยวขวาไปยังถนนสุขุมวิท"},
        // A pair: one blank before the word for then, no blank where the
        // empty "immediately" stood.
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"},
            "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
         "อีก200 เมตร เลี้ยวซ้าย จากนั้นเลี้ยวขวา"},
    });
}

// Drives the package step by step instead of using the event helper, because the checks ask what
// the sentence contains and leave its full wording and the form of the pause open.
TEST(ThThSentences, SlashInANameIsAPause) {
    VoicePackage package = load_package("th-TH");
    // The event has to be written into the package's input before get_text_output() runs, since
    // that call builds the sentences from the input. Its result is read from result_list()
    // afterwards.
    apply_event(package.input(), nlohmann::json::parse(R"({"trigger": "DISTANCE", "maneuver_count": 1,
        "voice_settings": {"tts_output_format": "raw"},
        "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
        "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
        "signpost_direction": [{"text": "บางนา/ชลบุรี", "language_code": "th"}],
        "signpost_direction_phoneme_nt_sampa": "bangna", "signpost_direction_phoneme_nt_sampa_lang": "th"}})"));
    package.get_text_output();
    // This must be an ASSERT: it leaves the test when the list is empty, and the [0] below would
    // otherwise read past the end. It also holds that one maneuver gives one sentence.
    ASSERT_EQ(package.result_list().size(), 1u);
    const std::string sentence = package.result_list()[0];
    // The signpost carries the phonetic form "bangna" as well as its Thai text. The written form
    // has to win in the raw format too, so no trace of the phonetic one may remain.
    EXPECT_EQ(sentence.find("bangna"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("บางนา"), std::string::npos) << sentence;
    // The search covers the whole sentence, so the slash may not survive anywhere, neither between
    // the two place names nor in markup around them.
    EXPECT_EQ(sentence.find("/"), std::string::npos) << sentence;
}

// No template ends with a full stop or a blank; the speed warner's row is
// its sound alone.
TEST(ThThTemplates, EndWithTheLastWord) {
    // If the file can't be opened, the parse below gets no input and throws, so a wrong path fails
    // the test instead of passing with no rows.
    std::ifstream in(package_folder("th-TH") / "translations/th-TH/templates.json");
    const nlohmann::json templates = nlohmann::json::parse(in);
    for (const auto& [id, value] : templates.items()) {
        // get throws when a value is not a string, so the table has to stay a flat map from id to
        // text.
        const std::string text = value.get<std::string>();
        // back() is undefined on an empty string, so an empty template ends the test here. The two
        // checks below are EXPECTs and let the loop go on to report further bad rows, each with
        // its id.
        ASSERT_FALSE(text.empty()) << id;
        // back() gives one byte, not one letter. That is enough here: the last byte of a Thai
        // letter in UTF-8 is 0x80 or above and can't be mistaken for an ASCII point or blank.
        EXPECT_NE(text.back(), '.') << id;
        EXPECT_NE(text.back(), ' ') << id;
    }
    // at() throws if the row is missing, so its absence fails the test as well. The text ends in
    // ">" and therefore also meets the rule of the loop above.
    EXPECT_EQ(templates.at("nav.speedsignal"), "<AUDIO:speeding_beep22K.wav>");
}

// The rows whose texts are fixed, byte for byte.
TEST(ThThTables, HoldTheFixedRowsExactly) {
    // The comparison covers case and blanks: marc_code is "THA" while ngLangCode is "tha", and
    // บน{ROUTE} has no blank before the placeholder while ไปทาง is set off by one after a route or
    // street. The half mile and quarter mile rows are the phrases heard in the sentence tests
    // above, so a change to either row has to be made in both places.
    expect_fixed_texts("th-TH", {
        {"skin", "language", "Thai"},
        {"skin", "language_id", "41"},
        {"skin", "language_loc", "ไทย"},
        {"skin", "LocalizedType", "ประกาศชื่อถนน"},
        {"skin", "language_code", "th-TH"},
        {"skin", "ngLangCode", "tha"},
        {"skin", "marc_code", "THA"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "บน{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "ไปยัง{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "บน{STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "ไปยัง{STREET}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "บน{ROUTE} ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "ไปยัง{ROUTE} ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "ไปทาง{ROUTE} {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "บน{STREET} ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "ไปยัง{STREET} ไปทาง{SIGNPOST}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "ใช้{LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "ใช้{LANE}และ{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "ฟุต"},
        {"variables", "nav.variable.UNIT.kilometer", "กิโลเมตร"},
        {"variables", "nav.variable.UNIT.kilometers", "กิโลเมตร"},
        {"variables", "nav.variable.UNIT.meters", "เมตร"},
        {"variables", "nav.variable.UNIT.mile", "ไมล์"},
        {"variables", "nav.variable.UNIT.miles", "ไมล์"},
        {"variables", "nav.variable.UNIT.yards", "หลา"},
        {"variables", "nav.variable.DISTANCE.halfmile", "ครึ่งไมล์"},
        {"variables", "nav.variable.DISTANCE.quartermile", "เศษหนึ่งส่วนสี่ไมล์"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "เศษสามส่วนสี่ไมล์"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "สองไมล์ครึ่ง"},
    });
}

}  // namespace
}  // namespace routespeak
