// hr-HR sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
#include "translations/shared/language_package.hpp"

namespace routespeak::testing {
namespace {

// Runs whole host events through the hr-HR package and compares each finished sentence word for
// word. Each EventCase holds a name, the event as JSON and the sentence expected from it. Combine
// pairs the single language code with each case, so one EventCase becomes one test of the
// PackageSentences suite, named through event_case_name. Because frames, phrases and hooks all act
// on the same sentence, changing one of them can break a case that seems to be about another.
INSTANTIATE_TEST_SUITE_P(
    HrHr, PackageSentences,
    ::testing::Combine(::testing::Values("hr-HR"), ::testing::Values(
        EventCase{"KeepLane",
                           R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
                           "Sada budite u desnoj traci i onda držite se lijeve trake."},
        EventCase{"KeepPairImmediately",
                           R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
                           "Sada se držite desne trake i onda se odmah držite lijeve trake."},
        EventCase{"RoundaboutThenKeep",
                           R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "extra_integer": 2}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_RIGHT"}})",
                           "Nakon 300 metara na kružnom toku izađite na drugom izlazu pa odmah se držite desne trake."},
        EventCase{"DecimalComma",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "hr"}]}})",
                           "Nakon 1,5 kilometara skrenite lijevo u Ilica."},
        EventCase{"PhoneticNameInTts01",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "sr"}], "next_street_phoneme_nt_sampa": "i.li.tsa", "next_street_phoneme_nt_sampa_lang": "sr"}, "voice_settings": {"tts_output_format": "tts01"}})",
                           "Nakon 300 metara skrenite lijevo u Ilica."},
        EventCase{"PhoneticNameInSsml",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Ilica", "language_code": "sr"}], "next_street_phoneme_nt_sampa": "i.li.tsa", "next_street_phoneme_nt_sampa_lang": "sr"}, "voice_settings": {"tts_output_format": "ssml"}})",
                           "Nakon 300 metara skrenite lijevo u <lang xml:lang=\"SRP\"><phoneme alphabet=\"nts\" ph=\"i.li.tsa\" orthmode=\"ignorepunct\">Ilica</phoneme></lang>."},
        EventCase{"ArrivalOnTheSide",
                           R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
                           "Stigli ste na odredište. Nalazi se s desne strane."},
        EventCase{"Waypoint",
                           R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
                           "Nakon 200 metara stižete do međutočke s lijeve strane."})),
    event_case_name);

}  // namespace
}  // namespace routespeak::testing
