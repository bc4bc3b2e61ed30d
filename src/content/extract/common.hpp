// Trigger classes and the fields that every message starts with.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "content/types.hpp"
#include "routespeak/input.hpp"
#include "text/compare.hpp"

namespace routespeak {

// The row of a constant table whose `host` text (the host's spelling of a
// value) is `value`; nullptr for an absent or unknown value.
template <typename Row, std::size_t N>
const Row* host_row(std::optional<std::string_view> value, const std::array<Row, N>& rows) {
    return row_with(value, rows, &Row::host);
}

// "instruction", "simple_warning", "safety_camera_warning",
// "traffic_ahead_warning", or nullopt for an unknown or absent trigger.
std::optional<Word> get_trigger_class(const InputTable& input);
std::string get_trigger(std::string_view trigger);
// The package's language code ("en-GB") as the manifest or the host set it;
// empty when there is none.
std::string_view get_language_code(const InputTable& input);
std::string get_vp_supported_lang_code(const InputTable& input);
std::string get_vp_marc_lang_code(const InputTable& input);

// A new message with trigger, trigger_class and the two language codes; for a
// trigger that has a class.
MessageTable extract_common_content(const InputTable& input);

}  // namespace routespeak
