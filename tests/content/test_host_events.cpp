// Host events through the en-GB package, under the shipped rules, to their
// prompt ids.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/fixture_package.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// A street junction QUITE_LEFT at `meters`.
json junction(double meters, const char* turn = "QUITE_LEFT") {
    // The spoken distance is cut to a whole number, so 300.0 becomes "300". The unit is fixed to
    // meters, and rows that need another one write their record out in full.
    return {
        {"id", "JUNCTION"},      {"street_road_class", "STREET"},
        {"turn", turn},          {"dist_to", meters},
        {"dist_unit", "METERS"}, {"dist_to_unit_string", std::to_string(static_cast<int>(meters))}};
}

// The record is taken by value, so the caller's copy stays as it was. update() replaces whole
// top-level fields: a null overwrites the old value, and a nested object is exchanged, not merged.
json with(json record, const json& fields) {
    record.update(fields);
    return record;
}

// The count has to agree with the maneuvers in the event, so the builders set both together.
json single(const char* trigger, const json& record) {
    return {{"trigger", trigger}, {"maneuver_count", 1}, {"maneuver_1", record}};
}

// The rows built with this show two outcomes for a bad second maneuver. An unknown id such as
// "TELEPORT" leaves the first one spoken alone, while a known junction with the turn "RETURN"
// silences the pair.
json pair(const char* trigger, const json& first, const json& second) {
    return {
        {"trigger", trigger}, {"maneuver_count", 2}, {"maneuver_1", first}, {"maneuver_2", second}};
}

// json::array is spelled out because plain braces around a single object do not dependably give an
// array of one.
const json kHighStreet = {
    {"next_street", json::array({{{"text", "High Street"}, {"language_code", "ENG"}}})}};
// The first light is 150 m ahead, which is 15 s at the speed of 10 m/s in the rows that use it, so
// it is not close and takes the place of the distance. The row with the light at 40 m keeps
// distance and landmark together.
const json kLight = {
    {"natural_guidance",
     {{"traffic_light", {{"importance", 1}, {"count", 1}, {"dist_to_first_element", 150}}}}}};

// An empty prompt_id means that the event is expected to give silence.
struct EventCase {
    const char* name;
    json event;
    std::optional<std::string> prompt_id;
};

class HostEvent : public ::testing::TestWithParam<EventCase> {};

// Each row loads its own package, so nothing carries over between rows. The order matters:
// apply_event fills the input, get_text_output works on it, and the last_ calls then report on
// that run.
TEST_P(HostEvent, GivesItsPromptId) {
    auto package = testing::load_package("en-GB");
    apply_event(package.input(), GetParam().event);
    package.get_text_output();
    // Stops the row here when the call wrote nothing, before the prompt id is compared.
    ASSERT_TRUE(package.last_call_wrote());
    EXPECT_EQ(package.last_prompt_id(), GetParam().prompt_id);
    // Silence is still an output: the list holds one empty string and is not itself empty.
    if (!GetParam().prompt_id) {
        EXPECT_EQ(package.result_list(), std::vector<std::string>{""});
    }
}

