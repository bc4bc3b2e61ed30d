// Turn information: move phrases, lane recommendation and the clause framing
// them.
#include <gtest/gtest.h>

#include "content/select/instruction/init.hpp"
#include "content/select/instruction/lane_information.hpp"
#include "content/support.hpp"

namespace routespeak {
namespace {

using testing::rule;
using Text = std::optional<std::string>;
using Lanes = std::vector<double>;

// Checks how a turn and its lanes become phrase ids, from the single steps up to the complete turn
// information. A turn text is split into action and bearing, which lead to the move phrase. A lane
// list goes through get_recommended_lanes, then use decides whether the advice may be spoken, and
// get_lane_phrase_id names the lanes for the bearing. get_action_for_turn brings both together and
// picks the clause that holds the move, the lanes or both. An empty optional stands for no phrase
// throughout, and tables of cases feed the parameterised tests.
struct MoveCase {
    Text turn;
    // Side roads before the turn. With order "second", 1 gives the second and 2 the third road on
    // that side; without a value no road is counted.
    std::optional<double> breaks;
    // Only "second" leads to a counted phrase in the cases below; "first" and "single" give the
    // plain move.
    const char* order;
    Text expected;
};

class MovePhrase : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovePhrase, ByTurnSideRoadsAndOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(_get_move_phrase_id(c.turn, c.breaks, std::string(c.order)), c.expected);
}

// The rows with keep_right and 1 differ only in the order: "second" gives secondright, "first"
// gives keepright. Counting ends at the third road, so heavy_left with 3 falls back to
// turnsharplyleft. A counted phrase also drops the strength of the turn: light_left with 1 becomes
// secondleft, not a slight turn.
INSTANTIATE_TEST_SUITE_P(
    Turns, MovePhrase,
    ::testing::Values(
        MoveCase{"keep_right", 1, "second", "nav.variable.MOVE.secondright"},
        MoveCase{"keep_right", 1, "first", "nav.variable.MOVE.keepright"},
        MoveCase{"light_left", 1, "second", "nav.variable.MOVE.secondleft"},
        MoveCase{"heavy_left", 2, "second", "nav.variable.MOVE.thirdleft"},
        MoveCase{"quite_right", 2, "second", "nav.variable.MOVE.thirdright"},
        MoveCase{"heavy_left", 3, "second", "nav.variable.MOVE.turnsharplyleft"},
        MoveCase{"light_right", std::nullopt, "single", "nav.variable.MOVE.turnslightlyright"},
        MoveCase{"quite_right", std::nullopt, "single", "nav.variable.MOVE.turnright"},
        MoveCase{"heavy_right", std::nullopt, "single", "nav.variable.MOVE.turnsharplyright"},
        MoveCase{"quite_left", std::nullopt, "single", "nav.variable.MOVE.turnleft"},
        MoveCase{"keep_left", std::nullopt, "single", "nav.variable.MOVE.keepleft"},
        MoveCase{"keep_middle", std::nullopt, "single", "nav.variable.MOVE.keepmiddle"},
        MoveCase{"no_turn", 1, "second", "nav.variable.MOVE.continuestraight"},
        // Side roads only count on a left or right bearing.
        MoveCase{"keep_middle", 1, "second", "nav.variable.MOVE.keepmiddle"},
        MoveCase{"return", std::nullopt, "single", std::nullopt},
        MoveCase{"undefined", 1, "second", std::nullopt},
        MoveCase{std::nullopt, std::nullopt, "single", std::nullopt}));

TEST(TurnActionAndBearing, OfTheTenValidTurns) {
    const auto keep = _get_turn_action_and_bearing(std::string("keep_middle"));
    // The lines below read through the optional, so an empty one must end the test here.
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->action, "keep");
    EXPECT_EQ(keep->bearing, "middle");
    const auto straight = _get_turn_action_and_bearing(std::string("no_turn"));
    EXPECT_EQ(straight->action, "continue");
    EXPECT_EQ(straight->bearing, "straight");
    EXPECT_EQ(_get_turn_action_and_bearing(std::string("heavy_left"))->action, "turn");
    // A turn that is not valid gives an empty optional and not a pair of empty texts.
    EXPECT_FALSE(_get_turn_action_and_bearing(std::string("return")));
}

// ---------------------------------------------------------------- lanes

const ConfigNode kLanesOn = rule(R"({"Setting": true})");

// The lane phrase for a list and a bearing with lane advice on and no limit.
Text lane_phrase(const Lanes& lanes, const std::string& bearing,
                 const ConfigNode* count_limit = nullptr) {
    const auto recommendation = get_recommended_lanes(lanes);
    // Mirrors the split of a turn text, where the bearing straight belongs to the action continue.
    // A bearing of middle is passed with turn here.
    const Text action = bearing == "straight" ? "continue" : "turn";
    // An empty result of this helper can come from here or from get_lane_phrase_id, so a case that
    // expects no phrase does not tell which of the two refused.
    if (!use("distance", recommendation, action, bearing, "street", 100, &kLanesOn, nullptr)) {
        return std::nullopt;
    }
    return get_lane_phrase_id(recommendation, bearing, count_limit);
}

