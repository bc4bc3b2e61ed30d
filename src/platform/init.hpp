// Adaptation of a realized sentence to the TTS output format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translations/tables.hpp"

namespace routespeak {

// The platform placeholders of the text ("<...>" with no "<" or ">" inside),
// left to right.
std::vector<std::string_view> _get_placeholders(std::string_view text);

std::string _get_audio(std::string_view placeholder, const TextTable& variables,
                       std::string_view file_path);
std::optional<std::string> _get_replacement_value(std::string_view placeholder,
                                                  const TextTable& variables,
                                                  std::string_view file_path);

// Replaces each platform placeholder of the sentence by the control text of
// the format table `variables`; `file_path` is the audio folder with its
// separator.
std::string adapt(std::string_view raw_prompt, const TextTable& variables,
                  std::string_view file_path);
// The same, written into `out` (emptied first), whose buffer is kept.
void adapt_into(std::string& out, std::string_view raw_prompt, const TextTable& variables,
                std::string_view file_path);

}  // namespace routespeak
