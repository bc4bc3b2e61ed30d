// Host events read from JSON.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// The table starts with two values and the event names only one of them, so the checks tell an
// overwritten value from one that must survive because its key is missing.
TEST(JsonBinding, AssignsPresentKeysAndKeepsTheRest) {
    InputTable input;
    input.speed_warner = "true";
    input.trigger = "GPS_SIGNAL_LOST";
    // The event mixes the shapes a field can have: plain text, whole and fractional numbers, a
    // nested record, a list of objects, a map of objects, a list of numbers and a map of texts.
    apply_event(input, json::parse(R"({
        "trigger": "RANGE", "maneuver_count": 1, "current_speed_in_m_s": 13.5,
        "maneuver_1": {"id": "JUNCTION", "dist_to": 300, "dist_unit": "METERS",
                       "dist_to_unit_string": "300", "turn": "QUITE_LEFT",
                       "next_street": [{"text": "High Street", "language_code": "ENG"}],
                       "next_street_phoneme_nt_sampa": "'haI stri:t",
                       "natural_guidance": {"traffic_light": {"count": 1, "importance": 5}},
                       "lane_information": [0, 1, -1]},
        "voice_settings": {"tts_output_format": "raw"}})"));
    EXPECT_EQ(input.trigger, "RANGE");
    EXPECT_EQ(input.speed_warner, "true");
    EXPECT_EQ(input.maneuver_count, 1);
    // An ASSERT, because the lines below reach through maneuver_1 and must not run when it is
    // absent.
    ASSERT_TRUE(input.maneuver_1);
    EXPECT_EQ(input.maneuver_1->next_street->at(0).text, "High Street");
    EXPECT_EQ(input.maneuver_1->next_street->at(0).language_code, "ENG");
    EXPECT_EQ(input.maneuver_1->next_street_phoneme_nt_sampa, "'haI stri:t");
    EXPECT_EQ(input.maneuver_1->natural_guidance->at("traffic_light").count, 1);
    // Order and the negative entry are kept, and the JSON integers arrive as doubles.
    EXPECT_EQ(input.maneuver_1->lane_information, (std::vector<double>{0, 1, -1}));
    EXPECT_EQ(input.voice_settings->at("tts_output_format"), "raw");
}

// Null is not the same as a missing key: a missing key leaves the earlier value in place, while
// null clears it, for a plain value and for a whole maneuver alike.
TEST(JsonBinding, NullMakesAbsent) {
    InputTable input;
    input.trigger = "RANGE";
    // Set beforehand so that the check below can fail. A maneuver that was never set would look
    // absent even if null were ignored.
    input.maneuver_2 = Maneuver{};
    apply_event(input, json::parse(R"({"trigger": null, "maneuver_2": null})"));
    EXPECT_FALSE(input.trigger);
    EXPECT_FALSE(input.maneuver_2);
}

// The parameter is the event as JSON text. It has to be well-formed, since json::parse runs inside
// EXPECT_THROW and would throw its own exception type instead of EventError.
class BadEvent : public ::testing::TestWithParam<const char*> {};

// The good values before a bad one (keys are read in sorted order) are not
// assigned either.
TEST_P(BadEvent, IsRefusedAndChangesNothing) {
    // Two fields hold known values and the others stay absent, so an assignment made before the
    // fault was found would show up in one of the checks below.
    InputTable input;
    input.trigger = "GPS_SIGNAL_LOST";
    input.maneuver_count = 1;
    EXPECT_THROW(apply_event(input, json::parse(GetParam())), EventError);
    EXPECT_EQ(input.trigger, "GPS_SIGNAL_LOST");
    EXPECT_EQ(input.maneuver_count, 1);
    EXPECT_FALSE(input.maneuver_1);
    // For the event with above_speed_limit true, maneuver_count 2 and trigger 5, two good values
    // are read before the number in trigger is refused. The count must still be 1 and this flag
    // still absent.
    EXPECT_FALSE(input.above_speed_limit);
    EXPECT_FALSE(input.main_attribute_array);
}

