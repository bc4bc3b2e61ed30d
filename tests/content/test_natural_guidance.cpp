// Landmark choice, count adjustment and the three exclusion tests.
#include <gtest/gtest.h>

#include "content/select/instruction/natural_guidance.hpp"
#include "content/support.hpp"

namespace routespeak {
namespace {

using testing::element;
using testing::rule;
using Number = std::optional<double>;

// Landmarks on, importance at least 0.5, counts up to 3, none beyond 500 m,
// the first landmark close within 50 m or 5 s.
constexpr const char* kLandmarkRules = R"({
    "use_natural_guidance": {"Setting": true},
    "use_natural_guidance_with_trigger": {"Attribute": "trigger", "Values": {"range": {"Setting": false},
                                                                           "*": {"Setting": true}}},
    "natural_guidance_importance_threshold": {"Setting": 0.5},
    "natural_guidance_count_limit": {"Setting": 3},
    "natural_guidance_distance_limit": {"Setting": 500},
    "natural_guidance_distance_to_first_element_threshold": {"Setting": 50},
    "natural_guidance_time_to_first_element_threshold": {"Setting": 5},
    "natural_guidance_elements_priority_order": {"Setting": ["traffic_light", "stop_sign", "t_junction"]}
})";

// Asks get_element for the landmark of a junction, taking all eight landmark rules from one
// selection. The defaults pass the gates of kLandmarkRules: 300 m is within the 500 m limit and
// the trigger "distance" falls to the "*" branch, which is true. A test therefore passes just the
// values it varies. The selection points into the rules table, so the testing::Rules object must
// outlive the call.
std::optional<NaturalGuidanceElement> choose(const SelectionRules& r,
                                             const NaturalGuidanceTable& table,
                                             const char* order = "single",
                                             const char* trigger = "distance", double meters = 300,
                                             Number speed = std::nullopt) {
    return get_element(
        std::string(order), trigger, std::string("junction"), meters, speed, table,
        r.get(Rule::use_natural_guidance), r.get(Rule::use_natural_guidance_with_trigger),
        r.get(Rule::natural_guidance_importance_threshold),
        r.get(Rule::natural_guidance_count_limit), r.get(Rule::natural_guidance_distance_limit),
        r.get(Rule::natural_guidance_elements_priority_order),
        r.get(Rule::natural_guidance_distance_to_first_element_threshold),
        r.get(Rule::natural_guidance_time_to_first_element_threshold));
}

// A table with a single landmark, so priority plays no part in the result. With no first distance,
// the closeness adjustment has nothing to work on and the count comes through as given.
NaturalGuidanceTable one(const char* kind, Number importance, Number count,
                         Number first = std::nullopt) {
    return {{kind, LandmarkRecord{importance, count, first}}};
}

// Two outcomes are expected because get_element checks more after the filter. A traffic light with
// importance 0.5 and count 1.5 meets both limits and is kept, yet it is not chosen, since 1.5 has
// no phrase.
struct FilterCase {
    const char* kind;
    Number importance;
    Number count;
    bool kept;    // by the filter
    bool chosen;  // kept, and with a count that has a phrase
};

class LandmarkFilter : public ::testing::TestWithParam<FilterCase> {};

// Runs each row twice: through the filter alone, then through the whole choice. A failure in the
// first part points to the filter, one in the second part alone to the later steps. The t_junction
// row passes both with importance 0 and count 9, so the limits of 0.5 and 3 do not apply to that
// kind.
TEST_P(LandmarkFilter, ImportanceAndCount) {
    const testing::Rules rules(kLandmarkRules);
    const auto& c = GetParam();
    const auto kept = _filter_element_array(one(c.kind, c.importance, c.count),
                                            rules.selection.get(Rule::natural_guidance_importance_threshold),
                                            rules.selection.get(Rule::natural_guidance_count_limit));
    EXPECT_EQ(kept.size(), c.kept ? 1u : 0u);
    const auto chosen = choose(rules.selection, one(c.kind, c.importance, c.count));
    EXPECT_EQ(chosen.has_value(), c.chosen);
    // EXPECT_EQ lets the test go on after a failure, and rows without a landmark are normal here,
    // so the optional is tested before it is read.
    if (chosen) {
        EXPECT_EQ(chosen->type, c.kind);
        EXPECT_EQ(chosen->count, c.count);
    }
}

