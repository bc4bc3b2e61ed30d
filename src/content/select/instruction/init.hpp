// Content of instructions: the follow form, the common content, the
// additional-information summary, turn information and each class's content.
//
// A maneuver that lacks its distance in meters is treated as near: it never
// takes the follow form, it lies within every distance limit of names, lanes
// and landmarks, and it is close as the second of a pair only when no close
// limit applies. A maneuver whose distance cannot be spoken (no unit or no
// formatted text) is announced without distance: time "-" and no distance
// fields, and a follow form with distance becomes the plain follow form.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/rules.hpp"
#include "content/select/instruction/lane_information.hpp"
#include "content/types.hpp"

namespace routespeak {

// The follow form for a distant maneuver, or nullopt when the maneuver is to be
// announced by its class. It is the two steps below: the test, and the
// content built when the test holds.
std::optional<ContentTable> get_suppressed_instruction(
    std::optional<std::string_view> road_class, std::optional<double> distance_in_meters,
    std::optional<std::string_view> distance_unit,
    std::optional<std::string_view> formatted_distance_in_units,
    const ConfigNode* suppressing_threshold);

// The distance flag ("without_distance" or "with_distance") whose threshold
// the maneuver's distance reaches, or nullopt when it is to be announced by
// its class.
std::optional<Word> suppressing_distance_flag(std::optional<std::string_view> road_class,
                                              std::optional<double> distance_in_meters,
                                              const ConfigNode* suppressing_threshold);
// The follow form for the flag that `suppressing_distance_flag` gave.
ContentTable select_suppressed_instruction(
    std::optional<std::string_view> road_class, Word distance_flag,
    std::optional<std::string_view> distance_unit,
    std::optional<std::string_view> formatted_distance_in_units);

// Takes the storage of a unit phrase id that its table no longer needs
// (leaving the id empty), for the next id this thread writes: an id is too
// long to be kept in place, so each would take an allocation of its own.
void lend_unit_phrase_id(std::optional<std::string>& id);

// A new content with the fields that every class selection starts from: class,
// prompt class, language codes, time with the distance, and "immediately" for
// a close second maneuver.
ContentTable select_common_content(const MessageTable& message,
                                   const ConfigNode* close_distance_limit);

// True for the second maneuver of a pair within the close distance limit.
bool _is_immediate_maneuver(const MessageTable& message, const ConfigNode* close_distance_limit);

// The summary of the content's fields ("direction", "exit", "goal",
// "highway", "landmark", "side" in that order, joined by "-"), or nullopt.
std::optional<Word> get_additional_info(const ContentTable& additional_content);

// The action "turnkeep" with its move, lane and clause ids, or nullopt when
// the turn gives no move.
std::optional<ActionContent> get_action_for_turn(
    std::string_view trigger, std::optional<std::string_view> turn,
    const std::optional<double>& breaks_before_turn,
    std::optional<std::string_view> instruction_order,
    const std::optional<std::vector<double>>& lane_information_table,
    std::optional<std::string_view> purpose, std::optional<std::string_view> road_class,
    std::optional<double> distance_in_meters, const ConfigNode* use_lane_information,
    const ConfigNode* lane_information_limit, const ConfigNode* lane_count_limit);

std::optional<Word> _get_move_phrase_id(std::optional<std::string_view> turn,
                                               const std::optional<double>& breaks_before_turn,
                                               std::optional<std::string_view> instruction_order);

struct TurnActionAndBearing {
    Word action;   // "turn", "keep" or "continue"
    Word bearing;  // "left", "right", "middle" or "straight"
};
std::optional<TurnActionAndBearing> _get_turn_action_and_bearing(
    std::optional<std::string_view> turn);

ContentTable select_arrival(const MessageTable& message, const SelectionRules& rules);
ContentTable select_uturn(const MessageTable& message, const SelectionRules& rules);
ContentTable select_ferry(const MessageTable& message, const SelectionRules& rules);
// The empty content when the rules do not speak the exit.
ContentTable select_exit_roundabout(const MessageTable& message, const SelectionRules& rules);
ContentTable select_roundabout(const MessageTable& message, const SelectionRules& rules);
ContentTable select_enter_highway(const MessageTable& message, const SelectionRules& rules);
ContentTable select_junction(const MessageTable& message, const SelectionRules& rules);
ContentTable select_highway_turn(const MessageTable& message, const SelectionRules& rules);

// The getters of the class selections. They live in their own namespace
// because extraction has readers of the same names.
namespace instruction {

// The arrival rule's record, or nullptr.
const nlohmann::json* get_arrival_information(std::string_view trigger,
                                              std::optional<std::string_view> order,
                                              std::string_view side_of_road,
                                              const ConfigNode* arrival_information_rules);
// "nav.variable.GOAL.destination" or "nav.variable.GOAL.waypoint".
std::optional<Word> get_goal(const MessageTable& message);
// "nav.variable.SIDE." followed by the side.
std::optional<Word> get_side_of_road(const MessageTable& message);
// "nav.variable.TAKENTHEXIT." followed by the exit number.
std::optional<std::string> get_roundabout_exit_number(
    const std::optional<double>& roundabout_exit_number);
bool get_use_exit_roundabout(std::string_view trigger, const ConfigNode* use_exit_roundabout_rules);
// The highway entry rule's record, or nullptr.
const nlohmann::json* get_enter_highway_turn_information(std::optional<std::string_view> turn,
                                                         std::string_view trigger,
                                                         std::optional<std::string_view> order,
                                                         const ConfigNode* turn_rules);
bool get_use_continue_purpose(std::optional<std::string_view> order, std::string_view trigger,
                              bool road_change, const ConfigNode* use_continue_purpose_rules,
                              bool use_direction_information);
// The exit purpose setting, or nullptr when the rule is absent or gives none.
const nlohmann::json* get_use_exit_purpose(std::optional<std::string_view> order,
                                           std::string_view trigger,
                                           const std::optional<bool>& leaving_highway,
                                           const std::optional<DirectionElement>& exit_name,
                                           const ConfigNode* use_exit_purpose_rules);
// "toexit", "tocontinue", "tocontinue-toexit", or nullopt.
std::optional<Word> get_highway_turn_purpose(bool use_exit_purpose,
                                                    bool use_continue_purpose);
// False only when both routes are present with the same name.
bool get_road_change(const std::optional<DirectionElement>& current_route,
                     const std::optional<DirectionElement>& next_route);

}  // namespace instruction

}  // namespace routespeak
