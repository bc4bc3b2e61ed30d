// pl-PL sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    PlPl, PackageSentences,
    ::testing::Combine(::testing::Values("pl-PL"), ::testing::Values(
        EventCase{"StreetWordOfTheName",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT", "next_street": [{"text": "ulica Długa", "language_code": "pl"}]}})",
                           "Za 0,5 kilometra skręć w prawo i wjedź w ulicę Długa."},
        EventCase{"PhoneticNameKeepsItsLetters",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "ulica Mostecka", "language_code": "pl"}], "next_street_phoneme_nt_sampa": "u.li.tsa", "next_street_phoneme_nt_sampa_lang": "pl"}, "voice_settings": {"tts_output_format": "tts01"}})",
                           "Za 1,5 kilometra skręć w lewo i wjedź w ulicę \x1b\\tn=address\\\x1b\\toi=nts:\"ulica Mostecka\"\\u.li.tsa\x1b\\toi=orth\\\x1b\\tn=normal\\."},
        EventCase{"SsmlNameKeepsItsLetters",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "ulica Mostecka", "language_code": "pl"}], "next_street_phoneme_nt_sampa": "u.li.tsa", "next_street_phoneme_nt_sampa_lang": "pl"}, "voice_settings": {"tts_output_format": "ssml"}})",
                           "Za 1,5 kilometra skręć w lewo i wjedź w ulicę <lang xml:lang=\"PLP\"><phoneme alphabet=\"nts\" ph=\"u.li.tsa\" orthmode=\"ignorepunct\">ulica Mostecka</phoneme></lang>."},
        EventCase{"FeminineTwo",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 31, "dist_unit": "FEET", "dist_to_unit_string": "102", "turn": "QUITE_RIGHT"}})",
                           "Za 100 dwie stopy skręć w prawo."},
        EventCase{"OneMile",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
                           "Za jedną milę skręć w prawo."},
        EventCase{"MilePhrase",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
                           "Za dwie i pół mili skręć w prawo."},
        EventCase{"LanesAndKeep",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
                           "Za 200 metrów jedź jednym z dwóch lewych pasów i trzymaj się lewej strony i wjedź w kierunku Oxford."},
        EventCase{"KeepPair",
                           R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
                           "Teraz trzymaj się prawej strony, a potem od razu trzymaj się lewej strony."},
        EventCase{"ArrivalOnTheSide",
                           R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                           "Dotarłeś do celu. Znajduje się po prawej stronie."},
        EventCase{"Waypoint",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                           "Za 200 metrów dotrzesz do punktu pośredniego po lewej stronie."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
