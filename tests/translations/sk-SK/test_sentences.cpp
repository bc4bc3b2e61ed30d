// sk-SK sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Runs host events through the sk-SK package and compares the whole sentence; Combine pairs the
// language with each case. After "Po" the distance is declined away from its table form: "pol
// míle" is spoken "pol míli", and "dva a pol míle" becomes "dva a pol míľach". The two events with
// "2.5" miles differ only in dist_to: 1000 gives the turn, 4000 gives "Pokračujte po ceste" with
// the table form kept. The string "2.5" in kilometers is spoken "2,5". Case names must stay unique
// and alphanumeric, since gtest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    SkSk, PackageSentences,
    ::testing::Combine(::testing::Values("sk-SK"), ::testing::Values(
        EventCase{"Locative",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Hlavná", "language_code": "sk"}]}})",
                           "Po 300 metroch odbočte doľava na Hlavná."},
        EventCase{"LocativeOfTwoToFour",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2.5", "turn": "QUITE_LEFT"}})",
                           "Po 2,5 kilometroch odbočte doľava."},
        EventCase{"OneMile",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
                           "Po 1 míli odbočte doprava."},
        EventCase{"HalfMile",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
                           "Po pol míli odbočte doprava."},
        EventCase{"TwoAndAHalfMiles",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
                           "Po dva a pol míľach odbočte doprava."},
        EventCase{"FollowForTwoAndAHalfMiles",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
                           "Pokračujte po ceste dva a pol míle."},
        EventCase{"LanesAndKeep",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
                           "Po 200 metroch použite dva ľavé pruhy a držte sa vľavo smerom na Oxford."},
        EventCase{"KeepPair",
                           R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
                           "Teraz sa držte vpravo a potom sa držte vľavo."},
        EventCase{"FollowTheHighway",
                           R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "CONTINUE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "dist_to": 12000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "12"}})",
                           "Pokračujte po diaľnici."},
        EventCase{"Waypoint",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                           "Po 200 metroch dorazíte do medzicieľa, ktorý sa nachádza vľavo."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
