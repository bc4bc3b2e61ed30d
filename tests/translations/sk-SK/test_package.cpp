// sk-SK hooks: the unit form for two to four, the locative after "Po" and
// the keep verb's "sa".
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Slovak"},
    {"skin", "language_id", "40"},
    {"skin", "language_loc", "Slovenčina"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "sk-SK"},
    {"skin", "ngLangCode", "slo"},
    {"skin", "marc_code", "SLO"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "smerom na {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "na {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na {STREET} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "na {STREET} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "použite {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "použite {LANE} a {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.DISTANCE.quartermile", "štvrť míle"},
    {"variables", "nav.variable.DISTANCE.halfmile", "pol míle"},
    {"variables", "nav.variable.DISTANCE.threequartersmile", "tri štvrtiny míle"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "jeden a pol míle"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "dva a pol míle"},
    {"variables", "nav.variable.DISTANCE.3andhalfmiles", "tri a pol míle"},
    {"variables", "nav.variable.DISTANCE.4andhalfmiles", "štyri a pol míle"},
    {"variables", "nav.variable.DISTANCE.5andhalfmiles", "päť a pol míle"},
    {"variables", "nav.variable.DISTANCE.6andhalfmiles", "šesť a pol míle"},
    {"variables", "nav.variable.DISTANCE.7andhalfmiles", "sedem a pol míle"},
    {"variables", "nav.variable.DISTANCE.8andhalfmiles", "osem a pol míle"},
    {"variables", "nav.variable.DISTANCE.9andhalfmiles", "deväť a pol míle"},
    {"variables", "nav.variable.HIGHWAY.regular", "diaľnicu"},
    {"variables", "nav.variable.HIGHWAY.urban", "mestskú diaľnicu"},
    {"variables", "nav.variable.MOVE.keepleft", "sa držte vľavo"},
    {"variables", "nav.variable.MOVE.keepmiddle", "sa držte uprostred"},
    {"variables", "nav.variable.MOVE.keepright", "sa držte vpravo"},
    {"variables", "nav.variable.UNIT.feet", "stôp"},
    {"variables", "nav.variable.UNIT.feet.uptofour", "stopy"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometrov"},
    {"variables", "nav.variable.UNIT.kilometers.uptofour", "kilometre"},
    {"variables", "nav.variable.UNIT.meters", "metrov"},
    {"variables", "nav.variable.UNIT.meters.uptofour", "metre"},
    {"variables", "nav.variable.UNIT.mile", "míľu"},
    {"variables", "nav.variable.UNIT.miles", "míľ"},
    {"variables", "nav.variable.UNIT.miles.uptofour", "míle"},
    {"variables", "nav.variable.UNIT.yards", "yardov"},
    {"variables", "nav.variable.UNIT.yards.uptofour", "yardy"},
};

TEST(SkSkRows, HoldTheirBytes) { testing::expect_fixed_texts("sk-SK", kFixedTexts); }

TEST(SkSkHooks, AreRegistered) {
    testing::expect_hooks("sk-SK", {.distance = testing::own, .sentence = testing::own});
}

TEST(SkSkDistance, TakesTheFormForTwoToFour) {
    testing::expect_distances("sk-SK", {
        {"2", "kilometers", "2 kilometre"}, {"4", "miles", "4 míle"},
        {"3", "yards", "3 yardy"}, {"2", "feet", "2 stopy"},
        {"1.5", "kilometers", "1,5 kilometre"}, {"4.9", "meters", "4,9 metre"},
        {"0.5", "kilometers", "0,5 kilometrov"}, {"5", "kilometers", "5 kilometrov"},
        {"25", "meters", "25 metrov"}, {"150", "feet", "150 stôp"},
        {"1", "kilometer", "1 kilometer"}, {"1", "mile", "1 míľu"},
        {"0.5", "mile", "0,5 míľu"}, {"1", "kilometers", "1 kilometrov"},
        {"4.99", "kilometers", "4,99 kilometre"}, {"2.50", "miles", "2,5 míle"},
        // A singular unit has no form for two to four: its plain word.
        {"2", "kilometer", "2 kilometer"},
        // No decimal number: as given; no row: the number alone.
        {"abc", "meters", "abc metrov"}, {"3", "furlongs", "3"},
    });
}

TEST(SkSkSentence, IsRewritten) {
    testing::expect_rewrites("sk-SK", {
        // Distance case
        {"Po 500 metrov odbočte doprava.", "Po 500 metroch odbočte doprava."},
        {"Po 2,5 kilometre", "Po 2,5 kilometroch"},
        {"Po 1 kilometer", "Po 1 kilometri"}, {"Po 1 míľu", "Po 1 míli"},
        {"Po štvrť míle", "Po štvrť míli"}, {"Po pol míle", "Po pol míli"},
        {"Po 2 míle", "Po 2 míľach"}, {"Po 5 míľ", "Po 5 míľach"},
        {"Po tri štvrtiny míle", "Po tri štvrtiny míli"},
        {"Po jeden a pol míle", "Po jeden a pol míli"},
        {"Po dva a pol míle", "Po dva a pol míľach"},
        {"Po deväť a pol míle.", "Po deväť a pol míľach."},
        {"Po 300 stôp, odbočte", "Po 300 stopách, odbočte"},
        {"Po 3 yardy.", "Po 3 yardoch."},
        {"Po 3 metre a potom", "Po 3 metroch a potom"},
        // Near misses: another word, two blanks, a lower-case "po".
        {"Po 3 krokoch", "Po 3 krokoch"}, {"Po 3  metre", "Po 3  metre"},
        {"po 3 metre", "po 3 metre"},
        // Highway
        {"Pokračujte po diaľnicu.", "Pokračujte po diaľnici."},
        {"Pokračujte po mestskú diaľnicu.", "Pokračujte po mestskej diaľnici."},
        {"pokračujte po diaľnicu.", "pokračujte po diaľnicu."},
        // Word order
        {", sa držte vľavo.", ", držte sa vľavo."},
        {"Odbočte doprava. Sa držte vľavo.", "Odbočte doprava. Držte sa vľavo."},
        {"sa držte vľavo.", "sa držte vľavo."},
        {"použite ľavý pruh a sa držte vľavo", "použite ľavý pruh a držte sa vľavo"},
        {"Teraz sa držte vľavo a potom sa držte vpravo.",
            "Teraz sa držte vľavo a potom sa držte vpravo."},
        {"pruha sa držte", "pruha sa držte"},
        // Protected
        // A name under its phonetic form is no unit word.
        {"Po 3 <BEGIN_LANGUAGE:SKS><BEGIN_PHONEME:metre>metre<END_PHONEME><END_LANGUAGE>",
            "Po 3 <BEGIN_LANGUAGE:SKS><BEGIN_PHONEME:metre>metre<END_PHONEME><END_LANGUAGE>"},
        {"<BEGIN_PHONEME:Po 5 metrov>x<END_PHONEME> Po 5 metrov",
            "<BEGIN_PHONEME:Po 5 metrov>x<END_PHONEME> Po 5 metroch"},
    });
}

// sk-SK sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(SkSkSentences, AreSpokenExactly) {
    testing::expect_events("sk-SK", {
        // Locative
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Hlavná", "language_code": "sk"}]}})",
            "Po 300 metroch odbočte doľava a pokračujte na Hlavná."},
        // Locative of two to four
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2.5", "turn": "QUITE_LEFT"}})",
            "Po 2,5 kilometroch odbočte doľava."},
        // One mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
            "Po 1 míli odbočte doprava."},
        // Half mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
            "Po pol míli odbočte doprava."},
        // Two and ahalf miles
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
            "Po dva a pol míľach odbočte doprava."},
        // Follow for two and ahalf miles
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
            "Pokračujte po ceste dva a pol míle."},
        // Lanes and keep
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
            "Po 200 metroch použite dva ľavé pruhy a držte sa vľavo a pokračujte smerom na Oxford."},
        // Keep pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
            "Teraz sa držte vpravo a potom sa držte vľavo."},
        // Follow the highway
        {R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "CONTINUE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "dist_to": 12000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "12"}})",
            "Pokračujte po diaľnici."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "Po 200 metroch dorazíte do medzicieľa, ktorý sa nachádza vľavo."},
    });
}

}  // namespace
}  // namespace routespeak
