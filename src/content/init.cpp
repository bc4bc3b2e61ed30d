#include "content/init.hpp"

#include "content/extract/common.hpp"
#include "content/extract/instruction/attributes.hpp"
#include "content/extract/instruction/init.hpp"
#include "content/extract/warning/init.hpp"
#include "content/select/common.hpp"
#include "content/select/instruction/init.hpp"
#include "content/select/warning.hpp"

namespace routespeak {

std::optional<MessageTable> extract(const InputTable& input) {
    const auto trigger_class = get_trigger_class(input);
    if (!trigger_class) {
        return std::nullopt;
    }
    if (*trigger_class == "simple_warning") {
        return extract_simple_warning(input);
    }
    if (*trigger_class == "safety_camera_warning") {
        return extract_safety_camera_warning(input);
    }
    if (*trigger_class == "traffic_ahead_warning") {
        return extract_traffic_ahead_warning(input);
    }
    const Maneuver* maneuver = input.current_maneuver();
    if (maneuver == nullptr) {
        return std::nullopt;
    }
    const auto instruction_class =
        get_instruction_class(maneuver->id, maneuver->street_road_class,
                              maneuver->next_street_road_class);
    if (!instruction_class) {
        return std::nullopt;
    }
    const Word c = *instruction_class;
    if (c == "arrival") return extract_arrival(input);
    if (c == "uturn") return extract_uturn(input);
    if (c == "ferry") return extract_ferry(input);
    if (c == "exit_roundabout") return extract_exit_roundabout(input);
    if (c == "roundabout") return extract_roundabout(input);
    if (c == "enter_highway") return extract_enter_highway(input);
    if (c == "junction") return extract_junction(input);
    if (c == "highway_turn") return extract_highway_turn(input);
    return std::nullopt;
}

ContentTable _select_instruction(const MessageTable& message, const SelectionRules& rules) {
    if (auto follow = get_suppressed_instruction(
            message.road_class, message.distance.value_in_meters, message.distance.unit,
            message.distance.formatted_value_in_units, rules.get(Rule::suppressing_threshold))) {
        return std::move(*follow);
    }
    const Word c = message.instruction_class.value_or("");
    if (c == "arrival") return select_arrival(message, rules);
    if (c == "uturn") return select_uturn(message, rules);
    if (c == "ferry") return select_ferry(message, rules);
    if (c == "exit_roundabout") return select_exit_roundabout(message, rules);
    if (c == "roundabout") return select_roundabout(message, rules);
    if (c == "enter_highway") return select_enter_highway(message, rules);
    if (c == "junction") return select_junction(message, rules);
    if (c == "highway_turn") return select_highway_turn(message, rules);
    return ContentTable{};
}

std::optional<PromptTable> select(const MessageTable& message, const MessageTable* next_message,
                                  const SelectionRules& rules) {
    if (is_ignored_warning(rules, message)) {
        return std::nullopt;
    }
    const Word trigger_class = message.trigger_class;
    if (trigger_class == "simple_warning") {
        return get_prompt_table(select_simple_warning(message.trigger), std::nullopt);
    }
    if (trigger_class == "safety_camera_warning") {
        return get_prompt_table(select_safety_camera_warning(message), std::nullopt);
    }
    if (trigger_class == "traffic_ahead_warning") {
        return get_prompt_table(select_traffic_ahead_warning(message), std::nullopt);
    }
    // Built where it is returned: a content table is large to move.
    std::optional<PromptTable> table(std::in_place);
    table->current = _select_instruction(message, rules);
    if (next_message != nullptr && next_message->trigger_class == "instruction") {
        table->next.emplace(_select_instruction(*next_message, rules));
    }
    set_prompt_id(*table);
    return table;
}

}  // namespace routespeak
