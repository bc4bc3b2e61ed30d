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

}  // namespace

std::vector<std::string_view> _get_placeholders(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::size_t end = pos + 1;
        while (end < text.size() && text[end] != '<' && text[end] != '>') {
            ++end;
        }
        if (end < text.size() && text[end] == '>') {
            out.push_back(text.substr(pos, end + 1 - pos));
            pos = end + 1;
        } else {
            pos = end;
        }
    }
    return out;
}

std::string _get_audio(std::string_view placeholder, const TextTable& variables,
                       std::string_view file_path) {
    std::string name = remove_all(remove_all(remove_all(placeholder, "<"), ">"), "AUDIO:");
    const std::string* row = variables.find("platform_var.AUDIO");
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
    if (placeholder.substr(0, 7) == "<AUDIO:") {
        return _get_audio(placeholder, variables, file_path);
    }
    for (std::string_view key : kParametrized) {
        if (placeholder.size() > key.size() + 1 && placeholder[0] == '<' &&
            placeholder.substr(1, key.size()) == key && placeholder[key.size() + 1] == ':') {
            std::string row = "platform_var.";
            row += key;
            if (variables.find(row) == nullptr) {
                return std::nullopt;
            }
            return _get_parametrized_replacement(placeholder, key, variables);
        }
    }
    std::string row = "platform_var.";
    row += placeholder.substr(1, placeholder.size() - 2);
    if (const std::string* text = variables.find(row)) {
        return *text;
    }
    return std::nullopt;
}

std::string adapt(std::string_view raw_prompt, const TextTable& variables,
                  std::string_view file_path) {
    // Each placeholder is replaced where it stands: control texts never hold
    // a placeholder of the sentence, so one pass from the left is exact.
    std::string out;
    std::size_t pos = 0;
    for (std::string_view placeholder : _get_placeholders(raw_prompt)) {
        const std::size_t at = static_cast<std::size_t>(placeholder.data() - raw_prompt.data());
        out.append(raw_prompt, pos, at - pos);
        if (auto value = _get_replacement_value(placeholder, variables, file_path)) {
            out += *value;
        } else {
            out += placeholder;
        }
        pos = at + placeholder.size();
    }
    out.append(raw_prompt, pos);
    return out;
}

}  // namespace routespeak
