// fa-IR sentences end to end: the verb after a left or right lane, none after a mile phrase,
// the destination word dropped after the waypoint, the Arabic comma that stays.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    FaIr, PackageSentences,
    ::testing::Combine(::testing::Values("fa-IR"), ::testing::Values(
        EventCase{"LaneToTheExit",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500", "lane_information": [1, 0, 0]}})",
                  "پس از 500 متر از خط سمت چپ استفاده کنید تا از خروجی خارج شوید."},
        EventCase{"TwoRightLanesTowardsASign",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "lane_information": [0, 1, 1], "signpost_direction": [{"text": "Karaj", "language_code": "en"}]}})",
                  "پس از 2 کیلومتر از دو خط سمت راست استفاده کنید تا از خروجی خارج شوید و به سمت Karaj بروید."},
        EventCase{"LaneAfterAMilePhrase",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "lane_information": [1, 0, 0]}})",
                  "پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید."},
        EventCase{"WaypointOnTheRight",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                  "به نقطه جهت\u200cیابی رسیدید. در سمت راست شما قرار دارد."},
        EventCase{"WaypointAheadOnTheLeft",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                  "پس از 200 متر به نقطه جهت\u200cیابی می\u200cرسید. در سمت چپ شما قرار دارد."},
        EventCase{"DestinationOnTheRight",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "END", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                  "به مقصد رسیدید. مقصد در سمت راست شما قرار دارد."},
        EventCase{"HalfAMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
                  "پس از نیم مایل به راست بپیچید."},
        EventCase{"OneKilometer",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1"}})",
                  "پس از 1 کیلومتر به چپ بپیچید."},
        EventCase{"RouteWithoutSignpost",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})",
                  "پس از 2 کیلومتر در سمت چپ برانید تا از خروجی خارج شوید و به سمت A34، بروید."},
        EventCase{"WaypointThenTurn",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "LEFT"}, "maneuver_2": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
                  "به نقطه جهت\u200cیابی رسیدید. در سمت چپ شما قرار دارد. سپس به راست بپیچید."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