// A prompt id has eight parts split by dots, with "-" for an empty one. The second tells whether
// the distance is spoken, the third is the action, the fourth its purpose and the fifth what is
// named with it. The sixth and eighth belong to the second maneuver, as in "arrive" and "goal". So
// a junction at 300 gives "direction" in the fifth part, at 1500 the same street is dropped, and
// at 5000 the action itself becomes "follow".
INSTANTIATE_TEST_SUITE_P(
    EnGb, HostEvent,
    ::testing::Values(
        EventCase{"RoundaboutEntry",
                  single("ACTION", {{"id", "ENTER_ROUNDABOUT"},
                                    {"dist_to", 30},
                                    {"dist_unit", "METERS"},
                                    {"dist_to_unit_string", "30"}}),
                  "nav.-.enterroundabout.-.-.-.-.-"},
        EventCase{"NamesNearTheTurn", single("RANGE", with(junction(300), kHighStreet)),
                  "nav.afterdistance.turnkeep.-.direction.-.-.-"},
        EventCase{"NoNamesFarAway", single("RANGE", with(junction(1500), kHighStreet)),
                  "nav.afterdistance.turnkeep.-.-.-.-.-"},
        EventCase{"FollowTheRoad", single("RANGE", with(junction(5000), kHighStreet)),
                  "nav.-.follow.-.distance-road.-.-.-"},
        EventCase{"FollowTheMotorway",
                  single("REMINDER", {{"id", "CONTINUE_HIGHWAY"},
                                      {"street_road_class", "HIGHWAY"},
                                      {"dist_to", 12000},
                                      {"dist_unit", "KILOMETERS"},
                                      {"dist_to_unit_string", "12"}}),
                  "nav.-.follow.-.highway.-.-.-"},
        EventCase{"TurnThenArrive",
                  pair("DISTANCE", junction(200, "QUITE_RIGHT"),
                       {{"id", "END"}, {"dist_to", 100}, {"side_of_destination", "RIGHT"}}),
                  "nav.afterdistance.turnkeep.-.-.arrive.-.goal"},
        EventCase{"UnknownSecondLeavesTheFirstAlone",
                  pair("DISTANCE", junction(200), {{"id", "TELEPORT"}}),
                  "nav.afterdistance.turnkeep.-.-.-.-.-"},
        EventCase{"SecondWithoutMoveSilencesThePair",
                  pair("DISTANCE", junction(200), with(junction(80, "RETURN"), kHighStreet)),
                  std::nullopt},
        EventCase{"TrafficLightInPlaceOfTheDistance",
                  {{"trigger", "DISTANCE"},
                   {"maneuver_count", 1},
                   {"current_speed_in_m_s", 10},
                   {"maneuver_1", with(junction(200), kLight)}},
                  "nav.-.turnkeep.-.landmark.-.-.-"},
        EventCase{"NaturalGuidanceSwitchedOff",
                  {{"trigger", "DISTANCE"},
                   {"maneuver_count", 1},
                   {"current_speed_in_m_s", 10},
                   {"voice_settings", {{"nguidance", "false"}}},
                   {"maneuver_1", with(junction(200), kLight)}},
                  "nav.afterdistance.turnkeep.-.-.-.-.-"},
        EventCase{
            "NearFirstLightKeepsTheDistance",
            {{"trigger", "DISTANCE"},
             {"maneuver_count", 1},
             {"maneuver_1",
              with(junction(200),
                   {{"natural_guidance",
                     {{"traffic_light",
                       {{"importance", 1}, {"count", 1}, {"dist_to_first_element", 40}}}}}})}},
            "nav.afterdistance.turnkeep.-.landmark.-.-.-"},
        EventCase{
            "HighwayExit",
            single("DISTANCE", {{"id", "LEAVE_HIGHWAY"},
                                {"street_road_class", "HIGHWAY"},
                                {"turn", "KEEP_RIGHT"},
                                {"dist_to", 1500},
                                {"dist_unit", "KILOMETERS"},
                                {"dist_to_unit_string", "1.5"},
                                {"exit_name", json::array({{{"text", "J7"}}})},
                                {"signpost_direction", json::array({{{"text", "Leeds, York"}}})}}),
            "nav.afterdistance.turnkeep.toexit.direction-exit.-.-.-"},
        EventCase{"JoinTheMotorway",
                  single("REMINDER", {{"id", "ENTER_HIGHWAY"},
                                      {"street_road_class", "STREET"},
                                      {"turn", "KEEP_RIGHT"},
                                      {"dist_to", 800},
                                      {"dist_unit", "METERS"},
                                      {"dist_to_unit_string", "800"}}),
                  "nav.afterdistance.join.-.highway.-.-.-"},
        EventCase{
            "ArrivalOnTheRight",
            single("ACTION", {{"id", "END"}, {"dist_to", 10}, {"side_of_destination", "RIGHT"}}),
            "nav.-.arrive.-.goal-side.-.-.-"},
        EventCase{"FerryTowardsItsSignpost",
                  single("DISTANCE", {{"id", "FERRY"},
                                      {"dist_to", 300},
                                      {"dist_unit", "METERS"},
                                      {"dist_to_unit_string", "300"},
                                      {"signpost_direction", json::array({{{"text", "Calais"}}})}}),
                  "nav.afterdistance.takeferry.-.direction.-.-.-"},
        // A distance the host gave no unit for is left out of the sentence.
        EventCase{"NoUnit", single("RANGE", with(junction(300), {{"dist_unit", nullptr}})),
                  "nav.-.turnkeep.-.-.-.-.-"},
        // A traffic light that the host gives no count for cannot be named.
        EventCase{"LandmarkWithoutCount",
                  single("DISTANCE",
                         with(junction(300), {{"natural_guidance", {{"traffic_light", json::object()}}}})),
                  "nav.afterdistance.turnkeep.-.-.-.-.-"},
        // A maneuver without its distance in meters counts as near.
        EventCase{"NoMeters",
                  single("RANGE", with(with(junction(300), kHighStreet), {{"dist_to", nullptr}})),
                  "nav.afterdistance.turnkeep.-.direction.-.-.-"}),
    [](const auto& info) { return std::string(info.param.name); });