// An element without importance or count passes the filter unchecked; a
// traffic light or stop sign whose count has no phrase (none, 9, 1.5) is not
// chosen, so that no sentence holds an empty landmark.
INSTANTIATE_TEST_SUITE_P(Filter, LandmarkFilter,
                         ::testing::Values(FilterCase{"traffic_light", 0.5, 1, true, true},
                                           FilterCase{"traffic_light", 0.49, 1, false, false},
                                           FilterCase{"stop_sign", 1, 3, true, true},
                                           FilterCase{"stop_sign", 1, 4, false, false},
                                           FilterCase{"stop_sign", 1, -1, false, false},
                                           FilterCase{"stop_sign", 0.1, std::nullopt, true, false},
                                           FilterCase{"traffic_light", std::nullopt, 9, true, false},
                                           FilterCase{"traffic_light", 0.5, 1.5, true, false},
                                           FilterCase{"t_junction", 0, 9, true, true}));

TEST(LandmarkChoice, PriorityAndVoiceSettings) {
    // Equal importance and counts, so neither value can decide between the two. In the priority
    // list stop_sign stands before t_junction.
    const NaturalGuidanceTable stop_and_end = {{"stop_sign", LandmarkRecord{1, 1, std::nullopt}},
                                               {"t_junction", LandmarkRecord{1, 1, std::nullopt}}};
    const testing::Rules all(kLandmarkRules);
    EXPECT_EQ(choose(all.selection, stop_and_end)->type, "stop_sign");
    // Switching off one kind by voice setting removes just that kind: the choice falls to the next
    // in the priority list instead of coming back empty.
    const testing::Rules no_stop_signs(kLandmarkRules, {{"nguidance_stop_sign", "false"}});
    EXPECT_EQ(choose(no_stop_signs.selection, stop_and_end)->type, "t_junction");
    // The general setting outranks the rule: use_natural_guidance is true in the table, but no
    // landmark is chosen.
    const testing::Rules off(kLandmarkRules, {{"nguidance", "false"}});
    EXPECT_FALSE(choose(off.selection, stop_and_end));
}

// The light has importance 1 and count 2, which pass the filter, so a refusal here comes from a
// gate on distance or trigger, or from a rule that is absent.
TEST(LandmarkChoice, GatesBeforeTheFilter) {
    const testing::Rules rules(kLandmarkRules);
    const auto light = one("traffic_light", 1, 2);
    // The limit is inclusive: 500 m still gets a landmark, 500.5 m does not.
    EXPECT_TRUE(choose(rules.selection, light, "single", "distance", 500));
    EXPECT_FALSE(choose(rules.selection, light, "single", "distance", 500.5));
    // The same landmark at the same 100 m is asked for with two triggers, so the pair shows that
    // the trigger "range" is what stops it, not the distance.
    EXPECT_FALSE(choose(rules.selection, light, "single", "range", 100));
    EXPECT_TRUE(choose(rules.selection, light, "single", "distance", 100));

    // Starts from the full shipped table and takes out one rule. An absent count limit does not
    // mean unlimited counts: get_element then gives no landmark at all.
    auto without_count_limit = testing::shipped_rules_json();
    without_count_limit.erase("natural_guidance_count_limit");
    const testing::Rules incomplete(without_count_limit);
    EXPECT_FALSE(choose(incomplete.selection, light));
}

// The two switches stop landmarks only with a setting of false: a walk that
// ends without a setting lets the landmark through. (A switch set to any
// other value is refused when the rules load.)
struct SwitchCase {
    const char* rule_name;
    const char* rule_json;
    bool chosen;
};

class LandmarkSwitch : public ::testing::TestWithParam<SwitchCase> {};

