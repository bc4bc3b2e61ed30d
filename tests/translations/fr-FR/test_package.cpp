// fr-FR: the sentence hook it shares with fr-CA, its fixed rows and sentences.
#include <string>

#include <gtest/gtest.h>

#include "translations/french_mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

TEST(FrFrPackage, TakesTheFrenchHooks) {
    testing::expect_hooks("fr-FR", {.sentence = &french::apply_language_specific_mods});
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kFrFrRows[] = {
    {"skin", "language", "French"},
    {"skin", "language_id", "32"},
    {"skin", "language_loc", "français"},
    {"skin", "LocalizedType", "synthèse de discours"},
    {"skin", "language_code", "fr-FR"},
    {"skin", "ngLangCode", "fra"},
    {"skin", "marc_code", "FRE"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "prendre {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "prendre {LANE} et {MOVE}"},
    {"variables", "nav.variable.UNIT.yards", "yards"},
    {"variables", "nav.variable.UNIT.mile", "mile"},
    {"variables", "nav.variable.UNIT.miles", "miles"},
    {"variables", "nav.variable.DISTANCE.quartermile", "un quart de mile"},
    {"variables", "nav.variable.DISTANCE.halfmile", "un demi-mile"},
    {"variables", "nav.variable.DISTANCE.threequartersmile", "trois quarts de mile"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "un mile et demi"},
    {"variables", "nav.variable.GOAL.waypoint", "point d'étape"},
    {"variables", "nav.variable.HIGHWAY.urban", "la voie express"},
    {"variables", "nav.variable.LANDMARK.light", "au feu tricolore"},
    {"variables", "nav.variable.LANDMARK.nextlight", "au prochain feu tricolore"},
    {"templates", "nav.-.exitroundabout.-.-.arrive.-.goal", "{TAKE_NTH_EXIT} au rond-point et vous atteindrez votre {NEXT_GOAL}."},
};

TEST(FrFrPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("fr-FR", kFrFrRows); }

TEST(FrFrSentences, AreSpokenExactly) {
    testing::expect_events("fr-FR", {
        // French names get the French abbreviation rules.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "Av. Ste Anne", "language_code": "fr"}]}})",
            "Après 300 mètres, tournez à droite sur Av. Sainte Anne."},
        // A U-turn that is not close: one blank between "faites" and "demi-tour".
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "UTURN", "street_road_class": "STREET", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
            "Après 300 mètres, prenez la deuxième sortie au rond-point puis faites demi-tour."},
    });
}

}  // namespace
}  // namespace routespeak
