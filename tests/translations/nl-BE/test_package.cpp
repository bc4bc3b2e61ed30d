// nl-BE: its own sentences and the rows its tables must hold exactly (its
// hooks are tested with nl-NL's).
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Whole events, spoken in the ssml format.
TEST(NlBeSentences, AreSpokenExactly) {
    expect_events("nl-BE", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "1.5"}})",
         "Na één en een halve mijl, ga linksaf."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5"}})",
         "Na 0,5 kilometer, ga linksaf."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(NlBeTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("nl-BE", {
        {"skin", "language", "Flemish"},
        {"skin", "language_id", "28"},
        {"skin", "language_loc", "Vlaams"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "nl-BE"},
        {"skin", "ngLangCode", "dut"},
        {"skin", "marc_code", "019"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "op de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "op de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "richting {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "op de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "op de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "op {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "op {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "op {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "op {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "neem {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "neem {LANE} en {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "voet"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometer"},
        {"variables", "nav.variable.UNIT.meters", "meter"},
        {"variables", "nav.variable.UNIT.mile", "mijl"},
        {"variables", "nav.variable.UNIT.miles", "mijlen"},
        {"variables", "nav.variable.UNIT.yards", "yard"},
        {"variables", "nav.variable.GOAL.destination", "bestemming"},
        {"variables", "nav.variable.GOAL.waypoint", "routepunt"},
        {"variables", "nav.variable.HIGHWAY.regular", "autoweg"},
        {"variables", "nav.variable.HIGHWAY.urban", "stadsweg"},
        {"variables", "nav.variable.immediately", "onmiddellijk"},
        {"variables", "nav.variable.MOVE.turnleft", "ga linksaf"},
        {"variables", "nav.variable.MOVE.keepleft", "houd links aan"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "neem de eerste afrit"},
        {"variables", "nav.variable.LANE.any", "eender welk rijvak"},
        {"variables", "nav.variable.LANE.left.2", "de twee linker rijvakken"},
        {"variables", "nav.variable.SIDE.left", "aan uw linkerkant"},
        {"variables", "nav.variable.DISTANCE.halfmile", "een halve mijl"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "één en een halve mijl"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "twee en een halve mijl"},
    });
}

}  // namespace
}  // namespace routespeak
