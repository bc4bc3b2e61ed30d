// nl-NL and nl-BE: the decimal comma and the sentence left as the frames
// fill it in both; nl-NL's own sentences and the rows its tables must hold
// exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Both Dutch packages: the decimal comma and the same unit words, and the
// base sentence hook.
class DutchHooks : public ::testing::TestWithParam<const char*> {};

TEST_P(DutchHooks, DistanceHasTheDecimalComma) {
    expect_distances(GetParam(), {
        {"0.5", "kilometers", "0,5 kilometer"},
        {"0.75", "kilometers", "0,75 kilometer"},
        {"300", "meters", "300 meter"},
        {"1.2.3", "meters", "1,2.3 meter"},
        {"0,5", "kilometers", "0,5 kilometer"},
        {"ver", "meters", "ver meter"},
        {"0.3", "miles", "0,3 mijlen"},
        {"1", "mile", "1 mijl"},
        {"500", "feet", "500 voet"},
        {"200", "yards", "200 yard"},
        {"0.5", "furlongs", "0,5"}});
}

TEST_P(DutchHooks, SentenceIsLeftAsTheFramesFillIt) {
    expect_rewrites(GetParam(), {
        {"ga linksaf  .", "ga linksaf  ."},
        {"<AUDIO:a.wav> 0.5 kilometer", "<AUDIO:a.wav> 0.5 kilometer"}});
}

INSTANTIATE_TEST_SUITE_P(Packages, DutchHooks, ::testing::Values("nl-NL", "nl-BE"),
                         [](const auto& info) { return info.param[3] == 'N' ? "nl_NL" : "nl_BE"; });

// Whole events, spoken in the ssml format.
TEST(NlNlSentences, AreSpokenExactly) {
    expect_events("nl-NL", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "1.5"}})",
         "Over anderhalve mijl linksaf slaan."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5"}})",
         "Over 0,5 kilometer linksaf slaan."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(NlNlTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("nl-NL", {
        {"skin", "language", "Dutch"},
        {"skin", "language_id", "38"},
        {"skin", "language_loc", "Nederlands"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "nl-NL"},
        {"skin", "ngLangCode", "dut"},
        {"skin", "marc_code", "DUT"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "op de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "op de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "de {ROUTE} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "richting {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "op de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "aan de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "aan {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "naar {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "aan {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "naar {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "gebruik {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "gebruik {LANE} en {MOVE}"},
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
        {"variables", "nav.variable.HIGHWAY.regular", "snelweg"},
        {"variables", "nav.variable.HIGHWAY.urban", "stedelijke autosnelweg"},
        {"variables", "nav.variable.immediately", "onmiddellijk"},
        {"variables", "nav.variable.MOVE.turnleft", "linksaf slaan"},
        {"variables", "nav.variable.MOVE.keepleft", "links aanhouden"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "de eerste afslag nemen"},
        {"variables", "nav.variable.LANE.any", "elke baan"},
        {"variables", "nav.variable.LANE.left.2", "de twee linkerbanen"},
        {"variables", "nav.variable.SIDE.left", "aan de linkerkant"},
        {"variables", "nav.variable.DISTANCE.halfmile", "een halve mijl"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "anderhalve mijl"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "tweeënhalve mijl"},
    });
}

}  // namespace
}  // namespace routespeak