struct LaneCase {
    // The lanes from left to right. Values of 0 and below are not recommended; where 1 and 2 occur
    // side by side, the higher value can narrow the advice.
    Lanes lanes;
    const char* bearing;
    Text expected;
};

class WorkedLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(WorkedLanes, PhraseId) {
    EXPECT_EQ(lane_phrase(GetParam().lanes, GetParam().bearing), GetParam().expected);
}

// For {0, 1, 2, 2} and right, only the two lanes with 2 are named, as they lie on the side of the
// turn. In {0, 2, 1, 1} the higher value lies away from it, so all three recommended lanes count.
// When the recommended lanes fill the whole road and no such narrowing applies, the phrase is
// "any", as for {2, 1} and right. A gap on the side of the turn gives no phrase, as for {1, 1, 1,
// 0} and right.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedLanes,
    ::testing::Values(
        LaneCase{{0, 1, 2, 2}, "right", "nav.variable.LANE.right.2"},
        LaneCase{{2, 2, 1, 0}, "left", "nav.variable.LANE.left.2"},
        LaneCase{{1, 1, 1}, "right", "nav.variable.LANE.any"},
        LaneCase{{1, 2}, "left", "nav.variable.LANE.any"},
        LaneCase{{2, 1}, "left", "nav.variable.LANE.left.1"},
        LaneCase{{1, 2}, "right", "nav.variable.LANE.right.1"},
        LaneCase{{2, 1}, "right", "nav.variable.LANE.any"},
        LaneCase{{1, 1, 0, 0}, "left", "nav.variable.LANE.left.2"},
        LaneCase{{1, 1, 2, 0, 0}, "left", "nav.variable.LANE.left.3"},
        LaneCase{{0, 2, 1, 1}, "right", "nav.variable.LANE.right.3"},
        LaneCase{{1, 2, 1}, "left", "nav.variable.LANE.any"},
        LaneCase{{-1, 1, 1}, "right", "nav.variable.LANE.right.2"},
        LaneCase{{0, 0, 1, 1}, "left", std::nullopt}, LaneCase{{1, 1, 1, 0}, "right", std::nullopt},
        LaneCase{{1, 0, 1}, "left", std::nullopt}, LaneCase{{1}, "left", std::nullopt},
        LaneCase{{2, 2, 2, 1}, "left", "nav.variable.LANE.left.3"},
        LaneCase{{1, 2, 2, 2}, "right", "nav.variable.LANE.right.3"},
        LaneCase{{1, 1}, "middle", std::nullopt}, LaneCase{{1, 1}, "straight", std::nullopt},
        LaneCase{{0, 0}, "left", std::nullopt}, LaneCase{{}, "left", std::nullopt}));

TEST(LaneAnalysis, GroupFields) {
    // The recommended group is 1, 2, 2, with one lane left of it. The value changes at the second
    // lane of the group, so step is 2, counted from 1 inside the group. From there on 3 - 2 + 1 =
    // 2 lanes remain, the number in the phrase LANE.right.2.
    const auto rising = get_recommended_lanes(Lanes{0, 1, 2, 2});
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->count, 3);
    EXPECT_TRUE(rising->increasing);
    EXPECT_FALSE(rising->decreasing);
    EXPECT_EQ(rising->step, 2);
    EXPECT_EQ(rising->left_gap, 1);
    EXPECT_EQ(rising->right_gap, 0);
    EXPECT_EQ(rising->total, 4);

    // Here the group is 2, 2, 1 and changes at its third lane, so step is 3. The 3 - 1 = 2 lanes
    // before it are those of LANE.left.2.
    const auto falling = get_recommended_lanes(Lanes{2, 2, 1, 0});
    EXPECT_TRUE(falling->decreasing);
    EXPECT_EQ(falling->step, 3);
    EXPECT_EQ(falling->right_gap, 1);

    // A list without a recommended lane still gives a result, with count 0. That differs from a
    // missing list and from a group split by a gap, which both give an empty optional.
    const auto none = get_recommended_lanes(Lanes{0, -1});
    EXPECT_EQ(none->count, 0);
    EXPECT_EQ(none->total, 2);
    EXPECT_EQ(get_recommended_lanes(Lanes{})->total, 0);
    EXPECT_FALSE(get_recommended_lanes(std::nullopt));
    EXPECT_FALSE(get_recommended_lanes(Lanes{1, 0, 1}));
}

