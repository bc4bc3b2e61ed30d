#include "config/init.hpp"

#include <string_view>

namespace routespeak {

SelectionRules get_selection_rules(const RulesTable& rules,
                                   const std::map<std::string, std::string>& voice_settings) {
    SelectionRules out;
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        out.rules_[i] = rules.get(static_cast<Rule>(i));
    }

    // The switches this function reads all start with "nguidance": the map
    // keeps them side by side, so only they are visited.
    const std::string prefix = "nguidance";
    const std::string* nguidance = nullptr;
    unsigned switched = 0;  // the landmark kinds switched off, as bits
    for (auto it = voice_settings.lower_bound(prefix);
         it != voice_settings.end() && it->first.starts_with(prefix); ++it) {
        const std::string_view name = it->first;
        const std::string_view value = it->second;
        if (name.size() == prefix.size()) {
            nguidance = &it->second;
        } else if (value == "false") {
            if (name == "nguidance_trafficlights") {
                switched |= 1u;
            } else if (name == "nguidance_stop_sign") {
                switched |= 2u;
            } else if (name == "nguidance_t_junction") {
                switched |= 4u;
            }
        }
    }

    // Natural guidance switched on or off by the user overrides the table.
    if (nguidance != nullptr) {
        const std::string_view value = *nguidance;
        if (value == "true" || value == "false") {
            out.rules_[static_cast<std::size_t>(Rule::use_natural_guidance)] =
                rules.natural_guidance_switch(value == "true");
        }
    }

    // The landmark kinds the user has not switched off, in the table's order.
    out.rules_[static_cast<std::size_t>(Rule::natural_guidance_elements_priority_order)] =
        rules.priority_order_without(switched);
    return out;
}

}  // namespace routespeak