// Faults sit at different depths: a root that is not an object, a wrong type in a top-level field,
// in a maneuver, in a list entry or in a map value, and names that no field has. A street entry
// without "text" is refused, though one without "language_code" is accepted elsewhere in these
// tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadEvent,
    ::testing::Values(R"([1, 2])", R"("RANGE")", R"({"trigger": 5})",
                      R"({"trigger": "RANGE", "maneuver_1": {"dist_to": "300"}})",
                      R"({"maneuver_1": {"next_street": "High Street"}})",
                      R"({"maneuver_1": {"next_street": [{"language_code": "ENG"}]}})",
                      R"({"maneuver_1": {"lane_information": [0, "1"]}})",
                      R"({"maneuver_1": {"natural_guidance": {"stop_sign": 3}}})",
                      R"({"maneuver_1": {"no_such_field": 1}})", R"({"voice_settings": {"nguidance": true}})",
                      R"({"above_speed_limit": "yes"})", R"({"unknown": 1})",
                      R"({"above_speed_limit": true, "maneuver_count": 2, "trigger": 5})",
                      R"({"main_attribute_array": {"language_code": "en-GB"}, "maneuver_1": {"id": "END"},
                          "voice_settings": {"tts_output_format": 1}})"));

// The error gives the dotted path from the event's root, so a host can tell a fault in maneuver_2
// from the same fault in maneuver_1.
TEST(JsonBinding, ErrorNamesTheField) {
    InputTable input;
    try {
        apply_event(input, json::parse(R"({"maneuver_2": {"dist_to": "far"}})"));
        // Without this, an event that was wrongly accepted would leave the try block quietly and
        // the test would pass.
        FAIL();
    } catch (const EventError& e) {
        EXPECT_NE(std::string(e.what()).find("maneuver_2.dist_to"), std::string::npos) << e.what();
    }
}

// An error quotes the host's text at fault cut short, however long it is.
TEST(JsonBinding, ErrorQuotesHostTextCutShort) {
    // Far longer than the 200 characters allowed for the message, so an error that quoted the key
    // whole could not pass the size check.
    const std::string long_key(1'000'000, 'k');
    // The same long key is unknown at the root, in a maneuver, in a street entry, in
    // natural_guidance and one of its elements, and in the voice settings. Each level has to cut
    // the quote. In these initializers a list of pairs that start with text becomes an object, and
    // the extra braces around the "text" pair make next_street an array of one object.
    const json cases[] = {
        {{long_key, 1}},
        {{"maneuver_1", {{long_key, 1}}}},
        {{"maneuver_1", {{"next_street", {{{"text", "A"}, {long_key, 1}}}}}}},
        {{"maneuver_1", {{"natural_guidance", {{long_key, 3}}}}}},
        {{"maneuver_1", {{"natural_guidance", {{"stop_sign", {{long_key, 3}}}}}}}},
        {{"voice_settings", {{long_key, 1}}}},
    };
    for (const json& event : cases) {
        InputTable input;
        try {
            apply_event(input, event);
            // ADD_FAILURE does not leave the function, so the remaining levels are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const EventError& e) {
            const std::string what = e.what();
            // The failure output is cut as well. Otherwise a failing check would print a message
            // of a million characters.
            EXPECT_LT(what.size(), 200u) << what.substr(0, 200);
            // At least 80 characters of the key must stand directly before the dots, so the quote
            // is still long enough to recognise.
            EXPECT_NE(what.find(std::string(80, 'k') + "..."), std::string::npos) << what;
        }
    }
}

