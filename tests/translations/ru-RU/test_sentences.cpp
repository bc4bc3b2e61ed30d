// ru-RU sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Feeds ru-RU route events through the shared PackageSentences suite, where Combine pairs the
// language code with each case and so makes one test per EventCase. The number spoken follows
// dist_to_unit_string and the unit, not dist_to: HalfMile has dist_to 800 but its "0.5" and MILES
// give "полмили". The cases also pin the word forms that depend on context: "300" takes "метров"
// but "2" takes "километра", and the signpost "ул.Ленина" is spoken as "улицы Ленина". Each case
// name becomes part of a GoogleTest name through event_case_name, so it must be unique here and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    RuRu, PackageSentences,
    ::testing::Combine(::testing::Values("ru-RU"), ::testing::Values(
        EventCase{"OntoTheStreet",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Тверская улица", "language_code": "ru"}]}})",
                  "Через 300 метров поверните направо, чтобы выехать на Тверскую улицу."},
        EventCase{"TwoKilometers",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT"}})",
                  "Через 2 километра поверните налево."},
        EventCase{"HalfMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
                  "Через полмили поверните направо."},
        EventCase{"SignpostAbbreviation",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "ул.Ленина", "language_code": "ru"}]}})",
                  "Через 200 метров используйте две левые полосы и держитесь левее, чтобы выехать в направлении улицы Ленина."},
        EventCase{"Pair",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
                  "Сейчас держитесь правее, затем держитесь левее."},
        EventCase{"Waypoint",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "RIGHT"}})",
                  "Через 200 метров вы прибудете в промежуточный пункт, он будет справа."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
