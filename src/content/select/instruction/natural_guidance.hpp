// Landmarks: at most one traffic light, stop sign or end of the road chosen
// for a maneuver under the natural-guidance rules, and the three tests that
// the class selections apply to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/rules.hpp"
#include "content/select/instruction/direction.hpp"
#include "content/select/instruction/lane_information.hpp"
#include "content/types.hpp"

namespace routespeak {

// The landmark for the maneuver, or nullopt. The two first-element
// thresholds may be absent; the other rules must all be present.
std::optional<NaturalGuidanceElement> get_element(
    std::optional<std::string_view> order, std::string_view trigger,
    std::optional<std::string_view> instruction_class, std::optional<double> distance_in_meters,
    std::optional<double> speed, const std::optional<NaturalGuidanceTable>& natural_guidance_table,
    const ConfigNode* use_natural_guidance, const ConfigNode* use_natural_guidance_with_trigger,
    const ConfigNode* natural_guidance_importance_threshold,
    const ConfigNode* natural_guidance_count_limit,
    const ConfigNode* natural_guidance_distance_limit,
    const ConfigNode* natural_guidance_elements_priority_order,
    const ConfigNode* natural_guidance_distance_to_first_element_threshold,
    const ConfigNode* natural_guidance_time_to_first_element_threshold);

// The landmark for the message under the selection rules of the call, for
// the given instruction order.
std::optional<NaturalGuidanceElement> get_element(const MessageTable& message,
                                                  std::optional<std::string_view> order,
                                                  const SelectionRules& rules);

// True when the landmark takes the place of the distance.
bool excludes_distance(const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                       const ConfigNode* use_distance_with_natural_guidance_switch);

// True when the landmark is not to be spoken beside these names.
bool excluded_by_direction(const std::optional<DirectionInformation>& direction_information,
                           const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                           const ConfigNode* use_natural_guidance_with_direction_rules);

// The same test for names already put into a content: `has_direction` tells
// that a list of names applied to it.
bool excluded_by_direction(bool has_direction, const ContentTable& content,
                           const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                           const ConfigNode* use_natural_guidance_with_direction_rules);

// True when the landmark is not to be spoken beside the turn's lane phrase.
bool excluded_by_lane_information(
    const std::optional<ActionContent>& action_content,
    const std::optional<NaturalGuidanceElement>& natural_guidance_element,
    std::optional<std::string_view> instruction_order,
    const ConfigNode* use_natural_guidance_with_lane_information_rules);

// The element with count 0 when its first landmark is close (by distance or,
// at the given speed, by time); otherwise unchanged.
NaturalGuidanceElement _adjust_element_count(
    const NaturalGuidanceElement& element, std::optional<double> speed,
    const ConfigNode* natural_guidance_distance_to_first_element_threshold,
    const ConfigNode* natural_guidance_time_to_first_element_threshold);
bool _use_element(const NaturalGuidanceElement& element,
                  const ConfigNode* natural_guidance_importance_threshold,
                  const ConfigNode* natural_guidance_count_limit);
// Every landmark of the table with its type, those the filter keeps.
std::vector<NaturalGuidanceElement> _filter_element_array(
    const NaturalGuidanceTable& natural_guidance_table,
    const ConfigNode* natural_guidance_importance_threshold,
    const ConfigNode* natural_guidance_count_limit);
std::optional<NaturalGuidanceElement> _select_top_priority_element(
    const std::vector<NaturalGuidanceElement>& elements,
    const ConfigNode* natural_guidance_elements_priority_order);

}  // namespace routespeak
