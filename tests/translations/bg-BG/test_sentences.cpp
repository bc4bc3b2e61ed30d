// bg-BG sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Combine pairs the single language code with each of the five cases, so five separate tests are
// made, and event_case_name supplies their names; googletest needs those names to be unique within
// the suite. The leading :: on ::testing is required, because inside routespeak::testing a plain
// testing would find the project's own namespace instead of googletest's. The events and sentences
// are the same five that BgBgSentences checks in test_package.cpp, so a change of wording has to
// be made in both places. One case covers number splitting end to end: 150 METERS must come out as
// "След 100 и 50 метра".
INSTANTIATE_TEST_SUITE_P(
    BgBg, PackageSentences,
    ::testing::Combine(::testing::Values("bg-BG"), ::testing::Values(
        EventCase{"OnTheStreet",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 150, "dist_unit": "METERS", "dist_to_unit_string": "150", "turn": "QUITE_RIGHT", "next_street": [{"text": "Витошка", "language_code": "bg"}]}})",
                  "След 100 и 50 метра завийте надясно, за да поемете по Витошка."},
        EventCase{"OneKilometer",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "KILOMETER", "dist_to_unit_string": "1", "turn": "QUITE_LEFT"}})",
                  "След един километър завийте наляво."},
        EventCase{"HalfMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
                  "След половин миля завийте надясно."},
        EventCase{"Pair",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
                  "Сега дръжте се вдясно, след това дръжте се вляво."},
        EventCase{"Waypoint",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                  "След 200 метра ще пристигнете в междинната точка, която е отляво."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
