#include "config/init.hpp"

#include <string_view>

namespace routespeak {

SelectionRules get_selection_rules(const RulesTable& rules,
                                   const std::map<std::string, std::string>& voice_settings) {
    // The switches this function reads all start with "nguidance": the map
    // keeps them side by side, so only they are visited.
    constexpr std::string_view prefix = "nguidance";
    const std::string* nguidance = nullptr;
    unsigned switched = 0;  // the landmark kinds switched off, as bits
    for (auto it = voice_settings.lower_bound(std::string(prefix));
         it != voice_settings.end() && it->first.starts_with(prefix); ++it) {
        const std::string_view name = it->first;
        if (name.size() == prefix.size()) {
            nguidance = &it->second;
        } else if (same_text(it->second, "false")) {
            if (same_text(name, "nguidance_trafficlights")) {
                switched |= 1u;
            } else if (same_text(name, "nguidance_stop_sign")) {
                switched |= 2u;
            } else if (same_text(name, "nguidance_t_junction")) {
                switched |= 4u;
            }
        }
    }

    // Natural guidance switched on or off by the user overrides the table.
    const ConfigNode* natural_guidance = rules.get(Rule::use_natural_guidance);
    if (nguidance != nullptr) {
        const std::string_view value = *nguidance;
        if (same_text(value, "true") || same_text(value, "false")) {
            natural_guidance = rules.natural_guidance_switch(same_text(value, "true"));
        }
    }

    // The landmark kinds the user has not switched off, in the table's order.
    return SelectionRules(rules, natural_guidance, rules.priority_order_without(switched));
}

}  // namespace routespeak
