// vi-VN: the base distance phrase, the decimal comma after "Sau", the route
// prefix "QL." spelled out after "vào", and the rows its tables must hold
// exactly.
#include <gtest/gtest.h>

#include "translations/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The distance hook is expected to give the host's number text, one blank and the unit word. The
// decimal point stays here ("1.5 kilômét"), because the comma is put in by the sentence hook,
// which sees the number only once it stands after "Sau".
TEST(ViVnHooks, DistanceIsTheBasePhrase) {
    // Only the sentence member is named as the package's own hook; the members left out of the
    // designated initializer keep their defaults.
    expect_hooks("vi-VN", {.sentence = own});
    // "0.5" with "mile" gives "0.5 dặm" at this level, although the whole event further down
    // speaks "nửa dặm" for half a mile. A change to the half phrase therefore belongs to the event
    // test and not to these rows.
    expect_distances("vi-VN", {
        {"1.5", "kilometers", "1.5 kilômét"},
        {"1", "kilometer", "1 kilômét"},
        {"500", "meters", "500 mét"},
        {"0.5", "mile", "0.5 dặm"},
        {"300", "feet", "300 foot"},
        {"200", "yards", "200 thước Anh"}});
}

// The rows that stay unchanged mark the limits of the first rule: a capital "Sau", a single blank
// before the number and something after it. "Sau  1.5 kilômét" fails on the second blank and "Sau
// 1.5" on the missing rest. What follows the number is kept as it is, so the tab in "Sau
// 2.25\tdặm" survives.
TEST(ViVnHooks, SentenceRulesRunInTheirOrder) {
    // The second rule puts "quốc lộ" and a blank in place of the prefix. "QL. 1A" thus ends up
    // with two blanks, its own and the new one, and tabs around "vào" come out as blanks. Only the
    // last place that qualifies changes: in "rẽ vào QL.1A rồi vào QL." the final prefix has only
    // the end of the sentence behind it, so the earlier one is taken. The "vào QL." inside an
    // AUDIO placeholder does not take the place of the one before it.
    expect_rewrites("vi-VN", {
        // 1. The decimal comma after "Sau", at every place.
        {"Sau 1.5 kilômét, rẽ trái.", "Sau 1,5 kilômét, rẽ trái."},
        {"rẽ trái. Sau 2.25\tdặm, Sau 0.5 dặm", "rẽ trái. Sau 2,25\tdặm, Sau 0,5 dặm"},
        {"Sau 500 mét, rẽ trái.", "Sau 500 mét, rẽ trái."},
        {"sau 1.5 kilômét", "sau 1.5 kilômét"},
        {"Sau  1.5 kilômét", "Sau  1.5 kilômét"},
        {"Sau 1.5", "Sau 1.5"},
        // 2. The last "vào QL." with text on both sides.
        {"đi vào QL.1A.", "đi vào quốc lộ 1A."},
        {"đi vào QL. 1A.", "đi vào quốc lộ  1A."},
        {"đi\tvào\tQL.1A.", "đi vào quốc lộ 1A."},
        {"rẽ vào QL.1A, sau đó vào QL.5.", "rẽ vào QL.1A, sau đó vào quốc lộ 5."},
        {"rẽ vào QL.1A rồi vào QL.", "rẽ vào quốc lộ 1A rồi vào QL."},
        {"đi trên QL.1A.", "đi trên QL.1A."},
        {"vào QL.1A.", "vào QL.1A."},
        {"đi vào QL.", "đi vào QL."},
        {"đi vàoQL.1A.", "đi vàoQL.1A."},
        // Both rules in one sentence.
        {"Sau 1.5 kilômét, rẽ phải vào QL.1A.", "Sau 1,5 kilômét, rẽ phải vào quốc lộ 1A."},
        // A name under phoneme marks, and placeholders, are never rewritten;
        // the rule still sees the whole sentence around them.
        {"rẽ vào <BEGIN_LANGUAGE:ENG><BEGIN_PHONEME:kwok>QL.1A<END_PHONEME><END_LANGUAGE>.",
         "rẽ vào <BEGIN_LANGUAGE:ENG><BEGIN_PHONEME:kwok>QL.1A<END_PHONEME><END_LANGUAGE>."},
        {"rẽ <BEGIN_PHONEME:x>a vào QL.1A<END_PHONEME> b", "rẽ <BEGIN_PHONEME:x>a vào QL.1A<END_PHONEME> b"},
        {"rẽ vào QL.1A <PAUSE:30> vào <AUDIO:vào QL.x.wav>",
         "rẽ vào quốc lộ 1A <PAUSE:30> vào <AUDIO:vào QL.x.wav>"},
        {"<AUDIO:Sau 1.5 a.wav> Sau 1.5 dặm", "<AUDIO:Sau 1.5 a.wav> Sau 1,5 dặm"}});
}

