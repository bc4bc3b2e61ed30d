// The content of each maneuver class: its action, fields and summary.
#include <gtest/gtest.h>

#include "content/select/instruction/init.hpp"
#include "content/support.hpp"

namespace routespeak {
namespace {

using testing::element;
using testing::message;
using Rules = testing::Rules;

// Names on every maneuver, a street only near ferries, landmarks kept beside a
// street, the distance dropped beside a counted landmark.
constexpr const char* kRules = R"({
    "direction_information_limit": {"Setting": 1000},
    "filter_direction_information": {"Attribute": "instruction_class", "Values": {
        "ferry": {"Setting": ["street"]},
        "*": {"Setting": ["street", "route", "signpost"]}}},
    "filter_highway_exit_information": {"Setting": ["exit_name"]},
    "use_exit_roundabout": {"Attribute": "trigger", "Values": {"range": {"Setting": false}, "*": {"Setting": true}}},
    "use_continue_purpose": {"Attribute": "road_change", "Values": {"false": {"Setting": true}, "*": {"Setting": false}}},
    "use_exit_purpose": {"Attribute": "leaving_highway", "Values": {"true": {"Setting": true}, "*": {"Setting": false}}},
    "enter_highway_turn_information": {"Attribute": "turn", "Values": {
        "keep_right": {"Setting": {"action": "join"}},
        "quite_right": {"Setting": {"action": "turnkeep", "purpose": "tojoin"}},
        "quite_left": {"Setting": {"action": "turnkeep"}},
        "heavy_left": {"Setting": {"action": "merge"}}}},
    "arrival_information": {"Attribute": "side_of_road", "Values": {
        "none": {"Setting": {"action": "arrive", "side_of_road": true, "notification": false}},
        "left": {"Setting": {"action": "arrive", "side_of_road": true, "notification": true}},
        "right": {"Setting": {"action": "arrive", "side_of_road": true, "notification": false}}}},
    "use_natural_guidance": {"Setting": true},
    "use_natural_guidance_with_trigger": {"Setting": true},
    "use_natural_guidance_with_direction": {"Attribute": "direction_info", "Values": {"{street}": {"Setting": true}}},
    "use_natural_guidance_with_lane_information": {"Setting": false},
    "use_distance_with_natural_guidance": {"Setting": false},
    "natural_guidance_importance_threshold": {"Setting": 0},
    "natural_guidance_count_limit": {"Setting": 3},
    "natural_guidance_distance_limit": {"Setting": 2000},
    "natural_guidance_elements_priority_order": {"Setting": ["traffic_light", "stop_sign", "t_junction"]}
})";

// Replaces the whole landmark table with a single traffic light, so a second call overwrites the
// earlier count instead of adding to it. A count of 0 keeps the landmark in the message but makes
// it uncounted, which matters for the rule that drops the distance.
void add_light(MessageTable& m, double count = 1) {
    m.natural_guidance =
        NaturalGuidanceTable{{"traffic_light", LandmarkRecord{1, count, std::nullopt}}};
}

// The "right" record has notification false, so the prompt stays an instruction and the summary
// names both goal and side. With the action trigger an arrival has "-" as its time, not "now".
TEST(Arrival, WaypointOnTheRight) {
    const Rules rules(kRules);
    MessageTable m = message("arrival", "action", 20);
    m.arrival_class = "stopover";
    m.side_of_road = "right";
    const ContentTable c = select_arrival(m, rules.selection);
    EXPECT_EQ(c.time, "-");
    EXPECT_EQ(c.action, "arrive");
    EXPECT_EQ(c.goal, "nav.variable.GOAL.waypoint");
    EXPECT_EQ(c.side_of_road, "nav.variable.SIDE.right");
    EXPECT_EQ(c.prompt_class, "instruction");
    EXPECT_EQ(c.additional_information, "goal-side");
}

