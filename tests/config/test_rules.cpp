// The rule walk and the per-call assembly of the selection rules.
#include <gtest/gtest.h>

#include <fstream>

#include "config/init.hpp"
#include "content/select/common.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// Reads the rules file from the source tree, so the numbers and lists expected below change with
// that file. If it cannot be opened, json::parse meets an empty stream and throws, which fails the
// test instead of running it on no rules.
RulesTable shipped_rules() {
    std::ifstream in(testing::source_dir() / "data/config/rules.json");
    return RulesTable::from_json(json::parse(in));
}

// One row of the walk: the name becomes the test's suffix, and the attributes are set in the order
// given before the rule is walked.
struct WalkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> attributes;
    json expected;  // null: no setting
};

class IgnoreWarningWalk : public ::testing::TestWithParam<WalkCase> {};

// Tells two outcomes apart: no setting, where the walk gives a null pointer, and a setting, where
// the value behind the pointer is compared.
TEST_P(IgnoreWarningWalk, GivesTheSetting) {
    const RulesTable rules = shipped_rules();
    AttributeTable attributes;
    for (const auto& [name, value] : GetParam().attributes) {
        attributes.set(name, std::string(value));
    }
    const json* setting = get_config_value(rules.get(Rule::ignore_warning), &attributes);
    if (GetParam().expected.is_null()) {
        EXPECT_EQ(setting, nullptr);
    } else {
        // ASSERT rather than EXPECT: it leaves the test on a null pointer, which the next line
        // would otherwise read through.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(*setting, GetParam().expected);
    }
}

