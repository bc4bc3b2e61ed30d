// ar-SA sentences end to end: the unit word by the number, the dual alone, the Arabic comma that
// stays, the feminine goal words, a phonetic name in the tts01 form.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    ArSa, PackageSentences,
    ::testing::Combine(::testing::Values("ar-SA"), ::testing::Values(
        EventCase{"LaneToTheExit",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500", "lane_information": [1, 0, 0]}})",
                  "بعد 500 متر، استخدم المسار الأيسر لسلوك المخرج."},
        EventCase{"TwoRightLanesTowardsASign",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "lane_information": [0, 1, 1], "signpost_direction": [{"text": "Karaj", "language_code": "en"}]}})",
                  "بعد كيلومترين، استخدم المسارين الأيمنين لسلوك المخرج نحو Karaj."},
        EventCase{"WaypointOnTheRight",
                  R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                  "لقد وصلت إلى نقطة التوقف، وهي على يمينك."},
        EventCase{"WaypointAheadOnTheLeft",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                  "بعد 200 متر، ستصل إلى نقطة التوقف، وستكون على يسارك."},
        EventCase{"TwoAndAHalfMiles",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
                  "تابع السير على الطريق لمسافة ميلان ونصف."},
        EventCase{"HalfAMile",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
                  "بعد نصف ميل، انعطف يميناً."},
        EventCase{"OneKilometer",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1"}})",
                  "بعد كيلومتر 1، انعطف يساراً."},
        EventCase{"RouteWithoutSignpost",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})",
                  "بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34،."},
        EventCase{"WaypointThenTurn",
                  R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "LEFT"}, "maneuver_2": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
                  "لقد وصلت إلى نقطة التوقف، وهي على يسارك. ثم انعطف يميناً."},
        EventCase{"PhoneticNameInTts01",
                  R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
                  "بعد 250 متر، انعطف قليلاً إلى اليمين في \\tn=address\\\\lang=FRF\\\\toi=nts:\"Rue de Rivoli\"\\\"Ry d@ Ri.\"vOli\\toi=orth\\\\lang=GFA\\\\tn=normal\\."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