// Whole events in the ssml format unless the event sets another.
TEST(ViVnSentences, AreSpokenExactly) {
    // These events show the hooks working together. The spoken number comes from
    // dist_to_unit_string and not from dist_to: 300 with "1.25" is spoken as "1,25 dặm". The comma
    // appears because the sentence opens with "Sau" before the distance. "QL. 1A" ends here with
    // one blank after "lộ", although the sentence hook alone leaves two. "0.5" miles becomes "nửa
    // dặm", so the comma rule finds no number there.
    expect_events("vi-VN", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "raw"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
            "next_route": [{"text": "QL.1A", "language_code": "vi"}],
            "next_route_phoneme_nt_sampa": "kwok lo", "next_route_phoneme_nt_sampa_lang": "en"}})",
         "Sau 1,5 kilômét, rẽ phải để đi vào quốc lộ 1A."},
        // The ssml form writes the transcribed route under phoneme marks: it
        // keeps its prefix.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "ssml"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
            "next_route": [{"text": "QL.1A", "language_code": "vi"}],
            "next_route_phoneme_nt_sampa": "kwok lo", "next_route_phoneme_nt_sampa_lang": "en"}})",
         "Sau 1,5 kilômét, rẽ phải để đi vào <lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"kwok lo\" "
         "orthmode=\"ignorepunct\">QL.1A</phoneme></lang>."},
        // tts01 has no voice for this package: the name as written.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "1.25",
            "next_route": [{"text": "QL. 1A", "language_code": "vi"}],
            "next_route_phoneme_nt_sampa": "kwok lo", "next_route_phoneme_nt_sampa_lang": "en"}})",
         "Sau 1,25 dặm, rẽ phải để đi vào quốc lộ 1A."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Sau nửa dặm, rẽ trái."},
    });
}

// The rows whose texts are fixed, byte for byte (in NFC).
TEST(ViVnTables, HoldTheFixedRowsExactly) {
    // A letter such as "ế" can be stored composed or decomposed and look the same, but only the
    // composed bytes match. The "vào" in the ontothe rows also feeds the sentence hook: "vào
    // {ROUTE}" with "QL.1A" becomes "vào quốc lộ 1A" once text stands before it. The rows with
    // "trên" or "theo hướng" before the route lack that word, so a route placed by them keeps its
    // "QL.".
    expect_fixed_texts("vi-VN", {
        {"skin", "language", "Vietnamese"},
        {"skin", "language_id", "57"},
        {"skin", "language_loc", "Tiếng Việt"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "vi-VN"},
        {"skin", "ngLangCode", "vie"},
        {"skin", "marc_code", "VIE"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "trên {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "vào {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "trên {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "vào {STREET}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "trên {ROUTE} theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "vào {ROUTE} theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "theo hướng {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "trên {STREET} theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "vào {STREET} theo hướng {SIGNPOST}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "sử dụng {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "sử dụng {LANE} và {MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "foot"},
        {"variables", "nav.variable.UNIT.kilometer", "kilômét"},
        {"variables", "nav.variable.UNIT.kilometers", "kilômét"},
        {"variables", "nav.variable.UNIT.meters", "mét"},
        {"variables", "nav.variable.UNIT.mile", "dặm"},
        {"variables", "nav.variable.UNIT.miles", "dặm"},
        {"variables", "nav.variable.UNIT.yards", "thước Anh"},
    });
}

}  // namespace
}  // namespace routespeak