// An event costs what it holds: a large record the host stored before is not
// copied again by each later event.
TEST(JsonBinding, LaterEventsDoNotCopyWhatTheHostStoredBefore) {
    auto package = testing::load_package("en-GB");
    // This record replaces the manifest's one as a whole, so it has to bring its own language_code
    // for get_text_output to find the templates.
    json attributes = {{"language_code", "en-GB"}};
    for (int i = 0; i < 300'000; ++i) {
        attributes["attribute_" + std::to_string(i)] = "value";
    }
    // Stored before the clock starts: the cost of this one large event is not part of what is
    // measured.
    apply_event(package.input(), json{{"main_attribute_array", attributes}});
    // Neither event names main_attribute_array, so the large record has to stay where it is. The
    // first event is small and the second also carries a maneuver.
    const json events[] = {json::parse(R"({"trigger": "GPS_SIGNAL_LOST"})"),
                           json::parse(R"({"trigger": "RANGE", "maneuver_count": 1,
                               "maneuver_1": {"id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 300,
                                              "dist_unit": "METERS", "dist_to_unit_string": "300"}})")};
    const auto start = std::chrono::steady_clock::now();
    // The two events alternate by i % 2, which makes 1,000 calls of each.
    for (int i = 0; i < 2'000; ++i) {
        apply_event(package.input(), events[i % 2]);
        package.get_text_output();
        // Shows that each event led to a written sentence, so a short time cannot come from calls
        // that did nothing.
        ASSERT_TRUE(package.last_call_wrote());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Copying the record took some 67 ms an event, 134 s for these.
    EXPECT_LT(took.count(), 3.0);
    // The 300,000 numbered attributes and language_code are all still there after the loop.
    EXPECT_EQ(package.input().main_attribute_array->size(), 300'001u);
}

TEST(JsonBinding, WritesARecordAsItReadsIt) {
    // Present but empty values are included on purpose: "traffic_light" is an empty object and
    // "next_route" an empty list, and both must be written back instead of being dropped as
    // absent.
    const json record = json::parse(R"({
        "id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET",
        "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
        "natural_guidance": {"stop_sign": {"importance": 0.5, "count": 2, "dist_to_first_element": 60},
                             "traffic_light": {}},
        "extra_integer": 2.5, "turn": "KEEP_LEFT", "exits_left": 1, "exits_right": 0,
        "side_of_destination": "LEFT", "lane_information": [1, 0, -1],
        "next_street": [{"text": "High Street", "language_code": "en"}, {"text": "A34"}],
        "next_street_phoneme_nt_sampa": "\"haI \"stri:t", "next_street_phoneme_nt_sampa_lang": "en",
        "next_route": [], "route": [{"text": "M40"}], "route_phoneme_nt_sampa": "Em f@:ti",
        "signpost_route": [{"text": "M4"}], "signpost_route_phoneme_nt_sampa_lang": "en",
        "signpost_direction": [{"text": "London, Oxford"}],
        "signpost_direction_phoneme_nt_sampa": "\"lVn.d@n<break>\"Qks.f@d",
        "signpost_direction_phoneme_nt_sampa_lang": "en",
        "exit_name": [{"text": "9", "language_code": null}],
        "exit_name_phoneme_nt_sampa": "naIn", "exit_name_phoneme_nt_sampa_lang": "en"})");
    json expected = record;
    expected["exit_name"][0].erase("language_code");  // null: absent
    const json written = maneuver_to_json(maneuver_from_json(record));
    // Comparing JSON values treats 1500 and 1500.0 as equal, so this check cannot see how a number
    // is written. The dump below does that.
    EXPECT_EQ(written, expected);
    // Whole numbers without a fraction, as a host writes them.
    EXPECT_EQ(written["dist_to"].dump(), "1500");
    // A maneuver with nothing set gives an empty object, not null, which would mean that there is
    // no maneuver.
    EXPECT_EQ(maneuver_to_json(Maneuver{}), json::object());
}

TEST(JsonBinding, EventSetsTheNamedValues) {
    InputTable input;
    input.trigger = "SAFETY_CAMERA_WARNER";
    input.above_speed_limit = true;
    input.maneuver_2 = Maneuver{};
    input.maneuver_2->id = "END";
    input.voice_settings = TextMap{{"tts_output_format", "raw"}};
    // The caller chooses the names. Absent values that are named come out as null, whereas absent
    // fields inside a maneuver are left out. The null matters because applying the event must
    // clear a value, and a missing key would not.
    const json event = event_to_json(
        input, {"trigger", "above_speed_limit", "speed_camera", "maneuver_1", "maneuver_2",
                "current_speed_in_m_s", "voice_settings"});
    EXPECT_EQ(event, json::parse(R"({"trigger": "SAFETY_CAMERA_WARNER", "above_speed_limit": true,
                                     "speed_camera": null, "maneuver_1": null,
                                     "maneuver_2": {"id": "END"}, "current_speed_in_m_s": null,
                                     "voice_settings": {"tts_output_format": "raw"}})"));
    // Read back over other values, the event gives them the written ones.
    InputTable other;
    // These three are null in the event, so they are given values here to prove that reading it
    // back clears them.
    other.speed_camera = "false";
    other.maneuver_1 = Maneuver{};
    other.current_speed_in_m_s = 12;
    apply_event(other, event);
    EXPECT_EQ(event_to_json(other, {"trigger", "above_speed_limit", "speed_camera", "maneuver_1",
                                    "maneuver_2", "current_speed_in_m_s", "voice_settings"}),
              event);
    // A name that cannot be written as an event value is the caller's mistake, reported as
    // std::invalid_argument and not as EventError.
    EXPECT_THROW(event_to_json(input, {"result_list"}), std::invalid_argument);
}

}  // namespace
}  // namespace routespeak
