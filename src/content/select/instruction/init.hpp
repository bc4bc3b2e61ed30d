// Content of instructions: the follow form, the common content, the
// additional-information summary, turn information and each class's content.
#pragma once

#include <optional>
#include <string>

#include "config/rules.hpp"
#include "content/types.hpp"

namespace routespeak {

// The follow form for a distant maneuver, or nullopt when the maneuver is to be
// announced by its class.
std::optional<ContentTable> get_suppressed_instruction(
    const std::optional<std::string>& road_class, std::optional<double> distance_in_meters,
    const std::optional<std::string>& distance_unit,
    const std::optional<std::string>& formatted_distance_in_units,
    const ConfigNode* suppressing_threshold);

ContentTable select_arrival(const MessageTable& message, const SelectionRules& rules);
ContentTable select_uturn(const MessageTable& message, const SelectionRules& rules);
ContentTable select_ferry(const MessageTable& message, const SelectionRules& rules);
ContentTable select_exit_roundabout(const MessageTable& message, const SelectionRules& rules);
ContentTable select_roundabout(const MessageTable& message, const SelectionRules& rules);
ContentTable select_enter_highway(const MessageTable& message, const SelectionRules& rules);
ContentTable select_junction(const MessageTable& message, const SelectionRules& rules);
ContentTable select_highway_turn(const MessageTable& message, const SelectionRules& rules);

}  // namespace routespeak