// Puts the row's rule into an otherwise permissive table. The light would be chosen there, so the
// outcome depends on the replaced switch alone.
TEST_P(LandmarkSwitch, OnlyExactlyFalseStops) {
    const auto& c = GetParam();
    auto table = nlohmann::json::parse(kLandmarkRules);
    // The assignment replaces the whole rule and merges nothing, so the "*" branch of the original
    // is gone. That is why a rule with just a "range" branch, asked with the trigger "distance",
    // ends without a setting.
    table[c.rule_name] = nlohmann::json::parse(c.rule_json);
    const testing::Rules rules(table);
    EXPECT_EQ(choose(rules.selection, one("traffic_light", 1, 2)).has_value(), c.chosen)
        << c.rule_name << " " << c.rule_json;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, LandmarkSwitch,
    ::testing::Values(
        SwitchCase{"use_natural_guidance", R"({"Setting": false})", false},
        // Asked with no attributes, an inner root gives no setting.
        SwitchCase{"use_natural_guidance",
                   R"({"Attribute": "trigger", "Values": {"*": {"Setting": false}}})", true},
        SwitchCase{"use_natural_guidance_with_trigger",
                   R"({"Attribute": "trigger", "Values": {"distance": {"Setting": false}}})",
                   false},
        SwitchCase{"use_natural_guidance_with_trigger",
                   R"({"Attribute": "trigger", "Values": {"range": {"Setting": false}}})", true}));

// The landmark always starts with count 2, so an expected count of 2 means unchanged and 0 means
// adjusted. The first distance is in meters and the speed in meters per second.
struct AdjustCase {
    const char* order;
    Number first;
    Number speed;
    double count;
};

class CountAdjustment : public ::testing::TestWithParam<AdjustCase> {};

// Being close by distance or by time is enough, and both thresholds are inclusive. With 60 m at 12
// m/s the distance is over 50 m, but 60 / 12 = 5 s meets the time threshold, so the count becomes
// 0. With 61 m the time is about 5.08 s, both tests fail and the count stays 2.
TEST_P(CountAdjustment, WhenTheFirstLandmarkIsClose) {
    const testing::Rules rules(kLandmarkRules);
    const auto& c = GetParam();
    const auto chosen = choose(rules.selection, one("traffic_light", 1, 2, c.first), c.order,
                               "distance", 300, c.speed);
    // ASSERT ends the test here if nothing was chosen; with EXPECT the next line would read an
    // empty optional.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Adjust, CountAdjustment,
    ::testing::Values(AdjustCase{"single", 50, std::nullopt, 0},  // at the distance threshold
                      AdjustCase{"single", 51, std::nullopt, 2},  // no speed: distance alone
                      AdjustCase{"first", 60, 12, 0},             // 5 s at 12 m/s
                      AdjustCase{"first", 61, 12, 2},             // over both
                      AdjustCase{"single", 80, 0, 2},             // standing: infinite time
                      AdjustCase{"single", std::nullopt, 1, 2},   // no first distance
                      AdjustCase{"second", 10, 1, 2}));           // never for the second

// Shows the order of the steps: the count is adjusted before landmarks without a speakable count
// are dropped. At 30 m the missing count becomes 0, which can be spoken; at 80 m, with no speed
// given, it stays missing and the stop sign is dropped. Checking the count first would lose the
// close one too.
TEST(CountAdjustment, GivesACountToALandmarkWithoutOne) {
    const testing::Rules rules(kLandmarkRules);
    // Close: spoken without an ordinal. Far, or as the second maneuver's:
    // no count to speak, so no landmark.
    const auto close = choose(rules.selection, one("stop_sign", 1, std::nullopt, 30));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->count, 0);
    EXPECT_FALSE(choose(rules.selection, one("stop_sign", 1, std::nullopt, 80)));
    EXPECT_FALSE(choose(rules.selection, one("stop_sign", 1, std::nullopt, 30), "second"));
}

