// he-IL hooks: the unit word before the number one, the distance text as
// received otherwise; the verb and the pronoun of the waypoint made feminine.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Hebrew"},
    {"skin", "language_id", "55"},
    {"skin", "language_loc", "עברית"},
    {"skin", "LocalizedType", "סינתזת דיבור"},
    {"skin", "language_code", "he-IL"},
    {"skin", "ngLangCode", "he"},
    {"skin", "marc_code", "HEB"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "על כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "אל כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "על {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "אל {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "כביש {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "לכיוון {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "על {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "אל {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "על {STREET} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "אל {STREET} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "סע ב-{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "סע ב-{LANE} ו-{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.GOAL.destination", "היעד"},
    {"variables", "nav.variable.GOAL.waypoint", "נקודת הציון"},
    {"variables", "nav.variable.UNIT.feet", "רגל"},
    {"variables", "nav.variable.UNIT.kilometer", "קילומטר"},
    {"variables", "nav.variable.UNIT.kilometers", "קילומטרים"},
    {"variables", "nav.variable.UNIT.meters", "מטרים"},
    {"variables", "nav.variable.UNIT.mile", "מייל"},
    {"variables", "nav.variable.UNIT.miles", "מיילים"},
    {"variables", "nav.variable.UNIT.yards", "יארדים"},
    {"variables", "nav.variable.DISTANCE.halfmile", "חצי מייל"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "מייל וחצי"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "שניים וחצי מייל"},
};

TEST(HeIlRows, HoldTheirBytes) { testing::expect_fixed_texts("he-IL", kFixedTexts); }

TEST(HeIlHooks, AreRegistered) {
    testing::expect_hooks("he-IL", {.distance = testing::own, .sentence = testing::own});
}

TEST(HeIlDistance, PutsTheUnitFirstForOne) {
    testing::expect_distances("he-IL", {
        // The parts cases
        {"1", "kilometer", "קילומטר 1"},
        {"1", "kilometers", "קילומטרים 1"},
        {"1", "meters", "מטרים 1"},
        {"1", "feet", "רגל 1"},
        {"1", "yards", "יארדים 1"},
        {"1", "mile", "מייל 1"},
        {"1", "miles", "מיילים 1"},
        {"2", "kilometers", "2 קילומטרים"},
        {"25", "meters", "25 מטרים"},
        {"101", "kilometers", "101 קילומטרים"},
        {"0.5", "kilometers", "0.5 קילומטרים"},
        {"0.5", "mile", "0.5 מייל"},
        // As received
        {"1.0", "kilometers", "קילומטרים 1.0"},
        {"01", "meters", "מטרים 01"},
        {"10", "kilometer", "10 קילומטר"},
        {"1.5", "miles", "1.5 מיילים"},
        {"abc", "meters", "abc מטרים"},
        {"1,0", "meters", "1,0 מטרים"},
        {"1", "furlongs", "1"},
        {"2", "furlongs", "2"},
    });
}

TEST(HeIlSentence, AgreesWithTheGoal) {
    testing::expect_rewrites("he-IL", {
        // The parts cases
        {"נקודת הציון יהיה משמאלך.", "נקודת הציון תהיה משמאלך."},
        {"הגעת אל נקודת הציון. הוא מימינך.", "הגעת אל נקודת הציון. היא מימינך."},
        {"היעד יהיה משמאלך.", "היעד יהיה משמאלך."},
        {"הגעת אל היעד. הוא מימינך.", "הגעת אל היעד. הוא מימינך."},
        // More sentences
        {"נקודת הציון יהיה משמאלך. נקודת הציון יהיה משמאלך.", "נקודת הציון תהיה משמאלך. נקודת הציון תהיה משמאלך."},
        {"בעוד 200 מטרים נקודת הציון יהיה משמאלך.", "בעוד 200 מטרים נקודת הציון תהיה משמאלך."},
        {"הגעת אל נקודת הציון. הוא מימינך. ואז נקודת הציון יהיה משמאלך.", "הגעת אל נקודת הציון. היא מימינך. ואז נקודת הציון תהיה משמאלך."},
        {"הגעת אל נקודת הציון. הוא", "הגעת אל נקודת הציון. הוא"},
        {"הגעת אל נקודת הציון.  הוא מימינך.", "הגעת אל נקודת הציון.  הוא מימינך."},
        {"נקודת הציון  יהיה משמאלך.", "נקודת הציון  יהיה משמאלך."},
        {"<AUDIO:נקודת הציון יהיה משמאלך..wav> נקודת הציון יהיה משמאלך.", "<AUDIO:נקודת הציון יהיה משמאלך..wav> נקודת הציון תהיה משמאלך."},
        {"אל <BEGIN_PHONEME:x>נקודת הציון יהיה משמאלך.<END_PHONEME>.", "אל <BEGIN_PHONEME:x>נקודת הציון יהיה משמאלך.<END_PHONEME>."},
        {"הגעת אל נקודת הציון. הוא <PAUSE:30>מימינך.", "הגעת אל נקודת הציון. היא <PAUSE:30>מימינך."},
    });
}

// he-IL sentences end to end: the unit word first for one, the feminine verb and pronoun of
// the waypoint, the ASCII comma removed after a route without a signpost.
TEST(HeIlSentences, AreSpokenExactly) {
    testing::expect_events("he-IL", {
        // Destination on the right
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "END", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
            "הגעת אל היעד. הוא מימינך."},
        // Two and ahalf miles
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
            "המשך בדרך לאורך שניים וחצי מייל."},
        // Phonetic name in tts01
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
            "בעוד 250 מטרים, פנה קלות ימינה והמשך אל Rue de Rivoli."},
    });
}

}  // namespace
}  // namespace routespeak
