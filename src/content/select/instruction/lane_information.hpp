// Lane advice: the host's lane list analysed into one group of recommended
// lanes, whether the advice applies to the turn, and the lane phrase id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/rules.hpp"
#include "content/types.hpp"

namespace routespeak {

// What a turn contributes to a content: the action "turnkeep" and its phrase
// ids.
struct ActionContent {
    Word action;
    TurnInformation turn_information;
};

// A lane with at least this value is one the route uses.
inline constexpr double RECOMMENDATION_THRESHOLD = 1;

struct LaneRecommendation {
    int count = 0;            // lanes in the recommended group
    bool increasing = false;  // values rise inside the group and never fall
    bool decreasing = false;  // values fall inside the group and never rise
    int step = 0;             // 1-based place in the group of the last change
    int left_gap = 0;         // lanes left of the group
    int right_gap = 0;        // lanes right of the group
    int total = 0;            // lanes of the road
};

// nullopt without a list, or when the recommended lanes form two groups.
std::optional<LaneRecommendation> get_recommended_lanes(
    const std::optional<std::vector<double>>& lane_information_table);

// True when lane advice applies: switched on, within the distance limit, and
// relevant to a left or right turn (the group reaches that edge of the road).
bool use(std::string_view trigger, const std::optional<LaneRecommendation>& lane_recommendation,
         std::optional<std::string_view> turn_action,
         std::optional<std::string_view> turn_bearing,
         std::optional<std::string_view> road_class, std::optional<double> distance_in_meters,
         const ConfigNode* use_lane_information, const ConfigNode* lane_information_limit);

// "nav.variable.LANE.any" or "nav.variable.LANE.<side>.<count>"; nullopt
// without a recommendation or when the count exceeds the count limit.
std::optional<std::string> get_lane_phrase_id(
    const std::optional<LaneRecommendation>& lane_recommendation,
    std::optional<std::string_view> turn_bearing, const ConfigNode* lane_count_limit);

// True when the turn's content holds a lane phrase.
bool is_available(const std::optional<ActionContent>& action_content);

int _get_leftmost_recommended_lane(const std::vector<double>& lanes);
// Counts the group starting at `start` (1-based) and notes rises and falls.
LaneRecommendation _get_recommended_sequence(const std::vector<double>& lanes, int start);
std::string _get_lane_side(const LaneRecommendation& lane_recommendation,
                           std::string_view turn_bearing);
bool _is_lane_information_switched_on(const ConfigNode* use_lane_information);
bool _is_distance_within_lane_information_limit(std::string_view trigger,
                                                std::optional<std::string_view> road_class,
                                                std::optional<double> distance_in_meters,
                                                const ConfigNode* lane_information_limit);
bool _is_lane_information_relevant_for_turn(
    const std::optional<LaneRecommendation>& lane_recommendation,
    std::optional<std::string_view> turn_action, std::optional<std::string_view> turn_bearing);
bool _is_within_lane_count_limit(int lane_count, const ConfigNode* lane_count_limit);

}  // namespace routespeak
