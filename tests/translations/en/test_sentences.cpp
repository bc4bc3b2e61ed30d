// English sentences end to end: a host event in, the exact sentence out, in
// en-GB and in en-US: the same events, each package's own sentence.
#include <array>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

// Runs one list of JSON host events through two English packages and compares the full sentences.
// The order of this array is the column order of the table: the first sentence of a case belongs
// to en-GB, the second to en-US, so swapping the tags here would hold each package to the other's
// wording. The size 2 must match the argument of SharedEventCase. A new case needs both sentences,
// even when they are equal, since equal columns also pin that the packages agree.
constexpr std::array<const char*, 2> kEnglish = {"en-GB", "en-US"};

// Each event, the sentence of en-GB, then of en-US.
constexpr SharedEventCase<2> kEnglishEvents[] = {
    {R"json({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 12000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "12"}})json",
     {"Follow the road.",
      "Follow the road."}},
    {R"json({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 4500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "4.5"}})json",
     {"Follow the road for 4.5 kilometres.",
      "Follow the road for 4.5 kilometers."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "High St.", "language_code": "en"}]}})json",
     {"In 300 metres, turn left onto High Street.",
      "In 300 meters, turn left onto High Street."}},
    {R"json({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "next_street": [{"text": "High St.", "language_code": "en"}]}})json",
     {"Now turn left onto High Street.",
      "Now turn left onto High Street."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})json",
     {"In 200 metres, use the left two lanes and keep left towards Oxford.",
      "In 200 meters, use the left two lanes and keep left towards Oxford."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 150, "dist_unit": "METERS", "dist_to_unit_string": "150", "natural_guidance": {"traffic_light": {"count": 1, "importance": 10, "dist_to_first_element": 60}}, "next_street": [{"text": "Station Rd", "language_code": "en"}]}})json",
     {"Turn right onto Station Road at the next traffic light.",
      "Turn right onto Station Road at the next traffic light."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "London Rd", "language_code": "en"}]}, "maneuver_2": {"id": "END", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80", "side_of_destination": "LEFT"}})json",
     {"In 300 metres, take the second exit at the roundabout onto London Road and then you will reach your destination.",
      "In 300 meters, take the second exit at the traffic circle onto London Road and then you will reach your destination."}},
    {R"json({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_ROUNDABOUT", "street_road_class": "STREET", "dist_to": 15, "dist_unit": "METERS", "dist_to_unit_string": "15"}})json",
     {"Enter the roundabout.",
      "Enter the traffic circle."}},
    {R"json({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "EXIT_ROUNDABOUT", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "next_street": [{"text": "Mill Ln", "language_code": "en"}]}})json",
     {"Now leave the roundabout onto Mill Lane.",
      "Now leave the traffic circle onto Mill Lane."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY", "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400"}})json",
     {"In 400 metres, join the motorway.",
      "In 400 meters, join the highway."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY", "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "QUITE_RIGHT", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "next_route": [{"text": "M40", "language_code": "en"}], "signpost_direction": [{"text": "London", "language_code": "en"}]}})json",
     {"In 400 metres, turn right to join the M40 towards London.",
      "In 400 meters, turn right to join the M40 towards London."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "exit_name": [{"text": "9", "language_code": "en"}], "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}], "signpost_direction": [{"text": "Bicester", "language_code": "en"}], "lane_information": [1, 0, 0]}})json",
     {"In half a mile, use the left lane to leave at junction 9 towards A34, Bicester.",
      "In half a mile, use the left lane to take exit 9 towards A34, Bicester."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "CONTINUE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "route": [{"text": "M6", "language_code": "en"}], "next_route": [{"text": "M6", "language_code": "en"}], "signpost_direction": [{"text": "Birmingham", "language_code": "en"}]}})json",
     {"In half a mile, keep right to continue on the M6 towards Birmingham.",
      "In half a mile, keep right to continue on the M6 towards Birmingham."}},
    {R"json({"trigger": "REMINDER", "maneuver_count": 1, "maneuver_1": {"id": "UTURN", "street_road_class": "STREET", "dist_to": 500, "dist_unit": "YARDS", "dist_to_unit_string": "500"}})json",
     {"In 500 yards, make a U-turn.",
      "In 500 yards, make a U-turn."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "FERRY", "street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "signpost_direction": [{"text": "Calais", "language_code": "fr"}]}})json",
     {"In 400 metres, take the ferry towards Calais.",
      "In 400 meters, take the ferry towards Calais."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "next_street": [{"text": "Church St", "language_code": "en"}]}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "next_street": [{"text": "Park Ave", "language_code": "en"}]}})json",
     {"In 200 metres, turn left onto Church Street and then immediately turn right onto Park Avenue.",
      "In 200 meters, turn left onto Church Street and then immediately turn right onto Park Avenue."}},
    {R"json({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})json",
     {"Your destination is on your right.",
      "Your destination is on your right."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY", "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "QUITE_RIGHT", "dist_to": 400, "dist_unit": "FEET", "dist_to_unit_string": "400", "next_route": [{"text": "US1002", "language_code": "en"}], "signpost_direction": [{"text": "Boston", "language_code": "en"}]}})json",
     {"In 400 feet, turn right to join the US1002 towards Boston.",
      "In 400 feet, turn right to join the US1 double oh 2 towards Boston."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY", "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "QUITE_RIGHT", "dist_to": 400, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "next_route": [{"text": "I-95", "language_code": "en"}]}})json",
     {"In two and a half miles, turn right to join the Interstate 95.",
      "In two and a half miles, turn right to join the Interstate 95."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})json",
     {"In 250 metres, turn slightly right onto <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang>.",
      "In 250 meters, turn slightly right onto <lang xml:lang=\"FRF\"><phoneme alphabet=\"nts\" ph=\"&quot;Ry d@ Ri.&quot;vOli\" orthmode=\"ignorepunct\">Rue de Rivoli</phoneme></lang>."}},
    {R"json({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})json",
     {"In 250 metres, turn slightly right onto \x1b" "\\tn=address\\\x1b" "\\lang=FRF\\\x1b" "\\toi=nts:\"Rue de Rivoli\"\\\"Ry d@ Ri.\"vOli\x1b" "\\toi=orth\\\x1b" "\\lang=ENG\\\x1b" "\\tn=normal\\.",
      "In 250 meters, turn slightly right onto \x1b" "\\tn=address\\\x1b" "\\lang=FRF\\\x1b" "\\toi=nts:\"Rue de Rivoli\"\\\"Ry d@ Ri.\"vOli\x1b" "\\toi=orth\\\x1b" "\\lang=ENU\\\x1b" "\\tn=normal\\."}},
};

// The spoken number comes from dist_to_unit_string, not dist_to: "0.5" with MILES becomes "half a
// mile" for 1000 as well as for 800. A traffic light replaces the distance, so the 150 metres go
// unsaid. A second maneuver 40 metres on adds "immediately", one 80 metres on does not. US1002 is
// regrouped in en-US only, while M40 and A34 are too short to change. With tts01 the phonetic name
// is wrapped in escape sequences instead of tags, and the language restored after it is the
// package's own, ENG or ENU.
TEST(EnglishSentences, AreSpokenExactly) { expect_shared_events(kEnglish, kEnglishEvents); }

}  // namespace
}  // namespace routespeak::testing
