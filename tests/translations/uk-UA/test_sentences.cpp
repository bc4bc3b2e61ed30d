// uk-UA sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Runs seven Ukrainian host events through the parameterized suite PackageSentences, whose body
// comes from the shared header. Combine pairs the one locale with each EventCase, so a test's
// parameter is a tuple of both, and a second locale would run against all seven sentences. An
// EventCase holds a name, the event as JSON and the sentence expected. event_case_name supplies
// the test names, which GoogleTest requires to be unique and free of blanks and punctuation. The
// same events and sentences stand in this language's test_package.cpp, so a change of wording has
// to be made in both.
INSTANTIATE_TEST_SUITE_P(
    UkUa, PackageSentences,
    ::testing::Combine(::testing::Values("uk-UA"), ::testing::Values(
        EventCase{"OntoTheStreet",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Хрещатик вул.", "language_code": "uk"}]}})",
                  "Через 300 метрів поверніть праворуч, щоб виїхати на Хрещатик вулицю."},
        EventCase{"TwentyOneMeters",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 21, "dist_unit": "METERS", "dist_to_unit_string": "21", "turn": "QUITE_LEFT"}})",
                  "Через 21 метр поверніть ліворуч."},
        EventCase{"HalfMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
                  "Через пів милі поверніть праворуч."},
        EventCase{"LanesAndKeep",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Бориспіль", "language_code": "uk"}]}})",
                  "Через 200 метрів використовуйте дві ліві смуги і тримайтеся лівіше, щоб виїхати в напрямку вказівника Бориспіль."},
        EventCase{"Pair",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
                  "Зараз тримайтеся правіше, потім тримайтеся лівіше."},
        // The exit's direction clause without a signpost ends no sentence.
        EventCase{"MotorwayExitWithoutSignpost",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "turn": "KEEP_RIGHT", "dist_to": 100, "dist_unit": "METERS", "dist_to_unit_string": "100", "next_route": [{"text": "M06", "language_code": "uk"}]}})",
                  "Через 100 метрів тримайтеся правіше, щоб з'їхати з автомагістралі у напрямку маршруту M06 за вказівником."},
        EventCase{"Waypoint",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "RIGHT"}})",
                  "Через 200 метрів ви прибудете до проміжного пункту, він буде праворуч."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
