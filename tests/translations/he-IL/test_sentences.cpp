// he-IL sentences end to end: the unit word first for one, the feminine verb and pronoun of
// the waypoint, the ASCII comma removed after a route without a signpost.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Combine pairs the one language code with the list of events, so PackageSentences runs once for
// each EventCase, and a new sentence needs just one more entry. An entry holds a label, the host
// event as JSON, and the sentence expected for it. event_case_name is the name generator, and
// gtest wants generated names to be unique and made of ASCII letters, digits and underscores, so
// keep labels in that form. The events are raw string literals: the \" in the phonetic name
// reaches the JSON parser as an escaped quote, and a )" inside an event would end the literal
// early.
INSTANTIATE_TEST_SUITE_P(
    HeIl, PackageSentences,
    ::testing::Combine(::testing::Values("he-IL"), ::testing::Values(
        EventCase{"LaneToTheExit",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500", "lane_information": [1, 0, 0]}})",
                  "בעוד 500 מטרים, סע ב-נתיב השמאלי כדי לצאת ביציאה."},
        EventCase{"WaypointOnTheRight",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                  "הגעת אל נקודת הציון. היא מימינך."},
        EventCase{"WaypointAheadOnTheLeft",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                  "בעוד 200 מטרים נקודת הציון תהיה משמאלך."},
        EventCase{"DestinationOnTheRight",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "END", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                  "הגעת אל היעד. הוא מימינך."},
        EventCase{"TwoAndAHalfMiles",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
                  "המשך בדרך לאורך שניים וחצי מייל."},
        EventCase{"HalfAMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
                  "בעוד חצי מייל, פנה ימינה."},
        EventCase{"OneKilometer",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1"}})",
                  "בעוד קילומטרים 1, פנה שמאלה."},
        EventCase{"RouteWithoutSignpost",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})",
                  "בעוד 2 קילומטרים, הישאר משמאל כדי לצאת ביציאה לכיוון A34."},
        EventCase{"WaypointThenTurn",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "LEFT"}, "maneuver_2": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
                  "הגעת אל נקודת הציון. היא משמאלך. ואז פנה ימינה."},
        EventCase{"PhoneticNameInTts01",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
                  "בעוד 250 מטרים, פנה קלות ימינה אל Rue de Rivoli."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
