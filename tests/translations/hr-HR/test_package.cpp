// hr-HR hooks: the decimal comma, the waypoint after "na", the keep-lane
// rewrite and the keep verb's "se".
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// Several of these rows are tied to the sentence hook. The goal word is stored as "međutočka", and
// the rewrite test feeds it after "na" and expects "do međutočke". The three keep moves are stored
// with "držite se" in front, the same wording the keep-lane and word-order rewrites are tested
// with. Rewording one of these rows without adapting the hook would leave its sentences
// unrepaired. "odredište" needs no such change: "na odredište" stays as it is.
constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Croatian"},
    {"skin", "language_id", "54"},
    {"skin", "language_loc", "Hrvatski"},
    {"skin", "LocalizedType", "sinteza govora"},
    {"skin", "language_code", "hr-HR"},
    {"skin", "ngLangCode", "cro"},
    {"skin", "marc_code", "CRO"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "prema {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "u {STREET} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "u {STREET} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "u {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "u {STREET}"},
    {"variables", "nav.variable.GOAL.waypoint", "međutočka"},
    {"variables", "nav.variable.GOAL.destination", "odredište"},
    {"variables", "nav.variable.MOVE.keepleft", "držite se lijeve trake"},
    {"variables", "nav.variable.MOVE.keepmiddle", "držite se sredne trake"},
    {"variables", "nav.variable.MOVE.keepright", "držite se desne trake"},
    {"variables", "nav.variable.immediately", "odmah"},
    {"variables", "nav.variable.UNIT.yards", "jard"},
};

TEST(HrHrRows, HoldTheirBytes) { testing::expect_fixed_texts("hr-HR", kFixedTexts); }

// own marks a hook that the package supplies itself. The names must follow the order in which the
// fields are declared, as C++20 designated initializers require, and a hook added to the package
// has to be named here as well.
TEST(HrHrHooks, AreRegistered) {
    testing::expect_hooks("hr-HR", {.distance = testing::own, .sentence = testing::own});
}

// The unit word is chosen by the unit key and not by the number: "0.5" with "mile" gives "milje",
// while "10.5" with "miles" gives "milja".
TEST(HrHrDistance, HasTheDecimalComma) {
    // The last four rows mark the limits of the comma rule. Digits after the point are kept as
    // sent, so "2.50" becomes "2,50". Just the first point is turned, which makes "1.2.3" into
    // "1,2.3", and a point with no digit before it stays, as in ".5". An unknown unit such as
    // "furlongs" leaves the number alone, with no blank after it, though its comma is still set.
    testing::expect_distances("hr-HR", {
        {"0.5", "kilometers", "0,5 kilometara"}, {"1.5", "kilometers", "1,5 kilometara"},
        {"25", "meters", "25 metara"}, {"0.5", "mile", "0,5 milje"},
        {"1", "kilometer", "1 kilometra"}, {"300", "feet", "300 stopa"},
        {"10.5", "miles", "10,5 milja"}, {"200", "yards", "200 jard"},
        {"2.50", "kilometers", "2,50 kilometara"}, {"1.2.3", "meters", "1,2.3 metara"},
        {".5", "meters", ".5 metara"}, {"0.5", "furlongs", "0,5"},
    });
}