// One package serves two events in a row, so this also checks that "next_immediately" does not
// linger from the first.
TEST(HostEvents, CloseSecondManeuverIsImmediate) {
    auto package = testing::load_package("en-GB");
    apply_event(package.input(), pair("DISTANCE", junction(200), junction(100, "KEEP_RIGHT")));
    package.get_text_output();
    EXPECT_EQ(package.last_prompt_id(), "nav.afterdistance.turnkeep.-.-.turnkeep.-.-");
    // value() falls back to "" when the key is missing, so that case fails as a plain mismatch.
    EXPECT_EQ(package.last_prompt_table().value("next_immediately", ""),
              "nav.variable.immediately");

    // Only the second maneuver's distance changes, from 100 to 151, which is enough to lose the
    // word.
    apply_event(package.input(), pair("DISTANCE", junction(200), junction(151, "KEEP_RIGHT")));
    package.get_text_output();
    // The key must be absent altogether; an empty value would not do.
    EXPECT_FALSE(package.last_prompt_table().contains("next_immediately"));
}

// A roundabout exit that the package has no phrase for, or a number that
// names no exit, is spoken as the roundabout alone, never as an empty place
// in the sentence.
struct ExitCase {
    const char* name;
    // A double, so that rows can hold numbers that are no valid exit, such as 2.5 or 1e300.
    double exit;
    bool second;  // the second maneuver of a pair
    const char* prompt_id;
};

class RoundaboutExit : public ::testing::TestWithParam<ExitCase> {};

// The exit number travels in "extra_integer", which accepts fractions here despite its name.
json roundabout(double exit) {
    return {{"id", "ROUNDABOUT"},      {"street_road_class", "STREET"}, {"extra_integer", exit},
            {"dist_to", 300},          {"dist_unit", "METERS"},         {"dist_to_unit_string", "300"}};
}

// The phrases are cut down on disk first, because the package has to be loaded from the changed
// folder. Each row then sees the same four exits.
TEST_P(RoundaboutExit, IsSpokenOrLeftOut) {
    // The package speaks the exits 1 to 4 only.
    testing::FixturePackage fixture("en-GB");
    json variables = json::parse(std::ifstream(fixture.folder() / "translations/en-GB/variables.json"));
    // Erasing by key does nothing when the key is absent, so the loop need not check for it.
    for (int n = 5; n <= 12; ++n) {
        variables.erase("nav.variable.TAKENTHEXIT." + std::to_string(n));
    }
    // Must come before VoicePackage::load, or the package would still know the higher exits.
    fixture.write("translations/en-GB/variables.json", variables.dump());
    auto package = VoicePackage::load(fixture.folder());
    const auto& c = GetParam();
    // As the second maneuver, the roundabout follows an ordinary junction, whose own part of the
    // sentence must stay intact.
    apply_event(package.input(), c.second ? pair("DISTANCE", junction(200), roundabout(c.exit))
                                          : single("DISTANCE", roundabout(c.exit)));
    package.get_text_output();
    EXPECT_EQ(package.last_prompt_id(), c.prompt_id);
    // Guards the index into the list below.
    ASSERT_EQ(package.result_list().size(), 1u);
    // Braces mark the places to be filled in a phrase. One left in the text would mean that a
    // variable had no value.
    EXPECT_EQ(package.result_list()[0].find_first_of("{}"), std::string::npos)
        << package.result_list()[0];
}

// Exit 4 is the last with a phrase, 5 the first without, and 13 lies beyond those removed above.
// 1e300 fits no integer type, and converting such a double is undefined in C++, so the range has
// to be checked first. The fallback changes "exitroundabout" to "enterroundabout", in the third
// part or, for a pair, in the sixth.
INSTANTIATE_TEST_SUITE_P(
    Exits, RoundaboutExit,
    ::testing::Values(
        ExitCase{"Spoken", 4, false, "nav.afterdistance.exitroundabout.-.-.-.-.-"},
        ExitCase{"BeyondThePhrases", 5, false, "nav.afterdistance.enterroundabout.-.-.-.-.-"},
        ExitCase{"BeyondEveryPackage", 13, false, "nav.afterdistance.enterroundabout.-.-.-.-.-"},
        ExitCase{"NotWhole", 2.5, false, "nav.afterdistance.enterroundabout.-.-.-.-.-"},
        ExitCase{"Huge", 1e300, false, "nav.afterdistance.enterroundabout.-.-.-.-.-"},
        ExitCase{"SecondSpoken", 2, true, "nav.afterdistance.turnkeep.-.-.exitroundabout.-.-"},
        ExitCase{"SecondBeyond", 13, true, "nav.afterdistance.turnkeep.-.-.enterroundabout.-.-"},
        ExitCase{"SecondNotWhole", 1.5, true,
                 "nav.afterdistance.turnkeep.-.-.enterroundabout.-.-"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the package with all its phrases. The full sentence is compared, since the prompt id alone
// does not show which exit was spoken.
TEST(HostEvents, TheTwelfthExitIsSpoken) {
    auto package = testing::load_package("en-GB");
    apply_event(package.input(), single("DISTANCE", roundabout(12)));
    package.get_text_output();
    EXPECT_EQ(package.result_list()[0], "In 300 metres, take the twelfth exit at the roundabout.");
}

}  // namespace
}  // namespace routespeak