TEST(Arrival, NotificationAndMissingSide) {
    const Rules rules(kRules);
    MessageTable m = message("arrival", "reminder", 200);
    m.arrival_class = "end";
    m.side_of_road = "left";
    const ContentTable notice = select_arrival(m, rules.selection);
    // The "left" record sets notification to true. That changes the prompt class and also empties
    // the summary, although the goal itself is still filled in.
    EXPECT_EQ(notice.prompt_class, "notification");
    EXPECT_EQ(notice.additional_information, std::nullopt);
    EXPECT_EQ(notice.goal, "nav.variable.GOAL.destination");

    m.side_of_road.reset();  // the rule is asked with "none"
    // The "none" record also asks for the side of the road, but the message has no side to speak.
    // The field stays empty and the summary shrinks from "goal-side" to "goal".
    const ContentTable no_side = select_arrival(m, rules.selection);
    EXPECT_EQ(no_side.action, "arrive");
    EXPECT_EQ(no_side.side_of_road, std::nullopt);
    EXPECT_EQ(no_side.additional_information, "goal");

    m.side_of_road = "front";  // no branch: no record
    // arrival_information has no "*" branch, so a side that is not listed finds nothing to fall
    // back on. Adding such a branch to kRules would change what this case checks.
    const ContentTable no_record = select_arrival(m, rules.selection);
    EXPECT_EQ(no_record.action, std::nullopt);
    EXPECT_EQ(no_record.side_of_road, std::nullopt);
}

// With use_distance_with_natural_guidance set to false, a landmark with a count of at least one
// replaces the distance: the time becomes "-" and both distance fields stay empty.
TEST(Uturn, LandmarkTakesThePlaceOfTheDistance) {
    const Rules rules(kRules);
    MessageTable m = message("uturn", "distance", 300);
    add_light(m);
    const ContentTable c = select_uturn(m, rules.selection);
    EXPECT_EQ(c.action, "makeuturn");
    EXPECT_EQ(c.time, "-");
    EXPECT_FALSE(c.distance_value || c.distance_unit_phrase_id);
    EXPECT_EQ(c.natural_guidance->type, "traffic_light");
    EXPECT_EQ(c.additional_information, "landmark");

    // The same light with count 0 does not displace the distance, so "afterdistance" and the text
    // "300" come back.
    add_light(m, 0);
    const ContentTable uncounted = select_uturn(m, rules.selection);
    EXPECT_EQ(uncounted.time, "afterdistance");
    EXPECT_EQ(uncounted.distance_value, "300");
}

TEST(Ferry, DirectionAndLandmark) {
    const Rules rules(kRules);
    MessageTable m = message("ferry", "distance", 1500);
    m.street = element("Harbour Road");
    add_light(m);
    // The ferry branch of filter_direction_information lists only the street, so this signpost
    // must vanish although it is in the message and within the limit.
    m.signpost = element("Calais");
    // Brings the maneuver under the 1000 meter limit of direction_information_limit, within which
    // names are spoken.
    m.distance.value_in_meters = 900;
    const ContentTable near = select_ferry(m, rules.selection);
    EXPECT_EQ(near.action, "takeferry");
    ASSERT_TRUE(near.street);
    // This ferry street carries no preposition, unlike the names at junctions and highway turns.
    EXPECT_EQ(near.street->preposition_id, std::nullopt);
    EXPECT_FALSE(near.signpost);
    EXPECT_TRUE(near.natural_guidance);
    EXPECT_EQ(near.additional_information, "direction-landmark");

    // Beyond the names' limit the landmark is not tested against names.
    m.distance.value_in_meters = 1000.5;
    // At 1000.5 meters the maneuver is just over the limit, so the street is dropped. The
    // direction rule has a branch for "{street}" alone and would have nothing to offer for a
    // maneuver without names, yet the landmark stays.
    const ContentTable far = select_ferry(m, rules.selection);
    EXPECT_FALSE(far.street);
    EXPECT_TRUE(far.natural_guidance);
    EXPECT_EQ(far.additional_information, "landmark");
}

TEST(Ferry, LandmarkExcludedByNamesKeepsTheDistance) {
    // Parsing kRules into a mutable table lets the test replace one rule and keep the others as
    // they are. The new rule allows a landmark only beside a signpost, while the ferry filter
    // leaves a street.
    auto table = nlohmann::json::parse(kRules);
    table["use_natural_guidance_with_direction"] = nlohmann::json::parse(
        R"({"Attribute": "direction_info", "Values": {"{signpost}": {"Setting": true}}})");
    const Rules rules(table);
    MessageTable m = message("ferry", "distance", 300);
    m.street = element("Harbour Road");
    add_light(m);
    const ContentTable c = select_ferry(m, rules.selection);
    EXPECT_FALSE(c.natural_guidance);
    // The landmark was rejected before the distance was settled, so it must not suppress it. If
    // the distance were dropped merely because the message holds a landmark, the prompt would have
    // neither.
    EXPECT_EQ(c.time, "afterdistance");
    EXPECT_EQ(c.additional_information, "direction");
}