// Three repairs meet here, and their precedence matters. "Sada držite se desne trake i onda držite
// se" becomes "Sada budite u desnoj traci i onda držite se", which avoids saying the keep verb
// twice. If the word order were mended first, the start would already read "Sada se držite" and
// the keep-lane wording would no longer be there to match. Where the keep-lane form does not
// apply, because "odmah" stands before the second verb or the second move is a turn, "Sada držite
// se" becomes "Sada se držite" instead.
TEST(HrHrSentence, IsRewritten) {
    // Blanks count. The keep-lane rows accept one or two blanks after "onda" and hand them back
    // unchanged, and "pa  držite se" with two blanks is left alone. The place of "se" depends on
    // the word before "odmah": "onda odmah držite se" gives "onda se odmah držite", but "pa odmah
    // držite se" gives "pa odmah se držite". A lane instruction between "Sada" and the verb blocks
    // the rewrite. Text inside a phoneme span stays as written, both the parameter and the spoken
    // name, and a placeholder in the lane's position prevents the keep-lane match while "Sada"
    // still gets its word order.
    testing::expect_rewrites("hr-HR", {
        // Goal agreement
        {"stići ćete na međutočka.", "stići ćete do međutočke."},
        {"stići ćete na odredište.", "stići ćete na odredište."},
        {"Stigli ste na međutočka. Zatim stižete na međutočka.",
            "Stigli ste do međutočke. Zatim stižete do međutočke."},
        // Keep lane
        {"Sada držite se desne trake i onda  držite se desne trake.",
            "Sada budite u desnoj traci i onda  držite se desne trake."},
        {"Sada držite se desne trake i onda držite se desne trake.",
            "Sada budite u desnoj traci i onda držite se desne trake."},
        {"Sada držite se sredne trake i onda  držite se lijeve trake.",
            "Sada budite u srednjoj traci i onda  držite se lijeve trake."},
        {"Skrenite desno. Sada držite se desne trake i onda  držite se lijeve trake.",
            "Skrenite desno. Sada budite u desnoj traci i onda  držite se lijeve trake."},
        // Only the first span is rewritten; the later one keeps its words and
        // has its "Sada" word order mended.
        {"Sada držite se desne trake i onda držite se desne trake. "
            "Sada držite se lijeve trake i onda držite se desne trake.",
            "Sada budite u desnoj traci i onda držite se desne trake. "
            "Sada se držite lijeve trake i onda držite se desne trake."},
        {"Sada držite se sredne trake i onda odmah držite se lijeve trake.",
            "Sada se držite sredne trake i onda se odmah držite lijeve trake."},
        {"Sada koristite desnu traku i držite se desne trake i onda  držite se desne trake.",
            "Sada koristite desnu traku i držite se desne trake i onda  držite se desne trake."},
        // Word order
        {"Sada držite se lijeve trake i onda skrenite lijevo.",
            "Sada se držite lijeve trake i onda skrenite lijevo."},
        {"Sada skrenite desno i onda odmah držite se desne trake.",
            "Sada skrenite desno i onda se odmah držite desne trake."},
        {"pa odmah držite se desne trake.", "pa odmah se držite desne trake."},
        {"pa  držite se desne trake.", "pa  držite se desne trake."},
        {"Nakon 300 metara držite se lijeve trake.", "Nakon 300 metara držite se lijeve trake."},
        // Protected
        {"u <BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:na međutočka>na međutočka<END_PHONEME>"
            "<END_LANGUAGE>",
            "u <BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:na međutočka>na međutočka<END_PHONEME>"
            "<END_LANGUAGE>"},
        {"Sada držite se <PAUSE:30> trake i onda držite se",
            "Sada se držite <PAUSE:30> trake i onda držite se"},
    });
}

// hr-HR sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(HrHrSentences, AreSpokenExactly) {
    // These run the tables and the hooks together, so a failure here with the tests above passing
    // points to the frames or to how the parts are joined. The first two events differ just in the
    // second maneuver's distance: at 400 metres it follows plain "pa", at 40 metres "odmah" is
    // added and the hook moves "se" behind it. The frames join with "pa" and not "i onda", so the
    // keep-lane form does not appear. The roundabout's extra_integer of 2 is spoken as the second
    // exit, "drugom izlazu". The waypoint event shows the goal repair in a real sentence, "stižete
    // do međutočke".
    testing::expect_events("hr-HR", {
        // Keep lane
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
            "Sada se držite desne trake pa držite se lijeve trake."},
        // Keep pair immediately
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
            "Sada se držite desne trake pa odmah se držite lijeve trake."},
        // Roundabout then keep
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "extra_integer": 2}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_RIGHT"}})",
            "Nakon 300 metara na kružnom toku izađite na drugom izlazu pa odmah se držite desne trake."},
        // Decimal comma
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "hr"}]}})",
            "Nakon 1,5 kilometara, skrenite lijevo i nastavite u Ilica."},
        // Phonetic name in tts01
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "sr"}], "next_street_phoneme_nt_sampa": "i.li.tsa", "next_street_phoneme_nt_sampa_lang": "sr"}, "voice_settings": {"tts_output_format": "tts01"}})",
            "Nakon 300 metara, skrenite lijevo i nastavite u Ilica."},
        // Phonetic name in ssml
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "sr"}], "next_street_phoneme_nt_sampa": "i.li.tsa", "next_street_phoneme_nt_sampa_lang": "sr"}, "voice_settings": {"tts_output_format": "ssml"}})",
            "Nakon 300 metara, skrenite lijevo i nastavite u <lang xml:lang=\"SRP\"><phoneme alphabet=\"nts\" ph=\"i.li.tsa\" orthmode=\"ignorepunct\">Ilica</phoneme></lang>."},
        // Arrival on the side
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
            "Stigli ste na odredište. Nalazi se s desne strane."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "Nakon 200 metara stižete do međutočke s lijeve strane."},
    });
}

}  // namespace
}  // namespace routespeak
