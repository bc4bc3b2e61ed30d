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

// How an output format writes the text around its control texts.
enum class PlainText {
    as_written,   // raw and tts01
    xml_escaped,  // ssml: "&", "<" and ">" as "&amp;", "&lt;" and "&gt;"
};

// The form of the text of an output format: "ssml", or none, is XML.
PlainText plain_text_of(std::string_view output_format);

// Replaces each platform placeholder of the sentence by the control text of
// the format table `variables`; `file_path` is the audio folder with its
// separator. The text around the placeholders, host text included, is
// written in the form `plain`.
std::string adapt(std::string_view raw_prompt, const TextTable& variables,
                  std::string_view file_path, PlainText plain);
// The same, written into `out` (emptied first), whose buffer is kept.
void adapt_into(std::string& out, std::string_view raw_prompt, const TextTable& variables,
                std::string_view file_path, PlainText plain);

}  // namespace routespeak
