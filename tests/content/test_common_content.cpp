// The follow form, the common content of every class, the close test and the
// additional-information summary.
#include <gtest/gtest.h>

#include "content/select/common.hpp"
#include "content/select/instruction/init.hpp"
#include "content/support.hpp"

namespace routespeak {
namespace {

using testing::element;
using testing::message;
using testing::rule;
using Text = std::optional<std::string>;

// One row of the threshold table: road class and distance go in, the other fields are expected
// results. When follows is false the test returns early, so the remaining expectations of that row
// are not compared.
struct FollowCase {
    Text road_class;
    double meters;
    bool follows;
    Text additional_information;
    Text highway_category;
    bool with_distance;
};

class FollowForm : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowForm, ThresholdsOfTheShippedRule) {
    const auto table = testing::shipped_rules_json();
    // The thresholds come from the shipped rule table, so a change to suppressing_threshold there
    // can break the rows below without any change in code.
    const ConfigNode threshold = ConfigNode::from_json(table.at("suppressing_threshold"), "s");
    const auto& c = GetParam();
    // The spoken text "7.5" has no relation to the meters in the row. This shows that the
    // threshold is tested on meters while the text is passed through untouched.
    const auto content = get_suppressed_instruction(c.road_class, c.meters, std::string("meters"),
                                                    std::string("7.5"), &threshold);
    ASSERT_EQ(content.has_value(), c.follows);
    if (!content) {
        return;
    }
    EXPECT_EQ(content->action, "follow");
    EXPECT_EQ(content->class_, "follow");
    EXPECT_EQ(content->prompt_class, "instruction");
    // The follow form has "-" as its time even when it carries a distance, unlike the
    // "afterdistance" of ordinary maneuvers.
    EXPECT_EQ(content->time, "-");
    EXPECT_EQ(content->additional_information, c.additional_information);
    EXPECT_EQ(content->highway_category, c.highway_category);
    EXPECT_EQ(content->distance_value.has_value(), c.with_distance);
    EXPECT_EQ(content->distance_unit_phrase_id.has_value(), c.with_distance);
    if (c.with_distance) {
        EXPECT_EQ(content->distance_unit_phrase_id, "nav.variable.UNIT.meters");
        EXPECT_EQ(content->distance_value, "7.5");
    }
    // The language codes are not filled in by this function, since it receives none.
    EXPECT_FALSE(content->vp_marc_lang_code);
}

// Thresholds are inclusive. A street follows without distance from 10000 meters and with distance
// from 3000 up to that point, so 9999.5 still speaks it and 2999 gives nothing. Highways of both
// kinds have no distance form: 9999 already gives nothing. A missing road class follows from 10000
// meters, but has no summary.
INSTANTIATE_TEST_SUITE_P(
    Rules, FollowForm,
    ::testing::Values(
        FollowCase{"street", 10000, true, "road", std::nullopt, false},
        FollowCase{"street", 9999.5, true, "distance-road", std::nullopt, true},
        FollowCase{"street", 3000, true, "distance-road", std::nullopt, true},
        FollowCase{"street", 2999, false, std::nullopt, std::nullopt, false},
        FollowCase{"highway", 10000, true, "highway", "nav.variable.HIGHWAY.regular", false},
        FollowCase{"urban_highway", 12000, true, "highway", "nav.variable.HIGHWAY.urban", false},
        FollowCase{"highway", 9999, false, std::nullopt, std::nullopt, false},
        FollowCase{std::nullopt, 10000, true, std::nullopt, std::nullopt, false},
        FollowCase{std::nullopt, 5000, false, std::nullopt, std::nullopt, false}));

// A unit id lends its storage to the next one written: the next holds its
// own unit, whatever the lent one held.
TEST(FollowForm, UnitIdInLentStorageHoldsItsOwnUnit) {
    const auto table = testing::shipped_rules_json();
    const ConfigNode threshold = ConfigNode::from_json(table.at("suppressing_threshold"), "s");
    // Not const, because lending empties the optional below. The long unit "kilometers" is chosen
    // so that leftover characters would show up once the shorter "m" is written into the same
    // storage.
    auto first = get_suppressed_instruction("street", 3000, std::string("kilometers"),
                                            std::string("3"), &threshold);
    ASSERT_TRUE(first && first->distance_unit_phrase_id);
    // Lending gives the string away: the optional is empty afterwards, so a caller must have
    // finished with the id before this call.
    lend_unit_phrase_id(first->distance_unit_phrase_id);
    EXPECT_FALSE(first->distance_unit_phrase_id);
    const auto second = get_suppressed_instruction("street", 3000, std::string("m"),
                                                   std::string("3000"), &threshold);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->distance_unit_phrase_id, "nav.variable.UNIT.m");
}

