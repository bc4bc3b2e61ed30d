// Host events that the Italian, Portuguese and Romanian package tests speak,
// one JSON object each, as the speak command reads it.
#pragma once

namespace routespeak::testing::romance_events {

// Half a mile and two and a half miles: a mile phrase in place of number and unit.
inline constexpr const char* kHalfMile =
    R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})";
inline constexpr const char* kTwoAndAHalfMiles =
    R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})";
// Half of the singular mile: no mile phrase, the distance hook speaks it.
inline constexpr const char* kHalfOfOneMile =
    R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILE", "dist_to_unit_string": "0.5"}})";
// A highway exit towards a route, without a signpost.
inline constexpr const char* kExitTowardsRoute =
    R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "exit_name": [{"text": "9", "language_code": "en"}], "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})";
// Leaving a roundabout, then a turn close after it, or not.
inline constexpr const char* kRoundaboutThenCloseTurn =
    R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})";
inline constexpr const char* kRoundaboutThenTurn =
    R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})";
// Leaving a roundabout, then the waypoint.
inline constexpr const char* kRoundaboutThenWaypoint =
    R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 3, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})";
// The destination ahead, on the right.
inline constexpr const char* kDestinationOnTheRight =
    R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 800, "dist_unit": "METERS", "dist_to_unit_string": "800", "side_of_destination": "RIGHT"}})";
// At the waypoint.
inline constexpr const char* kAtWaypoint =
    R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}})";

}  // namespace routespeak::testing::romance_events