// A landmark with a count above 0 takes the place of the distance unless the rule says true. A
// missing rule acts like false. With count 0, or with no landmark, the distance stays even when
// the rule is false.
TEST(ExcludesDistance, LandmarkInPlaceOfTheDistance) {
    const ConfigNode keep = rule(R"({"Setting": true})");
    const ConfigNode drop = rule(R"({"Setting": false})");
    // The count is the second value here, whereas LandmarkRecord takes the importance before the
    // count.
    const NaturalGuidanceElement counted{"traffic_light", 2, 1, std::nullopt};
    const NaturalGuidanceElement uncounted{"traffic_light", 0, 1, std::nullopt};
    EXPECT_TRUE(excludes_distance(counted, &drop));
    EXPECT_TRUE(excludes_distance(counted, nullptr));
    EXPECT_FALSE(excludes_distance(counted, &keep));
    EXPECT_FALSE(excludes_distance(uncounted, &drop));
    EXPECT_FALSE(excludes_distance(std::nullopt, &drop));
}

// The names present form a set that picks the branch: a street alone gives "{street}", a route
// with a signpost gives "{route,signpost}". A setting of true lets the landmark stand beside the
// direction; false, no matching branch or no rule excludes it.
TEST(ExcludedByDirection, ByKindAndNames) {
    const ConfigNode with_streets = rule(R"({"Attribute": "direction_info",
                                             "Values": {"{street}": {"Setting": true},
                                                        "{route,signpost}": {"Setting": false}}})");
    const NaturalGuidanceElement light{"traffic_light", 1, 1, std::nullopt};
    DirectionInformation street;
    street.street = element("High Street");
    DirectionInformation route_and_signpost;
    route_and_signpost.route = element("A1");
    route_and_signpost.signpost = element("Dover");
    DirectionInformation signpost;
    signpost.signpost = element("Dover");

    EXPECT_FALSE(excluded_by_direction(street, light, &with_streets));
    EXPECT_TRUE(excluded_by_direction(route_and_signpost, light, &with_streets));
    EXPECT_TRUE(excluded_by_direction(signpost, light, &with_streets));  // no branch
    EXPECT_TRUE(excluded_by_direction(street, light, nullptr));
    // Without a rule the landmark is excluded just when there is a name to compete with. An empty
    // direction, an absent one or an absent landmark excludes nothing.
    EXPECT_FALSE(excluded_by_direction(DirectionInformation{}, light, nullptr));
    EXPECT_FALSE(excluded_by_direction(std::nullopt, light, nullptr));
    EXPECT_FALSE(excluded_by_direction(street, std::nullopt, nullptr));
}

// Exclusion needs a landmark, an action with a lane phrase and a rule that does not give true for
// the order. Here "first" falls to "*", which is false, so the landmark goes; "second" has its own
// branch with true, so it stays.
TEST(ExcludedByLaneInformation, OnlyBesideALanePhrase) {
    const ConfigNode second_only = rule(R"({"Attribute": "instruction_order",
                                            "Values": {"second": {"Setting": true}, "*": {"Setting": false}}})");
    const NaturalGuidanceElement light{"traffic_light", 1, 1, std::nullopt};
    ActionContent with_lane{"turnkeep",
                            {"nav.variable.MOVE.turnleft", "nav.clause.TURN_KEEP.lane-move",
                             "nav.variable.LANE.left.1"}};
    // The same move with its third phrase left empty, so there is no lane phrase. The landmark
    // then stays even with no rule, which would exclude it beside a lane.
    ActionContent without_lane{"turnkeep",
                               {"nav.variable.MOVE.turnleft", "nav.clause.TURN_KEEP.move", {}}};
    const auto first = std::string("first");
    EXPECT_TRUE(excluded_by_lane_information(with_lane, light, first, &second_only));
    EXPECT_FALSE(
        excluded_by_lane_information(with_lane, light, std::string("second"), &second_only));
    EXPECT_TRUE(excluded_by_lane_information(with_lane, light, first, nullptr));
    EXPECT_FALSE(excluded_by_lane_information(without_lane, light, first, nullptr));
    EXPECT_FALSE(excluded_by_lane_information(std::nullopt, light, first, nullptr));
    EXPECT_FALSE(excluded_by_lane_information(with_lane, std::nullopt, first, nullptr));
}

}  // namespace
}  // namespace routespeak
