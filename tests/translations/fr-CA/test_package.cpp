// fr-CA: the decimal comma after "Après", its fixed rows and sentences.
#include <string>

#include <gtest/gtest.h>

#include "translations/french_mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

TEST(FrenchDecimalComma, FollowsAprès) {
    testing::expect_rewrites("fr-CA", {
        {"Après 0.5 kilomètres, tournez à gauche.", "Après 0,5 kilomètres, tournez à gauche."},
        {"Après 2.3 milles", "Après 2,3 milles"},
        {"Après 0.5\tmille", "Après 0,5\tmille"},
        {"Après 0.5 km puis Après 1.5 km", "Après 0,5 km puis Après 1,5 km"},
        // The word need not start a word of its own.
        {"xAprès 0.5 km", "xAprès 0,5 km"},
        // One digit on each side of the point, one white-space character each side.
        {"Après 12.5 kilomètres", "Après 12.5 kilomètres"},
        {"Après 0.25 kilomètres", "Après 0.25 kilomètres"},
        {"Après  0.5 kilomètres", "Après  0.5 kilomètres"},
        {"Après 0.5  kilomètres", "Après 0,5  kilomètres"},
        {"Après 0.5.", "Après 0.5."},
        {"Après\u00a00.5 km", "Après\u00a00.5 km"},
        {"après 0.5 km", "après 0.5 km"},
        {"APRÈS 0.5 km", "APRÈS 0.5 km"},
        {"Après 500 mètres", "Après 500 mètres"},
        {"Suivez la route sur 4.5 kilomètres.", "Suivez la route sur 4.5 kilomètres."},
        // Placeholders, their parameters and phoneme spans are never edited.
        {"<BEGIN_PHONEME:Après 0.5 x>Après 0.5 Rue<END_PHONEME> Après 0.5 km",
            "<BEGIN_PHONEME:Après 0.5 x>Après 0.5 Rue<END_PHONEME> Après 0,5 km"},
    });
}

TEST(FrCaPackage, KeepsTheBaseDistanceHook) {
    testing::expect_hooks("fr-CA", {.sentence = &french::apply_language_specific_mods});
    auto package = testing::load_package("fr-CA");
    EXPECT_EQ(package.distance_phrase("0.5", "nav.variable.UNIT.kilometers"), "0.5 kilomètres");
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kFrCaRows[] = {
    {"skin", "language", "French (Canada)"},
    {"skin", "language_id", "11"},
    {"skin", "language_loc", "Français (Canada)"},
    {"skin", "LocalizedType", "synthèse vocale"},
    {"skin", "language_code", "fr-CA"},
    {"skin", "ngLangCode", "fre"},
    {"skin", "marc_code", "051"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "utilisez {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "utilisez {LANE} puis {MOVE}"},
    {"variables", "nav.variable.UNIT.yards", "verges"},
    {"variables", "nav.variable.UNIT.mile", "mille"},
    {"variables", "nav.variable.UNIT.miles", "milles"},
    {"variables", "nav.variable.DISTANCE.quartermile", "un quart de mille"},
    {"variables", "nav.variable.DISTANCE.halfmile", "un demi-mille"},
    {"variables", "nav.variable.DISTANCE.threequartersmile", "trois quarts de mille"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "un mille et demie"},
    {"variables", "nav.variable.GOAL.waypoint", "étape"},
    {"variables", "nav.variable.HIGHWAY.urban", "l'autoroute"},
    {"variables", "nav.variable.LANDMARK.light", "au feu de circulation"},
    {"variables", "nav.variable.LANDMARK.nextlight", "au prochain feu de circulation"},
    {"templates", "nav.-.exitroundabout.-.-.arrive.-.goal", "{TAKE_NTH_EXIT} au rond-point. Vous arriverez ensuite à votre {NEXT_GOAL}."},
};

TEST(FrCaPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("fr-CA", kFrCaRows); }

TEST(FrCaSentences, AreSpokenExactly) {
    testing::expect_events("fr-CA", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.3"}})",
            "Après 2,3 milles, tournez à gauche."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "12.5"}})",
            "Après 12.5 kilomètres, tournez à gauche."},
        // Mile phrases hold no digit; a fraction of the singular mile is none.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILE", "dist_to_unit_string": "1.5"}})",
            "Après un mille et demie, tournez à gauche."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILE", "dist_to_unit_string": "0.5"}})",
            "Après 0,5 mille, tournez à gauche."},
        // French names get the French abbreviation rules.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "Boul. St Laurent", "language_code": "fr"}]}})",
            "Après 300 mètres, tournez à droite sur Boul. Saint Laurent."},
    });
}

}  // namespace
}  // namespace routespeak
