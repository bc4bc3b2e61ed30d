#include "content/select/instruction/direction.hpp"

#include "content/select/common.hpp"

namespace routespeak {

namespace {

bool holds(std::optional<std::string_view> text, std::string_view word) {
    return text && text->find(word) != std::string::npos;
}

// Puts the element, with its preposition id, into `slot`.
void set_with_preposition(std::optional<DirectionElement>& slot, DirectionElement element,
                          std::string_view name, std::optional<std::string_view> action,
                          std::optional<std::string_view> purpose) {
    slot.emplace(std::move(element)).preposition_id = _get_preposition_id(name, action, purpose);
}

}  // namespace

bool use_direction_information(std::string_view trigger,
                               std::optional<std::string_view> road_class,
                               std::optional<double> distance_in_meters,
                               const ConfigNode* direction_information_limit) {
    AttributeTable attributes;
    attributes.set("trigger", trigger).set("road_class", road_class);
    const auto limit = setting_number(get_config_value(direction_information_limit, &attributes));
    return !(limit && distance_in_meters && *distance_in_meters > *limit);
}

bool get_skip_direction_information(std::string_view trigger,
                                    std::optional<std::string_view> road_class,
                                    std::optional<double> distance_in_meters,
                                    const ConfigNode* direction_information_limit) {
    return !use_direction_information(trigger, road_class, distance_in_meters,
                                      direction_information_limit);
}

std::optional<std::string> get_direction_information_key(
    const std::optional<DirectionElement>& street, const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost) {
    std::string key;
    const auto add = [&key](bool present, const char* name) {
        if (present) {
            key += key.empty() ? "" : ",";
            key += name;
        }
    };
    add(street.has_value(), "street");
    add(route.has_value(), "route");
    add(signpost_route.has_value(), "signpost_route");
    add(signpost.has_value(), "signpost");
    if (key.empty()) {
        return std::nullopt;
    }
    return "{" + key + "}";
}

std::optional<DirectionInformation> get_direction_information(
    std::optional<std::string_view> order, std::string_view trigger,
    std::optional<std::string_view> instruction_class,
    std::optional<std::string_view> road_class, const std::optional<DirectionElement>& street,
    const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost, const ConfigNode* direction_information_rules,
    std::optional<std::string_view> action, std::optional<std::string_view> purpose) {
    const auto key = get_direction_information_key(street, route, signpost_route, signpost);
    if (!key) {
        return DirectionInformation{};
    }
    AttributeTable attributes;
    attributes.set("instruction_order", order)
        .set("trigger", trigger)
        .set("instruction_class", instruction_class)
        .set("road_class", road_class)
        .set("direction_info", *key);
    const nlohmann::json* names = get_config_value(direction_information_rules, &attributes);
    if (names == nullptr) {
        return std::nullopt;
    }
    DirectionInformation information;
    if (!names->is_array()) {
        return information;
    }
    for (const auto& name : *names) {
        if (!name.is_string()) {
            continue;
        }
        const auto& n = name.get_ref<const std::string&>();
        if (n == "signpost" && signpost) {
            set_with_preposition(information.signpost, _get_filtered_signpost(*signpost),
                                 "signpost", action, purpose);
        } else if (n == "signpost_route" && signpost_route) {
            set_with_preposition(information.route, *signpost_route, "route", action, purpose);
        } else if (n == "street" && street) {
            set_with_preposition(information.street, *street, "street", action, purpose);
        } else if (n == "route" && route) {
            set_with_preposition(information.route, *route, "route", action, purpose);
        }
    }
    return information;
}

std::optional<std::string> get_exit_key(const std::optional<DirectionElement>& exit_name) {
    if (!exit_name) {
        return std::nullopt;
    }
    return "{exit_name}";
}

std::optional<HighwayExitInformation> get_highway_exit_information(
    std::optional<std::string_view> order, std::string_view trigger,
    const std::optional<DirectionElement>& exit_name, std::optional<std::string_view> road_class,
    std::optional<double> distance_in_meters, const ConfigNode* direction_information_limit,
    const ConfigNode* highway_exit_rules) {
    if (highway_exit_rules == nullptr || direction_information_limit == nullptr) {
        return std::nullopt;
    }
    if (!use_direction_information(trigger, road_class, distance_in_meters,
                                   direction_information_limit)) {
        return HighwayExitInformation{};
    }
    const auto key = get_exit_key(exit_name);
    if (!key) {
        return std::nullopt;
    }
    AttributeTable attributes;
    attributes.set("instruction_order", order)
        .set("trigger", trigger)
        .set("exit_info", *key);
    const nlohmann::json* names = get_config_value(highway_exit_rules, &attributes);
    if (names == nullptr || !names->is_array()) {
        return std::nullopt;
    }
    HighwayExitInformation information;
    for (const auto& name : *names) {
        if (name.is_string() && name.get_ref<const std::string&>() == "exit_name") {
            information.exit_name = *exit_name;
        }
    }
    if (!information.exit_name) {
        return std::nullopt;
    }
    return information;
}

std::optional<Word> _get_preposition_id(std::string_view direction_element_name,
                                               std::optional<std::string_view> action,
                                               std::optional<std::string_view> purpose) {
    if (direction_element_name == "signpost") {
        return "towards";
    }
    if (direction_element_name == "route" && holds(purpose, "tojoin")) {
        return "the";
    }
    // The preposition before a street, and before a route with "the".
    std::optional<std::pair<Word, Word>> base;
    if (action && (*action == "exitroundabout" || *action == "takeexit")) {
        base.emplace("onto", "ontothe");
    } else if (action && *action == "turnkeep") {
        if (holds(purpose, "tocontinue")) {
            base.emplace("on", "onthe");
        } else {
            base.emplace("onto", "ontothe");
        }
    }
    if (!base) {
        return std::nullopt;
    }
    if (direction_element_name == "route") {
        return base->second;
    }
    if (direction_element_name == "street") {
        return base->first;
    }
    return std::nullopt;
}

DirectionElement _get_filtered_signpost(const DirectionElement& signpost) {
    DirectionElement cut = signpost;
    cut.name = _get_first_segment(signpost.name, ",");
    if (signpost.phonetic_form) {
        cut.phonetic_form = _get_first_segment(*signpost.phonetic_form, "<break>");
    }
    return cut;
}

std::string _get_first_segment(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.find(separator)));
}

}  // namespace routespeak
