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

const std::string* find_text(const TextMap& map, std::string_view key) {
    // A host's maps hold a handful of entries: a scan that compares lengths
    // first is quicker than a search of the tree. A map of many is searched.
    if (map.size() > 8) {
        const auto it = map.find(std::string(key));
        return it != map.end() ? &it->second : nullptr;
    }
    for (const auto& [name, value] : map) {
        if (same_text(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

std::string_view get_language_code(const InputTable& input) {
    const std::string* code =
        input.main_attribute_array ? find_text(*input.main_attribute_array, "language_code")
                                   : nullptr;
    return code != nullptr ? std::string_view(*code) : std::string_view();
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
