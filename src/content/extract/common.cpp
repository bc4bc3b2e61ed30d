#include "content/extract/common.hpp"

#include <array>
#include <utility>

#include "text/pattern.hpp"

namespace routespeak {

namespace {

struct TriggerRow {
    std::string_view host;  // as the host writes it
    Word trigger;           // in lower case
    Word trigger_class;
};

// The instruction triggers first: they come most often.
constexpr std::array<TriggerRow, 11> kTriggers = {{
    {"DISTANCE", "distance", "instruction"},
    {"RANGE", "range", "instruction"},
    {"ACTION", "action", "instruction"},
    {"REMINDER", "reminder", "instruction"},
    {"TRAFFIC_WARNER", "traffic_warner", "traffic_ahead_warning"},
    {"SAFETY_CAMERA_WARNER", "safety_camera_warner", "safety_camera_warning"},
    {"SPEED_WARNER", "speed_warner", "simple_warning"},
    {"ROUTE_RECALCULATION", "route_recalculation", "simple_warning"},
    {"GPS_SIGNAL_LOST", "gps_signal_lost", "simple_warning"},
    {"GPS_SIGNAL_RESTORED", "gps_signal_restored", "simple_warning"},
    {"TRAFFIC_DETOUR_FAILED", "traffic_detour_failed", "simple_warning"},
}};

const TriggerRow* trigger_row(const InputTable& input) { return host_row(input.trigger, kTriggers); }

}  // namespace

std::optional<Word> get_trigger_class(const InputTable& input) {
    const TriggerRow* row = trigger_row(input);
    return row ? std::optional<Word>(row->trigger_class) : std::nullopt;
}

std::string get_trigger(std::string_view trigger) { return text::to_lower_ascii(trigger); }

std::string_view get_language_code(const InputTable& input) {
    constexpr std::string_view kLanguageCode = "language_code";
    if (!input.main_attribute_array) {
        return {};
    }
    const TextMap& attributes = *input.main_attribute_array;
    // The manifest's attributes are a handful: a scan that compares lengths
    // first is quicker than a search of the tree. A host that set many is
    // searched.
    if (attributes.size() > 8) {
        static const std::string kKey(kLanguageCode);
        auto it = attributes.find(kKey);
        return it != attributes.end() ? std::string_view(it->second) : std::string_view();
    }
    for (const auto& [key, value] : attributes) {
        if (key.size() == kLanguageCode.size() && key == kLanguageCode) {
            return value;
        }
    }
    return {};
}

namespace {

// The host's texts of the two codes, before they are put in lower case.
std::string_view supported_lang_code_of(const InputTable& input) {
    return get_language_code(input).substr(0, 2);
}

std::string_view marc_code_of(const InputTable& input) {
    return input.marc_code ? std::string_view(*input.marc_code) : std::string_view();
}

}  // namespace

std::string get_vp_supported_lang_code(const InputTable& input) {
    return text::to_lower_ascii(supported_lang_code_of(input));
}

std::string get_vp_marc_lang_code(const InputTable& input) {
    return text::to_lower_ascii(marc_code_of(input));
}

MessageTable extract_common_content(const InputTable& input) {
    MessageTable message;
    // Only a known trigger has a class, and so a message: its lower-case form
    // is a row of the table, like the class.
    if (const TriggerRow* row = trigger_row(input)) {
        message.trigger = row->trigger;
        message.trigger_class = row->trigger_class;
    }
    // Written where they are kept.
    text::assign_lower_ascii(message.vp_supported_lang_code, supported_lang_code_of(input));
    text::assign_lower_ascii(message.vp_marc_lang_code, marc_code_of(input));
    return message;
}

}  // namespace routespeak
