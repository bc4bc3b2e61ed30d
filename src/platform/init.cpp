#include "platform/init.hpp"

#include <algorithm>
#include <array>

#include "content/utils.hpp"
#include "text/host_text.hpp"
#include "text/scan.hpp"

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

constexpr char kEscape = '\x1b';

bool is_host_bracket(char c) { return c == text::kHostLess || c == text::kHostGreater; }

// Appends one byte of text in the format's form: host text's "<" and ">"
// always; with `markup`, also the text's own "&", "<" and ">" (SSML text is
// character data, in which only these three must be escaped).
void append_byte(std::string& out, char c, PlainText plain, bool markup) {
    if (plain == PlainText::as_written) {
        out += c == text::kHostLess ? '<' : c == text::kHostGreater ? '>' : c;
        return;
    }
    if (c == text::kHostLess || (markup && c == '<')) {
        out += "&lt;";
    } else if (c == text::kHostGreater || (markup && c == '>')) {
        out += "&gt;";
    } else if (markup && c == '&') {
        out += "&amp;";
    } else {
        out += c;
    }
}

// Appends the text around the control texts. Most of it has nothing to
// change: it is looked through sixteen bytes at a time and copied at once.
void append_plain(std::string& out, std::string_view text, PlainText plain) {
    if (text.empty()) {
        return;
    }
    // A control text that ends with ESC (the pause of raw and SSML) would be
    // read together with a backslash after it as one escape sequence: such
    // a backslash is written as a slash, as in a tts01 name.
    if (text[0] == '\\' && !out.empty() && out.back() == kEscape) {
        out += '/';
        text.remove_prefix(1);
    }
    const std::size_t special =
        plain == PlainText::xml_escaped
            ? text::find_byte(text,
                              [](auto b) {
                                  return (b == '&') | (b == '<') | (b == '>') |
                                         (b == text::kHostLess) | (b == text::kHostGreater);
                              },
                              'x')
            : text::find_byte(
                  text, [](auto b) { return (b == text::kHostLess) | (b == text::kHostGreater); },
                  'x');
    out.append(text, 0, special);
    for (const char c : text.substr(special)) {
        append_byte(out, c, plain, true);
    }
}

// Writes host text's "<" and ">" back in the format's form in what was
// appended to `out` from `from` on: a control text, or a placeholder left
// as written. Their own bytes stay as they are (an SSML phoneme parameter is
// escaped already).
void write_host_brackets(std::string& out, std::size_t from, PlainText plain) {
    const auto first = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                                    is_host_bracket);
    if (first == out.end()) {
        return;
    }
    const std::string rest(first, out.end());
    out.erase(first, out.end());
    for (const char c : rest) {
        append_byte(out, c, plain, false);
    }
}

}  // namespace

PlainText plain_text_of(std::string_view output_format) {
    return output_format == "ssml" || output_format.empty() ? PlainText::xml_escaped
                                                            : PlainText::as_written;
}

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
                  std::string_view file_path, PlainText plain) {
    std::string out;
    adapt_into(out, raw_prompt, variables, file_path, plain);
    return out;
}

void adapt_into(std::string& out, std::string_view raw_prompt, const TextTable& variables,
                std::string_view file_path, PlainText plain) {
    // Each placeholder is replaced where it stands: control texts never hold
    // a placeholder of the sentence, so one pass from the left is exact. Host
    // text cannot form a placeholder (its "<" and ">" are bytes of their
    // own), so every placeholder found is the engine's or the package's.
    out.clear();
    out.reserve(raw_prompt.size());
    std::size_t pos = 0;
    std::string_view placeholder;
    while (!(placeholder = next_placeholder(raw_prompt, pos)).empty()) {
        const std::size_t at = static_cast<std::size_t>(placeholder.data() - raw_prompt.data());
        append_plain(out, raw_prompt.substr(pos, at - pos), plain);
        const std::size_t from = out.size();
        if (!append_replacement_value(out, placeholder, variables, file_path)) {
            out += placeholder;
        }
        write_host_brackets(out, from, plain);
        pos = at + placeholder.size();
    }
    append_plain(out, raw_prompt.substr(pos), plain);
}

}  // namespace routespeak
