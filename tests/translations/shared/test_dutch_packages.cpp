// The Dutch packages (nl-NL, nl-BE): the decimal comma and the sentence left
// as the frames fill it in both, the rows both hold alike and the events both
// speak, each in its own words. Each package's own rows are in its own file.
#include <array>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

constexpr std::array<const char*, 2> kDutch = {"nl-NL", "nl-BE"};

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

INSTANTIATE_TEST_SUITE_P(Packages, DutchHooks, ::testing::ValuesIn(kDutch),
                         [](const auto& info) { return info.param[3] == 'N' ? "nl_NL" : "nl_BE"; });

constexpr FixedText kDutchRows[] = {
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "ngLangCode", "dut"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "op de {ROUTE} richting {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "op de {ROUTE} richting {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "de {ROUTE} richting {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "richting {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "op de {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "de {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "richting {SIGNPOST}"},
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
    {"variables", "nav.variable.immediately", "onmiddellijk"},
    {"variables", "nav.variable.DISTANCE.halfmile", "een halve mijl"},
};

TEST(DutchPackages, HoldTheSameRows) { expect_shared_fixed_texts(kDutch, kDutchRows); }

// Whole events, spoken in the ssml format: the sentence of nl-NL, then of nl-BE.
constexpr SharedEventCase<2> kDutchEvents[] = {
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "1.5"}})",
        {"Over anderhalve mijl linksaf slaan.",
         "Na één en een halve mijl, ga linksaf."}},
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5"}})",
        {"Over 0,5 kilometer linksaf slaan.",
         "Na 0,5 kilometer, ga linksaf."}},
};

TEST(DutchPackages, SpeakTheSameEvents) { expect_shared_events(kDutch, kDutchEvents); }

}  // namespace
}  // namespace routespeak::testing