TEST(LaneAdvice, CountLimitSwitchAndDistanceLimit) {
    const ConfigNode three = rule(R"({"Setting": 3})");
    const ConfigNode two = rule(R"({"Setting": 2})");
    // The limit is inclusive: three lanes pass a limit of 3 and are refused by a limit of 2.
    EXPECT_EQ(lane_phrase({1, 1, 1, 0}, "left", &three), "nav.variable.LANE.left.3");
    EXPECT_EQ(lane_phrase({1, 1, 1, 0}, "left", &two), std::nullopt);
    // "any" is not a count.
    EXPECT_EQ(lane_phrase({1, 1, 1}, "left", &two), "nav.variable.LANE.any");

    const auto lanes = get_recommended_lanes(Lanes{1, 1, 0});
    const Text turn = "turn";
    const Text left = "left";
    const ConfigNode text_true = rule(R"({"Setting": "true"})");
    EXPECT_FALSE(use("range", lanes, turn, left, "street", 10, &text_true, nullptr));
    EXPECT_FALSE(use("range", lanes, turn, left, "street", 10, nullptr, nullptr));
    // The limit depends on the road class. On a street 500 still passes and 500.5 does not. The
    // class highway is not among the values, so 5000 passes there without a limit.
    const ConfigNode limit =
        rule(R"({"Attribute": "road_class", "Values": {"street": {"Setting": 500}}})");
    EXPECT_TRUE(use("range", lanes, turn, left, "street", 500, &kLanesOn, &limit));
    EXPECT_FALSE(use("range", lanes, turn, left, "street", 500.5, &kLanesOn, &limit));
    EXPECT_TRUE(use("range", lanes, turn, left, "highway", 5000, &kLanesOn, &limit));
}

// ---------------------------------------------------------------- turn information

struct ClauseCase {
    const char* turn;
    Lanes lanes;
    Text purpose;
    // Empty where the lane phrase alone carries the instruction.
    Text move;
    const char* clause;
    Text lane;
};

class TurnClause : public ::testing::TestWithParam<ClauseCase> {};

TEST_P(TurnClause, FramesMoveAndLane) {
    const auto& c = GetParam();
    // No side roads, the order "single" and no limits are passed, so the result depends only on
    // the turn, the lanes and the purpose of the case.
    const auto content = get_action_for_turn(
        "distance", std::string(c.turn), std::nullopt, std::string("single"), c.lanes, c.purpose,
        std::string("highway"), 300, &kLanesOn, nullptr, nullptr);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->action, "turnkeep");
    EXPECT_EQ(content->turn_information.move_phrase_id, c.move);
    EXPECT_EQ(content->turn_information.turn_clause_id, c.clause);
    EXPECT_EQ(content->turn_information.lane_phrase_id, c.lane);
    // Availability follows the lane phrase alone: a content with just a move phrase counts as not
    // available.
    EXPECT_EQ(is_available(content), c.lane.has_value());
}

// The move is left out only for a keep with both a lane phrase and a purpose, as in the first
// case. The same lanes with quite_right keep the move, and so does a keep without a purpose. Where
// the lanes lie away from the bearing, as {0, 1, 1} for keep_left, or the bearing is straight or
// middle, only the move is spoken.
INSTANTIATE_TEST_SUITE_P(Clauses, TurnClause,
                         ::testing::Values(ClauseCase{"keep_right",
                                                      {0, 1, 1},
                                                      "toexit",
                                                      std::nullopt,
                                                      "nav.clause.TURN_KEEP.lane",
                                                      "nav.variable.LANE.right.2"},
                                           ClauseCase{"quite_right",
                                                      {0, 1, 1},
                                                      "toexit",
                                                      "nav.variable.MOVE.turnright",
                                                      "nav.clause.TURN_KEEP.lane-move",
                                                      "nav.variable.LANE.right.2"},
                                           ClauseCase{"keep_left",
                                                      {1, 1, 0},
                                                      std::nullopt,
                                                      "nav.variable.MOVE.keepleft",
                                                      "nav.clause.TURN_KEEP.lane-move",
                                                      "nav.variable.LANE.left.2"},
                                           ClauseCase{"keep_left",
                                                      {0, 1, 1},
                                                      "toexit",
                                                      "nav.variable.MOVE.keepleft",
                                                      "nav.clause.TURN_KEEP.move",
                                                      std::nullopt},
                                           ClauseCase{"no_turn",
                                                      {1, 1},
                                                      std::nullopt,
                                                      "nav.variable.MOVE.continuestraight",
                                                      "nav.clause.TURN_KEEP.move",
                                                      std::nullopt},
                                           ClauseCase{"keep_middle",
                                                      {0, 1, 0},
                                                      "toexit",
                                                      "nav.variable.MOVE.keepmiddle",
                                                      "nav.clause.TURN_KEEP.move",
                                                      std::nullopt}));

TEST(TurnInformation, NoMoveNoAction) {
    // The lanes {1, 1} are recommended and the advice is on, yet without a move phrase there is no
    // action at all, not one with lanes alone.
    for (const char* turn : {"return", "undefined"}) {
        EXPECT_FALSE(get_action_for_turn("range", std::string(turn), std::nullopt,
                                         std::string("single"), Lanes{1, 1}, std::nullopt,
                                         std::string("street"), 100, &kLanesOn, nullptr, nullptr));
    }
    EXPECT_FALSE(is_available(std::nullopt));
}

}  // namespace
}  // namespace routespeak