TEST(Roundabouts, ExitAndEntry) {
    const Rules rules(kRules);
    MessageTable exit = message("exit_roundabout", "action", 10);
    exit.route = element("A1");
    const ContentTable take_exit = select_exit_roundabout(exit, rules.selection);
    // An exit from a roundabout says "now" at the action trigger, while the roundabout class below
    // gives "-" for the same trigger.
    EXPECT_EQ(take_exit.time, "now");
    EXPECT_EQ(take_exit.action, "takeexit");
    EXPECT_EQ(take_exit.route->preposition_id, "ontothe");
    EXPECT_EQ(take_exit.additional_information, "direction");

    // use_exit_roundabout is false for the range trigger. The result is then entirely blank: even
    // class_ and prompt_class are unset, so a caller can recognise that nothing is to be said.
    exit.trigger = "range";
    const ContentTable off = select_exit_roundabout(exit, rules.selection);
    EXPECT_FALSE(off.prompt_class || off.class_ || off.time || off.action);

    MessageTable roundabout = message("roundabout", "action", 10);
    roundabout.street = element("High Street");
    // Without an exit number the prompt only tells the driver to enter. The street is dropped
    // although the message has one, and so the summary is empty too.
    const ContentTable enter = select_roundabout(roundabout, rules.selection);
    EXPECT_EQ(enter.time, "-");
    EXPECT_EQ(enter.action, "enterroundabout");
    EXPECT_FALSE(enter.street || enter.roundabout_exit_number || enter.additional_information);

    // The number 3 switches the action to exitroundabout and ends the phrase id in ".3". Now the
    // street is spoken, with "onto".
    roundabout.roundabout_exit_number = 3;
    const ContentTable third = select_roundabout(roundabout, rules.selection);
    EXPECT_EQ(third.action, "exitroundabout");
    EXPECT_EQ(third.roundabout_exit_number, "nav.variable.TAKENTHEXIT.3");
    EXPECT_EQ(third.street->preposition_id, "onto");
    EXPECT_EQ(third.additional_information, "direction");
}

// Builds a highway entry 400 meters ahead, well inside the 1000 meter limit for names. The callers
// pass string literals, which live as long as the program, so the pointers given to Word::lasting
// cannot dangle.
MessageTable entry(const char* turn, const char* category = "regular") {
    MessageTable m = message("enter_highway", "distance", 400);
    m.turn = Word::lasting(turn);
    m.highway_category = Word::lasting(category);
    return m;
}

// The turn selects a record in enter_highway_turn_information, and the record's action and purpose
// decide which of route, street and highway category is spoken.
TEST(EnterHighway, JoinOrTurn) {
    const Rules rules(kRules);
    MessageTable join = entry("keep_right", "urban");
    join.route = element("M4");
    const ContentTable joined = select_enter_highway(join, rules.selection);
    // With "join" the highway category is the only target named: the route M4 is left out and no
    // turn is described.
    EXPECT_EQ(joined.action, "join");
    EXPECT_EQ(joined.highway_category, "nav.variable.HIGHWAY.urban");
    EXPECT_FALSE(joined.turn_information || joined.route);
    EXPECT_EQ(joined.additional_information, "highway");

    MessageTable with_route = entry("quite_right");
    with_route.route = element("M4");
    // With the purpose "tojoin" a route takes the place of the category, and its preposition is
    // "the" instead of "ontothe".
    const ContentTable to_join = select_enter_highway(with_route, rules.selection);
    EXPECT_EQ(to_join.action, "turnkeep");
    EXPECT_EQ(to_join.purpose, "tojoin");
    EXPECT_EQ(to_join.route->preposition_id, "the");
    EXPECT_FALSE(to_join.highway_category);
    EXPECT_EQ(to_join.additional_information, "direction");

    MessageTable with_street = entry("quite_right");
    with_street.street = element("Slip Road");
    // A street does not replace the category as a route does; both are spoken, and the summary
    // lists both.
    const ContentTable street = select_enter_highway(with_street, rules.selection);
    EXPECT_EQ(street.street->preposition_id, "onto");
    EXPECT_EQ(street.highway_category, "nav.variable.HIGHWAY.regular");
    EXPECT_EQ(street.additional_information, "direction-highway");

    with_street.distance.value_in_meters = 1200;  // beyond the names' limit
    // Only the names fall under the distance limit. The category remains at 1200 meters, so the
    // prompt still has a target.
    const ContentTable far = select_enter_highway(with_street, rules.selection);
    EXPECT_FALSE(far.street);
    EXPECT_EQ(far.highway_category, "nav.variable.HIGHWAY.regular");
    EXPECT_EQ(far.additional_information, "highway");

    // The "quite_left" record has an action but no purpose, and without "tojoin" the category is
    // not spoken either.
    const ContentTable no_purpose = select_enter_highway(entry("quite_left"), rules.selection);
    EXPECT_EQ(no_purpose.action, "turnkeep");
    EXPECT_FALSE(no_purpose.purpose || no_purpose.highway_category);
}

