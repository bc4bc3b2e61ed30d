// sr-CS sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Feeds host events to the sr-CS package and expects the full sentence, pairing the language with
// each case. The street name enters through the clause "ka ulici {STREET}", which gives "ka ulici
// Knez Mihailova". The string "2" with KILOMETERS gives "2 kilometra", showing that the distance
// hook takes part, while "300" meters stays "metara". In the roundabout event extra_integer 2
// becomes "drugi izlaz", and its trigger ACTION leaves the 10 meters unspoken. The prefix SrCs
// keeps these test names apart from other instantiations of the same suite.
INSTANTIATE_TEST_SUITE_P(
    SrCs, PackageSentences,
    ::testing::Combine(::testing::Values("sr-CS"), ::testing::Values(
        EventCase{"OntoTheStreet",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Knez Mihailova", "language_code": "sr"}]}})",
                  "Za 300 metara skrenite desno ka ulici Knez Mihailova."},
        EventCase{"TwoKilometers",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT"}})",
                  "Za 2 kilometra skrenite levo."},
        EventCase{"RoundaboutExit",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "extra_integer": 2}})",
                  "Skrenite na drugi izlaz na kružnom toku."},
        EventCase{"Waypoint",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                  "Za 200 metara stići ćete do usputnog odredišta, koje se nalazi levo."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