// Without a rule nothing follows, however far the maneuver is. A threshold of -1 has the opposite
// effect and lets even a distance of 0 follow.
TEST(FollowForm, ThresholdWithoutRuleOrBelowZero) {
    EXPECT_FALSE(get_suppressed_instruction("street", 1e9, std::string("meters"), std::string("1"),
                                            nullptr));
    const ConfigNode always = rule(R"({"Setting": -1})");
    EXPECT_TRUE(
        get_suppressed_instruction("street", 0, std::string("meters"), std::string("0"), &always));
}

TEST(FollowForm, DistanceThatCannotBeSpokenGivesThePlainForm) {
    // Only the with_distance branch exists, so 5000 meters can pass the test through that branch
    // alone. The unit is missing, so the distance cannot be spoken; the result is then the plain
    // "road" form and not a refusal.
    const ConfigNode threshold =
        rule(R"({"Attribute": "distance_flag", "Values": {"with_distance": {"Setting": 3000}}})");
    const auto content =
        get_suppressed_instruction("street", 5000, std::nullopt, std::string("5"), &threshold);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->additional_information, "road");
    EXPECT_FALSE(content->distance_value || content->distance_unit_phrase_id);
    // A maneuver without its distance in meters is never far.
    EXPECT_FALSE(get_suppressed_instruction("street", std::nullopt, std::string("meters"),
                                            std::string("5"), &threshold));
}

TEST(FollowForm, RoadClassWithoutSummaryGetsNoneWithTheDistance) {
    // Only a rule of a package's own reaches a road class outside the three.
    const ConfigNode threshold =
        rule(R"({"Attribute": "distance_flag", "Values": {"with_distance": {"Setting": 0}}})");
    // A threshold of 0 lets the unknown class through. It has no summary word, so even "distance"
    // is left out of the summary, while the distance value itself is kept.
    const auto content = get_suppressed_instruction("ferry_lane", 100, std::string("meters"),
                                                    std::string("100"), &threshold);
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->additional_information);
    EXPECT_EQ(content->distance_value, "100");
    // Missing parts are written as "-", so the absent summary still leaves a well-formed prompt
    // id.
    EXPECT_EQ(get_prompt_table(*content, std::nullopt).prompt_id, "nav.-.follow.-.-.-.-.-");
}

// ---------------------------------------------------------------- common content

TEST(CommonContent, TimeByTriggerAndClass) {
    struct Case {
        const char* instruction_class;
        const char* trigger;
        const char* time;
        bool distance;
    };
    // At the action trigger no distance is spoken: roundabout and arrival give "-", while the
    // other two classes give "now". With the reminder and range triggers the distance is spoken
    // whatever the class, so roundabout changes from "-" to "afterdistance".
    for (const Case& c :
         {Case{"roundabout", "action", "-", false}, Case{"arrival", "action", "-", false},
          Case{"exit_roundabout", "action", "now", false}, Case{"junction", "action", "now", false},
          Case{"uturn", "reminder", "afterdistance", true},
          Case{"roundabout", "range", "afterdistance", true}}) {
        MessageTable m = message(c.instruction_class, c.trigger, 400);
        // 0.25 miles is close to 400 meters but not equal to it, so a value recomputed from the
        // meters would not match this text.
        m.distance.formatted_value_in_units = "0.25";
        m.distance.unit = "miles";
        const ContentTable content = select_common_content(m, nullptr);
        EXPECT_EQ(content.time, c.time) << c.instruction_class << " " << c.trigger;
        EXPECT_EQ(content.class_, c.instruction_class);
        EXPECT_EQ(content.prompt_class, "instruction");
        EXPECT_EQ(content.vp_marc_lang_code, "eng");
        EXPECT_EQ(content.vp_supported_lang_code, "en");
        EXPECT_EQ(content.distance_value.has_value(), c.distance);
        if (c.distance) {
            EXPECT_EQ(content.distance_value, "0.25");
            EXPECT_EQ(content.distance_unit_phrase_id, "nav.variable.UNIT.miles");
        }
        // A null rule sets no close limit, so the phrase is absent here only because these
        // maneuvers are not the second of a pair.
        EXPECT_FALSE(content.immediately);
    }
}

