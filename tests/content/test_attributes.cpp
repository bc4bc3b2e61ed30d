// The maneuver readers and the instruction messages of each class.
#include <gtest/gtest.h>

#include "content/extract/instruction/attributes.hpp"
#include "content/extract/instruction/init.hpp"
#include "content/init.hpp"

namespace routespeak {
namespace {

using Text = std::optional<std::string>;

// One row of the table below: three reader inputs in argument order, then the expected class. All
// four share the type Text and the rows fill them by position, so reordering the fields would
// still compile while every row changed its meaning. std::nullopt stands for a field the host did
// not send, or for no class at all.
struct ClassCase {
    Text id;
    Text street_road_class;
    Text next_street_road_class;
    Text expected;
};

class InstructionClass : public ::testing::TestWithParam<ClassCase> {};

// Comparing optional with optional lets one assertion cover both outcomes: rows that name a class
// and rows that expect std::nullopt.
TEST_P(InstructionClass, FromTypeAndRoadClasses) {
    const auto& c = GetParam();
    EXPECT_EQ(get_instruction_class(c.id, c.street_road_class, c.next_street_road_class),
              c.expected);
}

// JUNCTION is the id whose class is tried against several road classes: it becomes highway_turn
// when both sides are highways, urban or not, and stays junction when either side is missing or a
// STREET. CONTINUE_URBAN_HIGHWAY gives highway_turn even between two STREETs, so its id alone
// decides. Lower-case "junction" gives nothing, because ids match by exact case.
INSTANTIATE_TEST_SUITE_P(
    Readers, InstructionClass,
    ::testing::Values(ClassCase{"JUNCTION", "URBAN_HIGHWAY", "HIGHWAY", "highway_turn"},
                      ClassCase{"JUNCTION", "HIGHWAY", std::nullopt, "junction"},
                      ClassCase{"JUNCTION", std::nullopt, "HIGHWAY", "junction"},
                      ClassCase{"JUNCTION", "STREET", "HIGHWAY", "junction"},
                      ClassCase{"END", std::nullopt, std::nullopt, "arrival"},
                      ClassCase{"STOPOVER", std::nullopt, std::nullopt, "arrival"},
                      ClassCase{"UTURN", std::nullopt, std::nullopt, "uturn"},
                      ClassCase{"FERRY", std::nullopt, std::nullopt, "ferry"},
                      ClassCase{"ROUNDABOUT", std::nullopt, std::nullopt, "roundabout"},
                      ClassCase{"ENTER_ROUNDABOUT", std::nullopt, std::nullopt, "roundabout"},
                      ClassCase{"EXIT_ROUNDABOUT", std::nullopt, std::nullopt, "exit_roundabout"},
                      ClassCase{"ENTER_HIGHWAY_LEFT", std::nullopt, std::nullopt, "enter_highway"},
                      ClassCase{"ENTER_URBAN_HIGHWAY", std::nullopt, std::nullopt, "enter_highway"},
                      ClassCase{"CONTINUE_URBAN_HIGHWAY", "STREET", "STREET", "highway_turn"},
                      ClassCase{"LEAVE_HIGHWAY", std::nullopt, std::nullopt, "highway_turn"},
                      ClassCase{"junction", std::nullopt, std::nullopt, std::nullopt},
                      ClassCase{std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

// Three host classes fold into "street", while the two highway kinds stay apart. An unknown word
// such as MOTORWAY gives the same std::nullopt as a missing one, so callers cannot tell the two
// cases apart.
TEST(Readers, RoadClass) {
    EXPECT_EQ(get_road_class("RURAL"), "street");
    EXPECT_EQ(get_road_class("URBAN"), "street");
    EXPECT_EQ(get_road_class("STREET"), "street");
    EXPECT_EQ(get_road_class("HIGHWAY"), "highway");
    EXPECT_EQ(get_road_class("URBAN_HIGHWAY"), "urban_highway");
    EXPECT_EQ(get_road_class("MOTORWAY"), std::nullopt);
    EXPECT_EQ(get_road_class(std::nullopt), std::nullopt);
}

// Each reader has its own closed vocabulary. A word that is valid elsewhere, such as UTURN for an
// instruction class, still gives std::nullopt from the arrival reader.
TEST(Readers, SmallVocabularies) {
    EXPECT_EQ(get_arrival_class("STOPOVER"), "stopover");
    EXPECT_EQ(get_arrival_class("UTURN"), std::nullopt);
    EXPECT_EQ(get_side_of_road("FRONT"), "front");
    EXPECT_EQ(get_side_of_road("BEHIND"), std::nullopt);
    // "undefined" is a turn word in its own right and differs from std::nullopt, which means that
    // the input was not recognised, here because of its case.
    EXPECT_EQ(get_turn("UNDEFINED"), "undefined");
    EXPECT_EQ(get_turn("keep_left"), std::nullopt);
    EXPECT_EQ(get_highway_category("ENTER_HIGHWAY_RIGHT"), "regular");
    EXPECT_EQ(get_highway_category("ENTER_URBAN_HIGHWAY"), "urban");
    EXPECT_EQ(get_highway_category("LEAVE_HIGHWAY"), std::nullopt);
    // The answer has three states: true for leaving, false for a maneuver on which the question
    // makes sense but the driver stays, and std::nullopt where it does not apply, as for FERRY.
    // Testing only has_value() would mix up the first two.
    EXPECT_EQ(get_leaving_highway("LEAVE_URBAN_HIGHWAY"), true);
    EXPECT_EQ(get_leaving_highway("JUNCTION"), false);
    EXPECT_EQ(get_leaving_highway("FERRY"), std::nullopt);
    // Zero counts as no exit number, so it must not reach a message as exit 0; 3.0 passes through
    // unchanged.
    EXPECT_EQ(get_roundabout_exit_number(0.0), std::nullopt);
    EXPECT_EQ(get_roundabout_exit_number(3.0), 3.0);
}

// The second argument counts the side roads on the left, the third those on the right, and the
// turn picks one. With 1 and 3, LIGHT_LEFT gives 1 and HEAVY_RIGHT gives 3.
TEST(Readers, BreaksBeforeTurnCountOnTheTurnSide) {
    EXPECT_EQ(get_breaks_before_turn("LIGHT_LEFT", 1.0, 3.0), 1.0);
    EXPECT_EQ(get_breaks_before_turn("HEAVY_RIGHT", 1.0, 3.0), 3.0);
    // The right side holds 0, which gives no value; the 2 on the left is not used in its place.
    // Turns without a side give none either, even when both counts are set.
    EXPECT_EQ(get_breaks_before_turn("QUITE_RIGHT", 2.0, 0.0), std::nullopt);
    EXPECT_EQ(get_breaks_before_turn("KEEP_MIDDLE", 2.0, 2.0), std::nullopt);
    EXPECT_EQ(get_breaks_before_turn("NO_TURN", 2.0, 2.0), std::nullopt);
}

// One value outside the range rejects the whole list instead of being skipped: the 3 in {0, 1, 3}
// discards the valid 0 and 1 too. Both bounds, -1 and 2, are accepted, and order and duplicates
// are kept.
TEST(Readers, LaneListOnlyWithValuesFromMinusOneToTwo) {
    EXPECT_EQ(get_lane_information(std::vector<double>{0, 1, 3}), std::nullopt);
    EXPECT_EQ(get_lane_information(std::vector<double>{-2, 1}), std::nullopt);
    EXPECT_EQ(get_lane_information(std::vector<double>{-1, 0, 2, 2}),
              (std::vector<double>{-1, 0, 2, 2}));
    EXPECT_EQ(get_lane_information(std::nullopt), std::nullopt);
}

TEST(Readers, LandmarkKindsOfTheEngine) {
    // The input key is spelled with a hyphen and the result key with an underscore. The roundabout
    // entry is not a supported kind, so it is dropped and one entry remains.
    const auto only_t_junction = get_natural_guidance(std::map<std::string, LandmarkRecord>{
        {"t-junction", LandmarkRecord{1, 0, 20}}, {"roundabout", LandmarkRecord{}}});
    ASSERT_TRUE(only_t_junction);
    EXPECT_EQ(only_t_junction->size(), 1u);
    EXPECT_EQ(only_t_junction->at("t_junction").dist_to_first_element, 20);
    // The underscore spelling is not accepted as input. When no entry survives, the result is
    // std::nullopt, not an empty map.
    EXPECT_EQ(get_natural_guidance(std::map<std::string, LandmarkRecord>{{"t_junction", {}}}),
              std::nullopt);
}

TEST(Readers, DirectionElementFromTheFirstName) {
    // Without a name there is no element, even though a phonetic form and a language are given.
    EXPECT_EQ(get_direction_element(NameList{}, "haI strit", "ENG"), std::nullopt);
    const auto element = get_direction_element(
        NameList{NameEntry{"High Street", std::string("ENG")}, NameEntry{"Low Road", std::nullopt}},
        std::nullopt, "ENG");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->name, "High Street");
    EXPECT_EQ(element->orthographic_language, "ENG");
    EXPECT_EQ(element->phonetic_form, std::nullopt);
    // The phonetic language is filled in although there is no phonetic form, so its presence does
    // not prove that a form exists.
    EXPECT_EQ(element->phonetic_language, "ENG");
    // The reader leaves the preposition open; it depends on the action, which is chosen later
    // during selection.
    EXPECT_EQ(element->preposition_id, std::nullopt);
}

// Only the unit is changed, to lower case. The formatted text is passed on as the host wrote it
// and is not computed from the 500 meters.
TEST(Readers, DistanceKeepsTheHostText) {
    const Distance d = get_distance(500.0, std::string("KiloMeters"), std::string("0.5"));
    EXPECT_EQ(d.value_in_meters, 500.0);
    EXPECT_EQ(d.unit, "kilometers");
    EXPECT_EQ(d.formatted_value_in_units, "0.5");
    EXPECT_EQ(get_distance(500.0, std::nullopt, std::nullopt).unit, std::nullopt);
}

// ---------------------------------------------------------------- messages

NameList names(const char* text) { return NameList{NameEntry{text, std::string("ENG")}}; }

// Wraps one maneuver in a complete input, puts it in slot maneuver_1 and runs the whole
// extraction. A fatal ASSERT cannot be used in a function that returns a value, so a failed
// extraction is recorded by EXPECT_TRUE and an empty table is returned, which avoids reading an
// empty optional.
MessageTable extract_one(Maneuver maneuver, double speed = 12) {
    InputTable input;
    input.trigger = "REMINDER";
    input.marc_code = "ENG";
    input.main_attribute_array = TextMap{{"language_code", "en-GB"}};
    input.current_speed_in_m_s = speed;
    input.maneuver_1 = std::move(maneuver);
    input.maneuver = ManeuverSlot::maneuver_1;
    auto message = extract(input);
    EXPECT_TRUE(message);
    return message.value_or(MessageTable{});
}

// Sets far more fields than any one class uses, so that a test can show what a class leaves out as
// well as what it keeps. Both road classes are HIGHWAY, so JUNCTION becomes highway_turn here
// unless a test changes one of them.
Maneuver full(const char* id) {
    Maneuver m;
    m.id = id;
    m.street_road_class = "HIGHWAY";
    m.next_street_road_class = "HIGHWAY";
    m.dist_to = 800;
    m.dist_unit = "METERS";
    m.dist_to_unit_string = "800";
    m.next_street = names("High Street");
    m.next_route = names("A2");
    m.route = names("A1");
    m.signpost_route = names("M25");
    m.signpost_direction = names("Dover");
    m.exit_name = names("J7");
    m.turn = "LIGHT_LEFT";
    m.exits_left = 1;
    m.exits_right = 3;
    m.lane_information = std::vector<double>{1, 1, 0};
    // This number serves as the roundabout exit; the roundabout case below resets it to get a
    // message without one.
    m.extra_integer = 2;
    // BEHIND is not a known side, so an arrival built from this maneuver has no side_of_road.
    m.side_of_destination = "BEHIND";
    m.natural_guidance =
        std::map<std::string, LandmarkRecord>{{"stop_sign", LandmarkRecord{1, 1, 40}}};
    return m;
}

TEST(Messages, CommonFieldsOfEveryInstruction) {
    const MessageTable m = extract_one(full("UTURN"));
    EXPECT_EQ(m.trigger, "reminder");
    EXPECT_EQ(m.trigger_class, "instruction");
    EXPECT_EQ(m.vp_supported_lang_code, "en");
    EXPECT_EQ(m.vp_marc_lang_code, "eng");
    EXPECT_EQ(m.instruction_class, "uturn");
    EXPECT_EQ(m.road_class, "highway");
    EXPECT_EQ(m.distance.unit, "meters");
    EXPECT_EQ(m.speed, 12);
    ASSERT_TRUE(m.natural_guidance);
    EXPECT_EQ(m.natural_guidance->count("stop_sign"), 1u);
    // A U-turn carries no names and no turn.
    EXPECT_FALSE(m.street || m.route || m.signpost || m.current_route || m.exit_name);
    EXPECT_FALSE(m.turn || m.lane_information);
}

// The host's route becomes current_route and its next_route becomes route. The exit counts of 1
// and 3 are present in the input, yet this class carries no breaks_before_turn.
TEST(Messages, HighwayTurnKeepsCurrentAndNextRoute) {
    Maneuver maneuver = full("JUNCTION");
    const MessageTable m = extract_one(maneuver);
    EXPECT_EQ(m.instruction_class, "highway_turn");
    ASSERT_TRUE(m.current_route && m.route);
    EXPECT_EQ(m.current_route->name, "A1");
    EXPECT_EQ(m.route->name, "A2");
    EXPECT_EQ(m.leaving_highway, false);
    EXPECT_EQ(m.exit_name->name, "J7");
    EXPECT_EQ(m.turn, "light_left");
    EXPECT_FALSE(m.breaks_before_turn);
    EXPECT_TRUE(m.lane_information);
}

TEST(Messages, JunctionCountsSideRoadsOnTheTurnSide) {
    Maneuver maneuver = full("JUNCTION");
    // Changing one side to STREET is enough to turn the same id into a plain junction. LIGHT_LEFT
    // then selects the left count, 1, and the exit name and current route are left out.
    maneuver.street_road_class = "STREET";
    const MessageTable m = extract_one(maneuver);
    EXPECT_EQ(m.instruction_class, "junction");
    EXPECT_EQ(m.breaks_before_turn, 1.0);
    EXPECT_EQ(m.signpost->name, "Dover");
    EXPECT_EQ(m.signpost_route->name, "M25");
    EXPECT_FALSE(m.exit_name || m.current_route);
}

TEST(Messages, ClassFields) {
    const MessageTable arrival = extract_one(full("STOPOVER"));
    EXPECT_EQ(arrival.arrival_class, "stopover");
    EXPECT_EQ(arrival.side_of_road, std::nullopt);
    EXPECT_FALSE(arrival.street);

    const MessageTable entry = extract_one(full("ENTER_URBAN_HIGHWAY"));
    EXPECT_EQ(entry.highway_category, "urban");
    EXPECT_EQ(entry.turn, "light_left");
    EXPECT_FALSE(entry.breaks_before_turn);

    Maneuver roundabout = full("ROUNDABOUT");
    roundabout.extra_integer.reset();
    const MessageTable r = extract_one(roundabout);
    EXPECT_EQ(r.roundabout_exit_number, std::nullopt);
    EXPECT_EQ(r.street->name, "High Street");
    EXPECT_FALSE(r.turn);

    // A ferry keeps the names but drops the turn and the exit number, although the input holds
    // LIGHT_LEFT and 2.
    const MessageTable ferry = extract_one(full("FERRY"));
    EXPECT_TRUE(ferry.street && ferry.route && ferry.signpost_route && ferry.signpost);
    EXPECT_FALSE(ferry.turn || ferry.roundabout_exit_number);
}

}  // namespace
}  // namespace routespeak
