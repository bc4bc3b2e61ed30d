/*
 * Turns the per-lane values of a maneuver into a spoken lane phrase id, or into none when lane
 * advice would not help. The leftmost unbroken run of recommended lanes is measured first, and a
 * recommendation split into several runs is dropped. `use` then decides from the turn's bearing,
 * the setting and the distance whether that run is worth speaking, and `get_lane_phrase_id` words
 * it as a side and a lane count. Lane positions are 1-based from the left, while vector indexes
 * are 0-based.
 */
#include "content/select/instruction/lane_information.hpp"

#include "content/select/common.hpp"

namespace routespeak {

namespace {

bool recommended(double lane) { return lane >= RECOMMENDATION_THRESHOLD; }

}  // namespace

int _get_leftmost_recommended_lane(const std::vector<double>& lanes) {
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (recommended(lanes[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    // One past the last lane means that none is recommended; an empty table gives 1.
    return static_cast<int>(lanes.size()) + 1;
}

LaneRecommendation _get_recommended_sequence(const std::vector<double>& lanes, int start) {
    LaneRecommendation group;
    const int total = static_cast<int>(lanes.size());
    bool rise = false;
    bool fall = false;
    int position = start;
    // Without this test, a start one past the last lane would read beyond the vector.
    if (start <= total) {
        double previous = lanes[static_cast<std::size_t>(start - 1)];
        for (; position <= total && recommended(lanes[static_cast<std::size_t>(position - 1)]);
             ++position) {
            const double value = lanes[static_cast<std::size_t>(position - 1)];
            if (value > previous) {
                rise = true;
                // The last change wins. It is an absolute position here and is made relative to
                // the group below.
                group.step = position;
            } else if (value < previous) {
                fall = true;
                group.step = position;
            }
            previous = value;
            ++group.count;
        }
    }
    // A group that both rises and falls counts as neither, so its step is not used for the lane
    // count.
    group.increasing = rise && !fall;
    group.decreasing = fall && !rise;
    group.left_gap = start - 1;
    group.right_gap = total - group.count - group.left_gap;
    // Zero stands for a group of equal values and must stay zero. Example: one lane that is not
    // recommended, then three rated low, low, high, give an absolute step of 4, a left gap of 1
    // and a final step of 3.
    if (group.step > 0) {
        group.step -= group.left_gap;
    }
    group.total = total;
    return group;
}

// When no lane is recommended the result is still a group, with a count of 0; nullopt means a
// missing table or a split recommendation.
std::optional<LaneRecommendation> get_recommended_lanes(
    const std::optional<std::vector<double>>& lane_information_table) {
    if (!lane_information_table) {
        return std::nullopt;
    }
    const std::vector<double>& lanes = *lane_information_table;
    const int start = _get_leftmost_recommended_lane(lanes);
    LaneRecommendation group = _get_recommended_sequence(lanes, start);
    // A recommended lane right of the group splits the recommendation.
    for (std::size_t i = static_cast<std::size_t>(start - 1 + group.count); i < lanes.size(); ++i) {
        if (recommended(lanes[i])) {
            return std::nullopt;
        }
    }
    return group;
}

bool _is_lane_information_switched_on(const ConfigNode* use_lane_information) {
    // The lookup gets no attributes, so the setting cannot vary by trigger or road class.
    const AttributeTable none;
    return setting_is_true(get_config_value(use_lane_information, &none));
}

bool _is_distance_within_lane_information_limit(std::string_view trigger,
                                                std::optional<std::string_view> road_class,
                                                std::optional<double> distance_in_meters,
                                                const ConfigNode* lane_information_limit) {
    AttributeTable attributes;
    attributes.set(Attribute::trigger, trigger).set(Attribute::road_class, road_class);
    const auto limit = get_config_number(lane_information_limit, &attributes);
    // A missing limit allows every distance, and a distance equal to the limit is still within it.
    return !(limit && distance_in_meters && *distance_in_meters > *limit);
}

bool _is_lane_information_relevant_for_turn(
    const std::optional<LaneRecommendation>& lane_recommendation,
    std::optional<std::string_view> turn_action, std::optional<std::string_view> turn_bearing) {
    if (!lane_recommendation || !turn_action || !turn_bearing) {
        return false;
    }
    const LaneRecommendation& lanes = *lane_recommendation;
    // The count test matters for right turns: with no recommended lane the left gap takes up the
    // whole road and the right gap is 0, which would otherwise pass as a group at the right edge.
    if (lanes.total <= 1 || lanes.count < 1) {
        return false;
    }
    if (*turn_bearing == "left") {
        return lanes.left_gap == 0;
    }
    if (*turn_bearing == "right") {
        return lanes.right_gap == 0;
    }
    return false;  // "middle" and "straight" get no lane advice
}

bool use(std::string_view trigger, const std::optional<LaneRecommendation>& lane_recommendation,
         std::optional<std::string_view> turn_action,
         std::optional<std::string_view> turn_bearing,
         std::optional<std::string_view> road_class, std::optional<double> distance_in_meters,
         const ConfigNode* use_lane_information, const ConfigNode* lane_information_limit) {
    // All three must hold; the test that walks no rule goes first.
    return _is_lane_information_relevant_for_turn(lane_recommendation, turn_action, turn_bearing) &&
           _is_lane_information_switched_on(use_lane_information) &&
           _is_distance_within_lane_information_limit(trigger, road_class, distance_in_meters,
                                                      lane_information_limit);
}

std::string _get_lane_side(const LaneRecommendation& lanes, std::string_view turn_bearing) {
    // With every lane recommended, the side is kept only if the values favor it: falling values
    // for left, rising values for right.
    if (lanes.count == lanes.total && ((turn_bearing == "left" && !lanes.decreasing) ||
                                       (turn_bearing == "right" && !lanes.increasing))) {
        return "any";
    }
    return std::string(turn_bearing);
}

bool _is_within_lane_count_limit(int lane_count, const ConfigNode* lane_count_limit) {
    const AttributeTable none;
    const auto limit = get_config_number(lane_count_limit, &none);
    return !(limit && lane_count > *limit);
}

// Call this for a group that passed `use`. The count is not tested here, so three lanes with none
// recommended would give an id ending in 0.
std::optional<std::string> get_lane_phrase_id(
    const std::optional<LaneRecommendation>& lane_recommendation,
    std::optional<std::string_view> turn_bearing, const ConfigNode* lane_count_limit) {
    if (!lane_recommendation || !turn_bearing) {
        return std::nullopt;
    }
    const LaneRecommendation& lanes = *lane_recommendation;
    const std::string side = _get_lane_side(lanes, *turn_bearing);
    // Returned ahead of the count limit, so that limit never suppresses "any".
    if (side == "any") {
        return "nav.variable.LANE.any";
    }
    int lane_count = lanes.count;
    if (side == "left" && lanes.decreasing) {
        // Counts the lanes left of the last drop: high, high, low has step 3 and gives 2.
        lane_count = lanes.step - 1;
    } else if (side == "right" && lanes.increasing) {
        // Counts from the last rise to the right end: low, high, high has step 2 and gives 3 - 2 +
        // 1 = 2.
        lane_count = lanes.count - lanes.step + 1;
    }
    if (!_is_within_lane_count_limit(lane_count, lane_count_limit)) {
        return std::nullopt;
    }
    return "nav.variable.LANE." + side + "." + std::to_string(lane_count);
}

bool is_available(const std::optional<ActionContent>& action_content) {
    return action_content && action_content->turn_information.lane_phrase_id.has_value();
}

}  // namespace routespeak