TEST(EnterHighway, NoActionWithoutAUsableRecord) {
    const Rules rules(kRules);
    // The two turns fail for different reasons: "heavy_left" has a record, but its action "merge"
    // is not one the selector accepts, while "light_left" has no record at all.
    for (const char* turn : {"heavy_left", "light_left"}) {
        EXPECT_FALSE(select_enter_highway(entry(turn), rules.selection).action) << turn;
    }
    // "keep_right" would give "join", so removing the turn is the sole reason why this case has no
    // action.
    MessageTable no_turn = entry("keep_right");
    no_turn.turn.reset();
    EXPECT_FALSE(select_enter_highway(no_turn, rules.selection).action);
}

TEST(EnterHighway, LandmarkBesideALanePhraseIsDropped) {
    auto table = nlohmann::json::parse(kRules);
    // kRules does not contain this rule, so lane phrases have to be switched on here. The first
    // selection shows that the setting alone, without lanes in the message, leaves the landmark in
    // place.
    table["use_lane_information"] = {{"Setting", true}};
    const Rules rules(table);
    MessageTable m = entry("quite_right");
    add_light(m);
    const ContentTable landmark = select_enter_highway(m, rules.selection);
    EXPECT_TRUE(landmark.natural_guidance);
    EXPECT_EQ(landmark.time, "-");
    EXPECT_EQ(landmark.additional_information, "highway-landmark");

    // The two usable lanes are at the right end of the list, which gives the phrase "right.2".
    // use_natural_guidance_with_lane_information is false, so the landmark gives way to the lanes,
    // and with it gone the distance is spoken again.
    m.lane_information = std::vector<double>{0, 1, 1};
    const ContentTable lanes = select_enter_highway(m, rules.selection);
    EXPECT_EQ(lanes.turn_information->lane_phrase_id, "nav.variable.LANE.right.2");
    EXPECT_FALSE(lanes.natural_guidance);
    EXPECT_EQ(lanes.time, "afterdistance");
}

TEST(Junction, TurnNamesAndLandmark) {
    const Rules rules(kRules);
    // The order "second" is what produces the "immediately" phrase checked below; no close limit
    // is set in kRules.
    MessageTable m = message("junction", "reminder", 150, "second");
    m.turn = "keep_right";
    // One side road lies before the turn on the turn's side, so "keep_right" is spoken as the
    // second right, not as a plain keep right.
    m.breaks_before_turn = 1;
    m.street = element("High Street");
    add_light(m, 2);
    const ContentTable c = select_junction(m, rules.selection);
    EXPECT_EQ(c.action, "turnkeep");
    EXPECT_EQ(c.turn_information->move_phrase_id, "nav.variable.MOVE.secondright");
    EXPECT_EQ(c.street->preposition_id, "onto");
    EXPECT_EQ(c.natural_guidance->count, 2);
    EXPECT_EQ(c.additional_information, "direction-landmark");
    EXPECT_EQ(c.immediately, "nav.variable.immediately");

    // "return" has no move phrase, so the action is left empty. The street is still selected, but
    // without a preposition, since there is no move for it to follow.
    m.turn = "return";
    const ContentTable no_move = select_junction(m, rules.selection);
    EXPECT_FALSE(no_move.action);
    ASSERT_TRUE(no_move.street);
    EXPECT_EQ(no_move.street->preposition_id, std::nullopt);
}

// Builds a highway turn whose route equals its current route, so by default there is no road
// change and the continue purpose applies. Tests that want a change must overwrite the route.
MessageTable highway_turn(bool leaving, double meters = 800) {
    MessageTable m = message("highway_turn", "distance", meters);
    m.road_class = "highway";
    m.turn = "keep_right";
    m.leaving_highway = leaving;
    m.exit_name = element("J7");
    m.street = element("Ring Road");
    m.route = element("A1");
    m.current_route = element("A1");
    return m;
}