// Value and unit are spoken together or not at all. Each pass removes one of them, and both fields
// must then be empty, with the time "-" so that no "afterdistance" is left without a distance.
TEST(CommonContent, DistanceThatCannotBeSpokenIsLeftOut) {
    for (bool unit : {false, true}) {
        MessageTable m = message("junction", "distance", 400);
        if (unit) {
            m.distance.formatted_value_in_units.reset();
        } else {
            m.distance.unit.reset();
        }
        const ContentTable content = select_common_content(m, nullptr);
        EXPECT_EQ(content.time, "-");
        EXPECT_FALSE(content.distance_value || content.distance_unit_phrase_id);
    }
}

// The order is tested as well as the distance: a first or single maneuver is not close even at 10
// meters. The limit is inclusive, so 150 is close and 150.5 is not. A missing rule or branch means
// no limit, which makes 5000 meters close, but a missing distance is never close.
TEST(CloseTest, OnlyTheSecondManeuverWithinTheLimit) {
    const ConfigNode limit = rule(R"({"Attribute": "instruction_class",
                                      "Values": {"junction": {"Setting": 150}}})");
    struct Case {
        const char* order;
        const char* instruction_class;
        std::optional<double> meters;
        const ConfigNode* rule;
        bool close;
    };
    for (const Case& c : {Case{"second", "junction", 150, &limit, true},
                          Case{"second", "junction", 150.5, &limit, false},
                          Case{"first", "junction", 10, &limit, false},
                          Case{"single", "junction", 10, nullptr, false},
                          Case{"second", "uturn", 5000, &limit, true},  // no branch: no limit
                          Case{"second", "junction", 5000, nullptr, true},
                          Case{"second", "junction", std::nullopt, &limit, false}}) {
        MessageTable m = message(c.instruction_class, "reminder", 0, c.order);
        // Overwrites the 0 given to message(), because a row may need the distance to be absent,
        // not zero.
        m.distance.value_in_meters = c.meters;
        EXPECT_EQ(_is_immediate_maneuver(m, c.rule), c.close)
            << c.order << " " << c.instruction_class << " " << c.meters.value_or(-1);
        // Checks that the same decision reaches the content, so the test function and the
        // "immediately" field cannot drift apart.
        EXPECT_EQ(select_common_content(m, c.rule).immediately.has_value(), c.close);
    }
}

// ---------------------------------------------------------------- summary

TEST(Summary, ComponentsInByteOrder) {
    // Street, route and signpost are three fields but one component, so "direction" appears once
    // and is not repeated.
    ContentTable all_names;
    all_names.street = element("High Street");
    all_names.route = element("A1");
    all_names.signpost = element("Dover");
    EXPECT_EQ(get_additional_info(all_names), "direction");

    ContentTable landmark_and_street;
    landmark_and_street.natural_guidance = NaturalGuidanceElement{"stop_sign", 1, 1, std::nullopt};
    landmark_and_street.street = element("High Street");
    EXPECT_EQ(get_additional_info(landmark_and_street), "direction-landmark");

    // The side is assigned before the goal, yet "goal" comes first in the summary: the order is
    // that of the words, not of the assignments or fields.
    ContentTable arrival;
    arrival.side_of_road = "nav.variable.SIDE.left";
    arrival.goal = "nav.variable.GOAL.destination";
    EXPECT_EQ(get_additional_info(arrival), "goal-side");

    ContentTable entry;
    // A landmark with zero counts still adds "landmark", because the summary asks whether the
    // element is present, not how many there are. This differs from the distance rule, where an
    // uncounted landmark has no effect.
    entry.natural_guidance = NaturalGuidanceElement{"t_junction", 0, 0, std::nullopt};
    entry.highway_category = "nav.variable.HIGHWAY.regular";
    entry.route = element("M4");
    EXPECT_EQ(get_additional_info(entry), "direction-highway-landmark");

    ContentTable exit;
    exit.exit_name = element("J7");
    exit.signpost = element("Dover");
    EXPECT_EQ(get_additional_info(exit), "direction-exit");
}

// Exit number, turn, purpose, "immediately" and distance add nothing to the summary for ordinary
// content. The result is std::nullopt and not an empty string. The word "distance" seen in follow
// prompts is therefore not produced here from distance_value.
TEST(Summary, FieldsThatDoNotCount) {
    ContentTable content;
    content.roundabout_exit_number = "nav.variable.TAKENTHEXIT.2";
    content.turn_information =
        TurnInformation{"nav.variable.MOVE.turnleft", "nav.clause.TURN_KEEP.move", {}};
    content.purpose = "toexit";
    content.immediately = "nav.variable.immediately";
    content.distance_value = "300";
    EXPECT_EQ(get_additional_info(content), std::nullopt);
}

}  // namespace
}  // namespace routespeak
