#include "platform/init.hpp"

#include <array>

#include "content/utils.hpp"

namespace routespeak {

namespace {

std::string remove_all(std::string_view text, std::string_view needle) {
    return replace_all_literal(text, needle, "");
}

constexpr std::array<std::string_view, 4> kParametrized = {"PAUSE", "LANGUAGE", "BEGIN_PHONEME",
                                                           "BEGIN_LANGUAGE"};

// The next platform placeholder at or after `pos`, or an empty view.
std::string_view next_placeholder(std::string_view text, std::size_t pos) {
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::size_t end = pos + 1;
        while (end < text.size() && text[end] != '<' && text[end] != '>') {
            ++end;
        }
        if (end < text.size() && text[end] == '>') {
            return text.substr(pos, end + 1 - pos);
        }
        pos = end;
    }
    return {};
}

// Appends the control text of the placeholder; false (and nothing appended)
// when the format has none for it.
bool append_replacement_value(std::string& out, std::string_view placeholder,
                              const TextTable& variables, std::string_view file_path) {
    if (placeholder.substr(0, 7) == "<AUDIO:") {
        out += _get_audio(placeholder, variables, file_path);
        return true;
    }
    for (std::string_view key : kParametrized) {
        if (placeholder.size() > key.size() + 1 && placeholder[0] == '<' &&
            placeholder.substr(1, key.size()) == key && placeholder[key.size() + 1] == ':') {
            if (find_platform_row(variables, key) == nullptr) {
                return false;
            }
            out += _get_parametrized_replacement(placeholder, key, variables);
            return true;
        }
    }
    if (const std::string* text =
            find_platform_row(variables, placeholder.substr(1, placeholder.size() - 2))) {
        out += *text;
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string_view> _get_placeholders(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    std::string_view placeholder;
    while (!(placeholder = next_placeholder(text, pos)).empty()) {
        out.push_back(placeholder);
        pos = static_cast<std::size_t>(placeholder.data() - text.data()) + placeholder.size();
    }
    return out;
}

std::string _get_audio(std::string_view placeholder, const TextTable& variables,
                       std::string_view file_path) {
    std::string name = remove_all(remove_all(remove_all(placeholder, "<"), ">"), "AUDIO:");
    const std::string* row = find_platform_row(variables, "AUDIO");
    if (row == nullptr) {
        return std::string(placeholder);
    }
    std::string value(file_path);
    value += name;
    return replace_all_literal(*row, "<PARAM>", value);
}

std::optional<std::string> _get_replacement_value(std::string_view placeholder,
                                                  const TextTable& variables,
                                                  std::string_view file_path) {
    std::string value;
    if (!append_replacement_value(value, placeholder, variables, file_path)) {
        return std::nullopt;
    }
    return value;
}

std::string adapt(std::string_view raw_prompt, const TextTable& variables,
                  std::string_view file_path) {
    std::string out;
    adapt_into(out, raw_prompt, variables, file_path);
    return out;
}

void adapt_into(std::string& out, std::string_view raw_prompt, const TextTable& variables,
                std::string_view file_path) {
    // Each placeholder is replaced where it stands: control texts never hold
    // a placeholder of the sentence, so one pass from the left is exact.
    out.clear();
    out.reserve(raw_prompt.size());
    std::size_t pos = 0;
    std::string_view placeholder;
    while (!(placeholder = next_placeholder(raw_prompt, pos)).empty()) {
        const std::size_t at = static_cast<std::size_t>(placeholder.data() - raw_prompt.data());
        out.append(raw_prompt, pos, at - pos);
        if (!append_replacement_value(out, placeholder, variables, file_path)) {
            out += placeholder;
        }
        pos = at + placeholder.size();
    }
    out.append(raw_prompt, pos);
}

}  // namespace routespeak
