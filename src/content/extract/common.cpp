#include "content/extract/common.hpp"

#include <array>
#include <utility>

#include "text/pattern.hpp"

namespace routespeak {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTriggerClasses = {{
    {"TRAFFIC_WARNER", "traffic_ahead_warning"},
    {"SAFETY_CAMERA_WARNER", "safety_camera_warning"},
    {"SPEED_WARNER", "simple_warning"},
    {"ROUTE_RECALCULATION", "simple_warning"},
    {"GPS_SIGNAL_LOST", "simple_warning"},
    {"GPS_SIGNAL_RESTORED", "simple_warning"},
    {"TRAFFIC_DETOUR_FAILED", "simple_warning"},
    {"RANGE", "instruction"},
    {"REMINDER", "instruction"},
    {"DISTANCE", "instruction"},
    {"ACTION", "instruction"},
}};

}  // namespace

std::optional<std::string> get_trigger_class(const InputTable& input) {
    if (!input.trigger) {
        return std::nullopt;
    }
    for (const auto& [trigger, trigger_class] : kTriggerClasses) {
        if (*input.trigger == trigger) {
            return std::string(trigger_class);
        }
    }
    return std::nullopt;
}

std::string get_trigger(std::string_view trigger) { return text::to_lower_ascii(trigger); }

std::string get_vp_supported_lang_code(const InputTable& input) {
    static const std::string kLanguageCode = "language_code";
    std::string_view code;
    if (input.main_attribute_array) {
        auto it = input.main_attribute_array->find(kLanguageCode);
        if (it != input.main_attribute_array->end()) {
            code = it->second;
        }
    }
    return text::to_lower_ascii(code.substr(0, 2));
}

std::string get_vp_marc_lang_code(const InputTable& input) {
    return text::to_lower_ascii(input.marc_code ? std::string_view(*input.marc_code)
                                                : std::string_view());
}

MessageTable extract_common_content(const InputTable& input) {
    MessageTable message;
    message.trigger = get_trigger(input.trigger.value_or(""));
    message.trigger_class = get_trigger_class(input).value_or("");
    message.vp_supported_lang_code = get_vp_supported_lang_code(input);
    message.vp_marc_lang_code = get_vp_marc_lang_code(input);
    return message;
}

}  // namespace routespeak
