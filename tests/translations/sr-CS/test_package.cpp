// sr-CS hooks: the unit word after a number over 1 and under 5; the
// sentence is left as it is.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Serbian"},
    {"skin", "language_id", "56"},
    {"skin", "language_loc", "Srpski"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "sr-CS"},
    {"skin", "ngLangCode", "srp"},
    {"skin", "marc_code", "SRP"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na putu {ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "ka putu {ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "prema putu {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na putu {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "ka putu {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na ulici {STREET} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "ka ulici {STREET} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na ulici {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "ka ulici {STREET}"},
    {"variables", "nav.variable.UNIT.yards", "jardi"},
};

TEST(SrCsRows, HoldTheirBytes) { testing::expect_fixed_texts("sr-CS", kFixedTexts); }

TEST(SrCsHooks, ReplaceTheDistanceHookOnly) {
    testing::expect_hooks("sr-CS", {.distance = testing::own});
}

TEST(SrCsDistance, DeclinesByTheUnitWord) {
    testing::expect_distances("sr-CS", {
        {"2", "kilometers", "2 kilometra"}, {"1.5", "kilometers", "1,5 kilometra"},
        {"4.5", "kilometers", "4,5 kilometra"}, {"5", "kilometers", "5 kilometara"},
        {"0.5", "kilometers", "0,5 kilometara"}, {"1", "kilometers", "1 kilometara"},
        {"1", "kilometer", "1 kilometra"}, {"3", "miles", "3 milje"},
        {"1.2", "miles", "1,2 milje"}, {"0.3", "miles", "0,3 milja"},
        {"200", "meters", "200 metara"}, {"3", "meters", "3 metara"},
        {"500", "feet", "500 stopa"}, {"3", "yards", "3 jardi"},
        {"0.5", "mile", "0,5 milje"}, {"4.99", "miles", "4,99 milje"},
        // No decimal number: as given; no row: the number alone.
        {"abc", "kilometers", "abc kilometara"}, {"3", "furlongs", "3"},
    });
}

TEST(SrCsSentence, IsReturnedUnchanged) {
    for (const char* sentence : {"Skrenite levo ka ulici Knez Mihailova.", "a | b <PAUSE:30> c  .",
                                 "<BEGIN_LANGUAGE:SRP><BEGIN_PHONEME:x>Beograd<END_PHONEME><END_LANGUAGE>"}) {
        EXPECT_EQ(testing::load_package("sr-CS").apply_sentence_hook(sentence), sentence);
    }
}

// sr-CS sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(SrCsSentences, AreSpokenExactly) {
    testing::expect_events("sr-CS", {
        // Onto the street
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Knez Mihailova", "language_code": "sr"}]}})",
            "Za 300 metara skrenite desno ka ulici Knez Mihailova."},
        // Two kilometers
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT"}})",
            "Za 2 kilometra skrenite levo."},
        // Roundabout exit
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "extra_integer": 2}})",
            "Skrenite na drugi izlaz na kružnom toku."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "Za 200 metara stići ćete do usputnog odredišta, koje se nalazi levo."},
    });
}

}  // namespace
}  // namespace routespeak
