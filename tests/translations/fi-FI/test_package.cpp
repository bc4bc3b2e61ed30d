// fi-FI: the decimal comma, the goal word in the illative inside a marked
// span, and the rows the language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

TEST(FiFiHooks, DistanceHasTheDecimalComma) {
    expect_distances("fi-FI", {
        {"0.5", "kilometers", "0,5 kilometriä"},
        {"25", "meters", "25 metriä"},
        {"1", "kilometer", "1 kilometri"},
        {"150", "feet", "150 jalkaa"},
        {"2.25", "miles", "2,25 mailia"},
        {"1.2.3", "meters", "1,2.3 metriä"},
        {"0.5", "furlongs", "0,5"}});
}

TEST(FiFiHooks, MarkedGoalTakesTheIllative) {
    expect_rewrites("fi-FI", {
        {"|määränpää|.", "määränpäähän."},
        {"|reittipiste|.", "reittipisteeseen."},
        {"|Määränpää|", "Määränpäähän"},
        {"|Reittipiste|", "Reittipisteeseen"},
        {"saavut |reittipiste|, sitten saavut |määränpää|.",
         "saavut reittipisteeseen, sitten saavut määränpäähän."},
        // Near misses stay as they are, bars included.
        {"määränpää ja reittipiste", "määränpää ja reittipiste"},
        {"|määränpää |", "|määränpää |"},
        {"|MÄÄRÄNPÄÄ|", "|MÄÄRÄNPÄÄ|"},
        {"|kotimääränpää|", "|kotimääränpää|"},
        {"|reittipisteet|", "|reittipisteet|"},
        // Never inside a placeholder's parameter or a phoneme span.
        {"<AUDIO:|määränpää|.wav> |määränpää|", "<AUDIO:|määränpää|.wav> määränpäähän"},
        {"|<BEGIN_PHONEME:x>määränpää<END_PHONEME>|", "|<BEGIN_PHONEME:x>määränpää<END_PHONEME>|"}});
}

// Whole events, spoken in the ssml format.
TEST(FiFiSentences, AreSpokenExactly) {
    expect_events("fi-FI", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Aja 200 metriä, niin saavut reittipisteeseen, joka on oikealla puolella."},
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "dist_to": 50, "dist_unit": "METERS", "dist_to_unit_string": "50"}})",
         "Olet saapunut määränpäähän."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5"}})",
         "Aja 1,5 kilometriä ja käänny vasemmalle."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT",
            "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS",
            "dist_to_unit_string": "300"}, "maneuver_2": {"id": "END", "street_road_class": "STREET",
            "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
         "Aja 300 metriä ja poistu liikenneympyrästä toisesta liittymästä, sitten saavut määränpäähän."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(FiFiTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("fi-FI", {
        {"skin", "language", "Finnish"},
        {"skin", "language_id", "31"},
        {"skin", "language_loc", "suomi"},
        {"skin", "LocalizedType", "puhesynteesi"},
        {"skin", "language_code", "fi-FI"},
        {"skin", "ngLangCode", "fin"},
        {"skin", "marc_code", "FIN"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "tielle {ROUTE} suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "tielle {ROUTE} suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "suuntaan {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "tiellä {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "tielle {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "tiellä {STREET} suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "tielle {STREET} suuntaan {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "tiellä {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "tielle {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "aja {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "aja {LANE} ja {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.GOAL.destination", "määränpää"},
        {"variables", "nav.variable.GOAL.waypoint", "reittipiste"},
        {"variables", "nav.variable.UNIT.feet", "jalkaa"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometri"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometriä"},
        {"variables", "nav.variable.UNIT.meters", "metriä"},
        {"variables", "nav.variable.UNIT.mile", "maili"},
        {"variables", "nav.variable.UNIT.miles", "mailia"},
        {"variables", "nav.variable.UNIT.yards", "jaardia"},
    });
}

}  // namespace
}  // namespace routespeak