// A `nullptr` in the last place becomes a JSON null and so means "no setting", while `false` there
// expects a setting whose value is false. The row names go into the test names, so they must be
// unique and free of blanks and dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoreWarningWalk,
    ::testing::Values(
        WalkCase{"camera_off", {{"trigger_class", "safety_camera_warning"}, {"use_speed_camera", "false"}}, true},
        WalkCase{"camera_on", {{"trigger_class", "safety_camera_warning"}, {"use_speed_camera", "true"}}, false},
        WalkCase{"camera_switch_absent", {{"trigger_class", "safety_camera_warning"}}, nullptr},
        WalkCase{"gps_lost_has_no_branch", {{"trigger_class", "simple_warning"}, {"trigger", "gps_signal_lost"}}, nullptr},
        WalkCase{"speed_warner_off",
                 {{"trigger_class", "simple_warning"}, {"trigger", "speed_warner"}, {"use_speed_warner", "false"}},
                 true},
        WalkCase{"instruction", {{"trigger_class", "instruction"}}, false},
        WalkCase{"no_attributes", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance flag alone settles the first case: 10000 with no road class set. With a distance
// the road class decides: a street gives 3000, a highway no setting.
TEST(RuleWalk, SuppressingThreshold) {
    const RulesTable rules = shipped_rules();
    AttributeTable without;
    without.set("distance_flag", std::string("without_distance"));
    EXPECT_EQ(setting_number(get_config_value(rules.get(Rule::suppressing_threshold), &without)), 10000);
    AttributeTable highway;
    highway.set("distance_flag", std::string("with_distance")).set("road_class", std::string("highway"));
    EXPECT_EQ(get_config_value(rules.get(Rule::suppressing_threshold), &highway), nullptr);
    AttributeTable street;
    street.set("distance_flag", std::string("with_distance")).set("road_class", std::string("street"));
    EXPECT_EQ(setting_number(get_config_value(rules.get(Rule::suppressing_threshold), &street)), 3000);
}

// A missing rule and a missing attribute table both give null. The last check walks the same leaf
// with an empty table and gets its setting, so the null before it comes from the missing table,
// not from the leaf.
TEST(RuleWalk, AbsentRuleOrTableGivesNothing) {
    AttributeTable attributes;
    const ConfigNode leaf = ConfigNode::leaf(5);
    EXPECT_EQ(get_config_value(nullptr, &attributes), nullptr);
    EXPECT_EQ(get_config_value(&leaf, nullptr), nullptr);
    ASSERT_NE(get_config_value(&leaf, &attributes), nullptr);
}

// The pointer tells whether a setting exists, not whether it is on: a false leaf gives a non-null
// pointer, yet `setting_is_set` is false for it.
TEST(RuleWalk, FalseLeafIsASetting) {
    const ConfigNode leaf = ConfigNode::leaf(false);
    AttributeTable attributes;
    const json* setting = get_config_value(&leaf, &attributes);
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting_is_false(setting));
    EXPECT_FALSE(setting_is_set(setting));
}

// "x" has a branch of its own and gives 1 although "*" is there too; "y" has none and falls back
// to "*", giving 2.
TEST(RuleWalk, OwnBranchBeatsStar) {
    const ConfigNode node = ConfigNode::from_json(
        json::parse(R"({"Attribute":"a","Values":{"x":{"Setting":1},"*":{"Setting":2}}})"), "test");
    AttributeTable x, y;
    x.set("a", std::string("x"));
    y.set("a", std::string("y"));
    EXPECT_EQ(setting_number(get_config_value(&node, &x)), 1);
    EXPECT_EQ(setting_number(get_config_value(&node, &y)), 2);
}

// Follows one attribute through its changes: "x" then "y" gives 2, an absent value leaves "y" and
// still 2, and "x" again gives 1. The named string is declared ahead of the table and so outlives
// it.
TEST(RuleWalk, AttributeSetAgainGivesTheLastValue) {
    const ConfigNode node = ConfigNode::from_json(
        json::parse(R"({"Attribute":"a","Values":{"x":{"Setting":1},"y":{"Setting":2}}})"), "test");
    const std::string x = "x";
    AttributeTable attributes;
    attributes.set("a", x).set("a", std::string("y"));
    EXPECT_EQ(setting_number(get_config_value(&node, &attributes)), 2);
    attributes.set("a", std::optional<std::string>());  // an absent value changes nothing
    EXPECT_EQ(setting_number(get_config_value(&node, &attributes)), 2);
    attributes.set("a", std::optional<std::string>("x"));  // a temporary is kept by the table
    EXPECT_EQ(setting_number(get_config_value(&node, &attributes)), 1);
}

// In turn: an unknown rule name, an attribute without its values, a list in place of a node, a
// null setting, and a list as the whole table. The exception type matters, because
// VoicePackage::load turns std::invalid_argument into a PackageError for the rules file.
TEST(RulesTableLoad, RejectsMalformedTrees) {
    for (const char* bad : {R"({"nope":{"Setting":1}})", R"({"lane_count_limit":{"Attribute":"a"}})",
                            R"({"lane_count_limit":[1]})", R"({"lane_count_limit":{"Setting":null}})",
                            R"([])"}) {
        EXPECT_THROW(RulesTable::from_json(json::parse(bad)), std::invalid_argument) << bad;
    }
}

// Walks with an empty attribute table and returns a copy of the list. No setting comes back as a
// JSON null, which differs from an empty list, so a rule that is gone and a list with nothing left
// in it cannot be confused.
json priority_of(const SelectionRules& rules) {
    AttributeTable none;
    const json* setting =
        get_config_value(rules.get(Rule::natural_guidance_elements_priority_order), &none);
    return setting ? *setting : json();
}

// Each call starts from the same rules table: "traffic_light" is dropped in the first and back in
// the second, so a switch does not alter the table itself. With all three switches off the setting
// remains, as an empty list.
TEST(SelectionRules, LandmarkSwitchesDropKindsForOneCall) {
    const RulesTable rules = shipped_rules();
    const auto off = get_selection_rules(rules, {{"nguidance_trafficlights", "false"}});
    EXPECT_EQ(priority_of(off), json::parse(R"(["stop_sign","t_junction"])"));
    const auto on = get_selection_rules(rules, {{"nguidance_trafficlights", "true"}});
    EXPECT_EQ(priority_of(on), json::parse(R"(["traffic_light","stop_sign","t_junction"])"));
    // A switch name that matches none of the listed kinds drops nothing, not even "t_junction".
    const auto junction = get_selection_rules(rules, {{"nguidance_junction", "false"}});
    EXPECT_EQ(priority_of(junction), json::parse(R"(["traffic_light","stop_sign","t_junction"])"));
    const auto all_off = get_selection_rules(rules, {{"nguidance_trafficlights", "false"},
                                                     {"nguidance_stop_sign", "false"},
                                                     {"nguidance_t_junction", "false"}});
    EXPECT_EQ(priority_of(all_off), json::array());
}

// "false" and "true" replace the table's setting for the call.
TEST(SelectionRules, NguidanceOverridesTheTable) {
    const RulesTable rules = shipped_rules();
    AttributeTable none;
    const auto off = get_selection_rules(rules, {{"nguidance", "false"}});
    EXPECT_TRUE(setting_is_false(get_config_value(off.get(Rule::use_natural_guidance), &none)));
    const auto on = get_selection_rules(rules, {{"nguidance", "true"}});
    EXPECT_TRUE(setting_is_true(get_config_value(on.get(Rule::use_natural_guidance), &none)));
    const auto other = get_selection_rules(rules, {{"nguidance", "yes"}});
    // Compares pointers, not values: with "yes" the selection rules still refer to the table's own
    // node.
    EXPECT_EQ(other.get(Rule::use_natural_guidance), rules.get(Rule::use_natural_guidance));
}

}  // namespace
}  // namespace routespeak
