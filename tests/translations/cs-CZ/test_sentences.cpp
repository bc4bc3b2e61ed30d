// cs-CZ sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Runs host events through the complete Czech package and compares the exact output. Combine pairs
// the locale with each case, and event_case_name supplies the test names, which gtest requires to
// be unique. The first event gives "2" and "Karlova", spoken as "2 kilometry" and "do ulice
// Karlova". The same phonetic name differs by format: the tts01 text carries address marks and
// gets no "ulice", while the ssml text gets it. With lanes the keep verb follows "a" and reads
// "držte se"; in the pair it follows "Nyní" and "poté" and stays "se držte".
INSTANTIATE_TEST_SUITE_P(
    CsCz, PackageSentences,
    ::testing::Combine(::testing::Values("cs-CZ"), ::testing::Values(
        EventCase{"StreetWord",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cs"}]}})",
                           "Za 2 kilometry odbočte vlevo do ulice Karlova."},
        EventCase{"StreetTypeInTheName",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Náměstí Míru", "language_code": "cs"}]}})",
                           "Za 300 metrů odbočte vlevo do Náměstí Míru."},
        EventCase{"PhoneticNameInTts01",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cz"}], "next_street_phoneme_nt_sampa": "karlova", "next_street_phoneme_nt_sampa_lang": "cz"}, "voice_settings": {"tts_output_format": "tts01"}})",
                           "Za 300 metrů odbočte vlevo do \x1b\\tn=address\\\x1b\\lang=CZC\\\x1b\\toi=nts:\"Karlova\"\\karlova\x1b\\toi=orth\\\x1b\\lang=CZC\\\x1b\\tn=normal\\."},
        EventCase{"PhoneticNameInSsml",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cz"}], "next_street_phoneme_nt_sampa": "karlova", "next_street_phoneme_nt_sampa_lang": "cz"}, "voice_settings": {"tts_output_format": "ssml"}})",
                           "Za 300 metrů odbočte vlevo do ulice <lang xml:lang=\"CZC\"><phoneme alphabet=\"nts\" ph=\"karlova\" orthmode=\"ignorepunct\">Karlova</phoneme></lang>."},
        EventCase{"LanesAndKeep",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
                           "Za 200 metrů použijte dva levé pruhy a držte se vlevo směr Oxford."},
        EventCase{"KeepPair",
                           R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
                           "Nyní se držte vpravo a hned poté se držte vlevo."},
        EventCase{"OneMile",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
                           "Za 1 míli odbočte vpravo."},
        EventCase{"ArrivalOnTheSide",
                           R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                           "Dorazili jste do cíle, který se nachází vpravo."},
        EventCase{"Waypoint",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                           "Za 200 metrů dorazíte do mezicíle, který se nachází vlevo."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
