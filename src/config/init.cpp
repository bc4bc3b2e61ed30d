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
            out.use_natural_guidance_ = std::make_unique<ConfigNode>(ConfigNode::leaf(*nguidance == "true"));
            out.rules_[static_cast<std::size_t>(Rule::use_natural_guidance)] =
                out.use_natural_guidance_.get();
        }
    }

    // The landmark kinds the user has not switched off, in the table's order.
    nlohmann::json kinds = nlohmann::json::array();
    const ConfigNode* order = rules.get(Rule::natural_guidance_elements_priority_order);
    if (order != nullptr && order->setting && order->setting->is_array()) {
        for (const auto& kind : *order->setting) {
            if (kind.is_string()) {
                const auto& name = kind.get_ref<const std::string&>();
                if ((name == "traffic_light" && switched_off(voice_settings, "nguidance_trafficlights")) ||
                    (name == "stop_sign" && switched_off(voice_settings, "nguidance_stop_sign")) ||
                    (name == "t_junction" && switched_off(voice_settings, "nguidance_t_junction"))) {
                    continue;
                }
            }
            kinds.push_back(kind);
        }
    }
    out.priority_order_ = std::make_unique<ConfigNode>(ConfigNode::leaf(std::move(kinds)));
    out.rules_[static_cast<std::size_t>(Rule::natural_guidance_elements_priority_order)] =
        out.priority_order_.get();
    return out;
}

}  // namespace routespeak
