// Sentence shapes that a navigation voice must not get wrong: an exit named
// while the driver stays on the road, two roundabouts read as one, a bare
// roundabout exit, a street inside a purpose, the side of a goal far ahead,
// and pairs joined the way the language's voices join them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

// One row of the table: an event, the package that speaks it and the exact sentence expected. The
// members are plain pointers that own nothing, which is fine because the rows are filled from
// string literals that live as long as the program.
struct ShapeCase {
    // Code of the package to load. It sets the language of the sentence only: the names inside the
    // events are tagged "en" in the German rows too, and are expected to be spoken unchanged
    // there.
    const char* language;
    // Says which rule of wording the row guards, and is used only in failure messages. It need not
    // be unique: two English rows share one text, for roundabouts with and without an exit number.
    const char* shape;
    // The event as JSON text. The raw string with its json delimiter lets quotes and brackets
    // stand without escapes. The count in maneuver_count has to agree with the maneuver objects
    // given, so a row with a second maneuver says 2.
    const char* event;
    // The whole sentence as spoken, compared character by character, so commas and full stops
    // count as much as words. For a pair that is read as two sentences, both stand in this one
    // string.
    const char* sentence;
};

// Rows are best read against their neighbours, since small differences in the event decide the
// wording. The first event has the same road, A34, before and after the maneuver, so exit 9 is
// left out. The second has no route but a next street, and junction 9 is named. With extra_integer
// 1 a roundabout is spoken with "the first exit", without it as "enter the roundabout". The
// DISTANCE trigger opens with the distance unless a traffic light takes its place, while ACTION
// rows speak none although dist_to is 100.
const ShapeCase kShapes[] = {
    {"en-GB", "an exit is not named while the driver stays on the road",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_route": [{"language_code": "en", "text": "A34"}], "next_street_road_class": "HIGHWAY", "route": [{"language_code": "en", "text": "A34"}], "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, keep right to continue on the A34."},
    {"en-GB", "an exit is not the place of a fork",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, keep right for junction 9 onto High Street."},
    {"en-GB", "the second roundabout is the next one",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Take the first exit at the roundabout and then immediately take the first exit at the next roundabout."},
    {"en-GB", "the second roundabout is the next one",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Enter the roundabout and then immediately enter the next roundabout."},
    {"en-GB", "leaving a roundabout says of what",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "natural_guidance": {"traffic_light": {"count": 1, "dist_to_first_element": 100, "importance": 0.5}}, "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "EXIT_ROUNDABOUT", "next_street": [{"language_code": "en", "text": "Station Road"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Keep right at the next traffic light and then immediately leave the roundabout onto Station Road."},
    {"en-GB", "the street comes with the turn, not inside the purpose",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ENTER_HIGHWAY", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "STREET", "turn": "QUITE_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, turn right onto High Street to join the motorway."},
    {"en-GB", "the side of a goal ahead",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, your destination will be on your left."},
    {"en-GB", "an arrival and a move are two sentences",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, you will reach your destination. Then immediately keep right."},
    {"de-DE", "keine Ausfahrt, wenn man auf der Straße bleibt",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_route": [{"language_code": "en", "text": "A34"}], "next_street_road_class": "HIGHWAY", "route": [{"language_code": "en", "text": "A34"}], "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts halten, um weiter auf der A34 zu fahren."},
    {"de-DE", "der zweite Kreisverkehr ist der nächste",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Im Kreisverkehr die erste Ausfahrt nehmen. Danach sofort im nächsten Kreisverkehr die erste Ausfahrt nehmen."},
    {"de-DE", "den Kreisverkehr verlassen",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "natural_guidance": {"traffic_light": {"count": 1, "dist_to_first_element": 100, "importance": 0.5}}, "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "EXIT_ROUNDABOUT", "next_street": [{"language_code": "en", "text": "Station Road"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "An der nächsten Ampel rechts halten. Danach sofort den Kreisverkehr verlassen in die Straße Station Road."},
    {"de-DE", "die Straße beim Abbiegen, nicht im Zweck",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ENTER_HIGHWAY", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "STREET", "turn": "QUITE_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts abbiegen in die Straße High Street, um auf die Autobahn aufzufahren."},
    {"de-DE", "die Seite des Ziels",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern liegt Ihr Ziel auf der linken Seite."},
    {"de-DE", "Paare in zwei Sätzen",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Jetzt rechts halten in die Straße High Street. Danach erreichen Sie Ihr Ziel."},
    {"de-DE", "kein doppeltes und",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "LEAVE_HIGHWAY", "next_street_road_class": "STREET", "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts halten und die Ausfahrt 9 nehmen. Danach sofort rechts halten."},
    {"de-DE", "das Ziel nach dem Verb",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern im Kreisverkehr die erste Ausfahrt nehmen in die Straße High Street."},
};

// The leading colons are needed. Inside routespeak the bare name testing finds the project's own
// namespace, which holds the package helpers, and not the one of GoogleTest. The fixture keeps no
// state of its own, so all that a case needs comes from its row.
class SentenceShapes : public ::testing::TestWithParam<ShapeCase> {};

// Each row runs the full path from event to sentence: load the package, fill its input from the
// JSON, ask for the text and read the first result. A change to frames, phrases or hooks of either
// language can therefore show up here, even where the tests of the single parts still pass.
TEST_P(SentenceShapes, ReadAsTheVoiceSaysThem) {
    // A package is loaded anew for every row, so no input or result of an earlier event can leak
    // into the next one. This matters because events differ in which fields they set: a leftover
    // exit_name or second maneuver would change the sentence.
    auto package = testing::load_package(GetParam().language);
    // The input has to be filled before the text is requested, as that call takes no arguments and
    // works on what the package holds. Malformed JSON in a row makes parse throw, which GoogleTest
    // reports as a failure of that row alone.
    apply_event(package.input(), nlohmann::json::parse(GetParam().event));
    package.get_text_output();
    // This is an assertion that ends the test, not a mere expectation: if the call wrote nothing,
    // there is no sentence of this event to compare, and reading the first result below would
    // throw or mislead. The shape is printed because the test name carries only a number.
    ASSERT_TRUE(package.last_call_wrote()) << GetParam().shape;
    // Only the first entry of the result list is compared, so further entries would go unnoticed.
    // A pair of maneuvers must therefore arrive as one entry, even where it is spoken as two
    // sentences, such as "Danach sofort rechts halten." after the first move.
    EXPECT_EQ(package.result_list().at(0), GetParam().sentence) << GetParam().shape;
}

// The rows are copied and numbered by position, from 0. The eight English rows come first, so the
// German ones start at 8. A row put in the middle shifts the numbers of all after it, which
// matters to anyone who selects single cases with a filter.
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, SentenceShapes, ::testing::ValuesIn(kShapes));

}  // namespace
}  // namespace routespeak
