// es-ES: the hooks it shares with es-AR, its fixed rows and sentences.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "translations/spanish_mods.hpp"

namespace routespeak {
namespace {

// Checks that the package for Spain is wired to the Spanish distance and sentence functions, then
// pins its own wording. Because the hooks are compared as function pointers, their rules need no
// second table here; a change to either function reaches this package too. What differs from es-AR
// lies in the rows, and the closing events show those rows combined with the hooks and with the
// abbreviation rules for street names.
TEST(EsEsPackage, TakesTheSpanishHooks) {
    // Giving the package a copy or wrapper of either function would fail here even if it behaved
    // the same, since the addresses would differ. Designated initialisers must follow the order in
    // which the members are declared, distance before sentence.
    testing::expect_hooks("es-ES", {.distance = &spanish::get_distance_phrase,
                                    .sentence = &spanish::apply_language_specific_mods});
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kEsEsRows[] = {
    {"skin", "language", "Spanish"},
    {"skin", "language_id", "30"},
    {"skin", "language_loc", "Español"},
    {"skin", "LocalizedType", "síntesis de voz"},
    {"skin", "language_code", "es-ES"},
    {"skin", "marc_code", "SPA"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "en la {ROUTE} en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "hacia la {ROUTE} en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "en dirección a la {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "hacia la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "en {STREET} en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "hacia {STREET} en dirección a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "hacia {STREET}"},
    {"variables", "nav.variable.MOVE.turnleft", "gire a la izquierda"},
    {"variables", "nav.variable.MOVE.continuestraight", "continúe recto"},
    {"variables", "nav.variable.LANDMARK.stop", "en la señal de stop"},
    {"variables", "nav.variable.HIGHWAY.urban", "autopista de circunvalación"},
    {"variables", "nav.variable.SIDE.front", "delante suyo"},
    {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre en la rotonda."},
    {"templates", "nav.-.exitroundabout.-.-.makeuturn.-.-", "{TAKE_NTH_EXIT} en la rotonda y luego haga un cambio de sentido {IMMEDIATELY}."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "{TAKE_NTH_EXIT} en la rotonda y luego {NEXT_TURN_KEEP} {IMMEDIATELY}."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.direction", "{TAKE_NTH_EXIT} en la rotonda y luego {NEXT_TURN_KEEP} {IMMEDIATELY} {NEXT_DIRECTION}."},
};

// In the roundabout templates {IMMEDIATELY} comes after the move, and the conjunction stands
// before the fixed word "luego". So "y" fits whether or not the placeholder is filled, unlike in
// es-AR, where the placeholder directly follows the conjunction. The U-turn is also worded
// differently, as "un cambio de sentido". Keys and texts are matched exactly, so an accent lost in
// "continúe recto" counts as a failure.
TEST(EsEsPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("es-ES", kEsEsRows); }

// Most of these events carry a dist_to that disagrees with the text beside it: 1000 goes with
// "1.5" in one and with "300" in others. The sentences follow the text, giving "1,5 kilómetros"
// and "300 metros".
TEST(EsEsSentences, AreSpokenExactly) {
    // The language code of the name, not that of the package, picks the abbreviation rules: with
    // "es" the S of "Calle 5 S" becomes "Sur", with "fr" the St becomes "Saint". The code must
    // match as a whole, so "es-ES" selects no rules and the same street keeps its S. In the
    // two-step events, 40 metres to the second move puts "inmediatamente" at the end, while a
    // stopover 80 metres on gets none. The exit number 3 in extra_integer is spoken as "tercera".
    testing::expect_events("es-ES", {
        // Spanish names get the Spanish abbreviation rules, French names the French ones.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "next_street": [{"text": "Calle 5 S", "language_code": "es"}]}})",
            "En 1,5 kilómetros, gire a la izquierda hacia Calle 5 Sur."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "Rue St Denis", "language_code": "fr"}]}})",
            "En 300 metros, gire a la derecha hacia Rue Saint Denis."},
        // A name in another orthography, or none, stays as written.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "Calle 5 S", "language_code": "es-ES"}]}})",
            "En 300 metros, gire a la derecha hacia Calle 5 S."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
            "En 200 metros, gire a la izquierda y luego gire a la derecha inmediatamente."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 3, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
            "En 300 metros, tome la tercera salida en la rotonda y llegará a su punto intermedio."},
    });
}

}  // namespace
}  // namespace routespeak