TEST(HighwayTurn, PurposesAndPrepositions) {
    const Rules rules(kRules);
    // Both purposes hold: the road does not change, and the driver leaves the highway. They are
    // joined as "tocontinue-toexit", and staying on the same road gives the prepositions "on" and
    // "onthe".
    const ContentTable both = select_highway_turn(highway_turn(true), rules.selection);
    EXPECT_EQ(both.purpose, "tocontinue-toexit");
    EXPECT_EQ(both.street->preposition_id, "on");
    EXPECT_EQ(both.route->preposition_id, "onthe");
    EXPECT_EQ(both.exit_name->name, "J7");
    EXPECT_EQ(both.additional_information, "direction-exit");

    // Changing the route from A1 to A2 makes a road change. The continue purpose disappears, and
    // the prepositions become "onto" and "ontothe".
    MessageTable change = highway_turn(true);
    change.route = element("A2");
    const ContentTable exit_only = select_highway_turn(change, rules.selection);
    EXPECT_EQ(exit_only.purpose, "toexit");
    EXPECT_EQ(exit_only.street->preposition_id, "onto");
    EXPECT_EQ(exit_only.route->preposition_id, "ontothe");

    // At 1500 meters the names and the exit name are all dropped. The continue purpose is gone as
    // well, which fits get_road_change below, where a missing route counts as a change.
    const ContentTable far = select_highway_turn(highway_turn(true, 1500), rules.selection);
    EXPECT_FALSE(far.exit_name || far.street || far.route);
    EXPECT_EQ(far.purpose, "toexit");  // the exit flag ignores the names' limit
    EXPECT_EQ(far.additional_information, std::nullopt);

    const ContentTable staying = select_highway_turn(highway_turn(false), rules.selection);
    EXPECT_EQ(staying.purpose, "tocontinue");
    EXPECT_FALSE(staying.natural_guidance);
}

// The purpose is settled before the turn: a keep turn with a purpose and a
// lane phrase speaks the lanes alone.
TEST(HighwayTurn, PurposeBeforeTheTurnFramesTheLanes) {
    auto table = nlohmann::json::parse(kRules);
    table["use_lane_information"] = {{"Setting", true}};
    const Rules rules(table);
    MessageTable m = highway_turn(true);
    // Two usable lanes on the right again give "right.2". Because a purpose is already set, the
    // clause is the lane-only one and no move phrase is filled in.
    m.lane_information = std::vector<double>{0, 1, 1};
    const ContentTable with_purpose = select_highway_turn(m, rules.selection);
    ASSERT_TRUE(with_purpose.turn_information);
    EXPECT_EQ(with_purpose.purpose, "tocontinue-toexit");
    EXPECT_EQ(with_purpose.turn_information->turn_clause_id, "nav.clause.TURN_KEEP.lane");
    EXPECT_EQ(with_purpose.turn_information->lane_phrase_id, "nav.variable.LANE.right.2");
    EXPECT_FALSE(with_purpose.turn_information->move_phrase_id);

    // No purpose: the lanes frame the move.
    table["use_exit_purpose"] = {{"Setting", false}};
    // Both purposes are switched off with plain settings, and a second Rules is built from the
    // edited table. The message stays the same, so the difference in the clause comes from the
    // purpose alone.
    table["use_continue_purpose"] = {{"Setting", false}};
    const Rules no_purpose_rules(table);
    const ContentTable without = select_highway_turn(m, no_purpose_rules.selection);
    EXPECT_FALSE(without.purpose);
    EXPECT_EQ(without.turn_information->turn_clause_id, "nav.clause.TURN_KEEP.lane-move");
    EXPECT_EQ(without.turn_information->move_phrase_id, "nav.variable.MOVE.keepright");
}

// Names are compared exactly, so "A1" and "a1" count as different roads. A missing name counts as
// a change, even when both are missing, because continuing on the same road cannot be shown.
TEST(HighwayTurn, RoadChange) {
    EXPECT_FALSE(instruction::get_road_change(element("A1"), element("A1")));
    EXPECT_TRUE(instruction::get_road_change(element("A1"), element("a1")));
    EXPECT_TRUE(instruction::get_road_change(element("A1"), std::nullopt));
    EXPECT_TRUE(instruction::get_road_change(std::nullopt, std::nullopt));
    // With neither flag set the purpose is absent, not an empty string.
    EXPECT_EQ(instruction::get_highway_turn_purpose(false, false), std::nullopt);
}

}  // namespace
}  // namespace routespeak
