#include "config/init.hpp"

#include <string_view>

namespace routespeak {

namespace {

const std::string* setting_of(const std::map<std::string, std::string>& settings,
                              const char* key) {
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &it->second;
}

bool switched_off(const std::map<std::string, std::string>& settings, const char* key) {
    const std::string* value = setting_of(settings, key);
    return value != nullptr && *value == "false";
}

}  // namespace

SelectionRules get_selection_rules(const RulesTable& rules,
                                   const std::map<std::string, std::string>& voice_settings) {
    SelectionRules out;
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        out.rules_[i] = rules.get(static_cast<Rule>(i));
    }

    // Natural guidance switched on or off by the user overrides the table.
    if (const std::string* nguidance = setting_of(voice_settings, "nguidance")) {
        if (*nguidance == "true" || *nguidance == "false") {
            out.rules_[static_cast<std::size_t>(Rule::use_natural_guidance)] =
                rules.natural_guidance_switch(*nguidance == "true");
        }
    }

    // The landmark kinds the user has not switched off, in the table's order.
    const unsigned switched =
        (switched_off(voice_settings, "nguidance_trafficlights") ? 1u : 0u) |
        (switched_off(voice_settings, "nguidance_stop_sign") ? 2u : 0u) |
        (switched_off(voice_settings, "nguidance_t_junction") ? 4u : 0u);
    out.rules_[static_cast<std::size_t>(Rule::natural_guidance_elements_priority_order)] =
        rules.priority_order_without(switched);
    return out;
}

}  // namespace routespeak
