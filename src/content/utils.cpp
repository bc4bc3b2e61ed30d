/*
 * Helpers for JSON tables, for phrases and for text replacement. Phrases are split into words with
 * their trailing separators and can be joined again without loss. Replacement comes in two forms:
 * by a pattern that must cover the whole input, and by literal text, which the platform rows use
 * to fill in their parameter.
 */
#include "content/utils.hpp"

#include <algorithm>
#include <array>

namespace routespeak {

bool inside(const nlohmann::json& value, const nlohmann::json& list) {
    if (!list.is_array()) {
        return false;
    }
    for (const auto& element : list) {
        if (element == value) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> keys(const nlohmann::json& map) {
    std::vector<std::string> out;
    if (map.is_object()) {
        for (const auto& item : map.items()) {
            out.push_back(item.key());
        }
    }
    return out;
}

// Scalars count as 0. The type check is needed because size() of a JSON number or string is 1,
// which would make `empty` report false for them.
std::size_t length(const nlohmann::json& record) {
    return record.is_object() || record.is_array() ? record.size() : 0;
}

std::optional<nlohmann::json> copy_table(const nlohmann::json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    return value;  // nlohmann values copy deeply
}

// A key found in two records makes the whole merge fail, even when both values are equal. Null
// pointers and values that are not objects are skipped, so an empty list gives an empty object.
std::optional<nlohmann::json> merge_tables(const std::vector<const nlohmann::json*>& records) {
    nlohmann::json out = nlohmann::json::object();
    for (const nlohmann::json* record : records) {
        if (record == nullptr || !record->is_object()) {
            continue;
        }
        for (const auto& item : record->items()) {
            if (out.contains(item.key())) {
                return std::nullopt;
            }
            out[item.key()] = item.value();
        }
    }
    return out;
}

nlohmann::json& extend(nlohmann::json& list, const std::vector<nlohmann::json>& values) {
    for (const auto& value : values) {
        list.push_back(value);
    }
    return list;
}

bool empty(const nlohmann::json& record) { return length(record) == 0; }

bool contains(const std::vector<std::string>& table, std::string_view element, bool casesensitive) {
    if (casesensitive) {
        for (const auto& value : table) {
            if (value == element) {
                return true;
            }
        }
        return false;
    }
    for (const auto& value : table) {
        if (text::equals_ignoring_ascii_case(value, element)) {
            return true;
        }
    }
    return false;
}

// Matches the whole input with an optional final dot: "St" matches "St" and "St." but not "Sta".
// `search_str` goes in as pattern text, so a literal with special characters has to pass through
// escape_pattern_string first.
text::Pattern whole_word_pattern(std::string_view search_str) {
    std::string anchored = "^";
    anchored += search_str;
    anchored += "%.?$";
    return text::Pattern(std::move(anchored));
}

std::string replace(std::string_view input, const text::Pattern& whole_word,
                    std::string_view replace_str) {
    std::string out(input);
    replace_in_place(out, whole_word, replace_str);
    return out;
}

bool replace_in_place(std::string& input, const text::Pattern& whole_word,
                      std::string_view replace_str) {
    // One substitution is enough for a pattern anchored at both ends. The result tells whether
    // anything was replaced.
    return text::substitute_in_place(input, whole_word, replace_str, 1) != 0;
}

std::string replace(std::string_view input, std::string_view search_str,
                    std::string_view replace_str) {
    return replace(input, whole_word_pattern(search_str), replace_str);
}

// Takes the word at `pos` and then the whole run of separators after it. With spaces as
// separators, "turn  left" at 0 gives "turn", two spaces and end 6. The views point into `phrase`,
// which must outlive the span.
PhraseSpan phrase_span_at(std::string_view phrase, std::size_t pos) {
    std::size_t word_end = pos;
    while (word_end < phrase.size() && !is_phrase_separator(phrase[word_end])) {
        ++word_end;
    }
    std::size_t sep_end = word_end;
    while (sep_end < phrase.size() && is_phrase_separator(phrase[sep_end])) {
        ++sep_end;
    }
    return {phrase.substr(pos, word_end - pos), phrase.substr(word_end, sep_end - word_end),
            sep_end};
}

// A phrase that starts with a separator gives a first component with an empty word. Each span
// still covers at least one character, so the loop ends, and nothing is dropped, which lets
// reconstruct_phrase restore the exact text.
std::vector<PhraseComponent> split_phrase(std::string_view phrase) {
    std::vector<PhraseComponent> out;
    for (std::size_t pos = 0; pos < phrase.size();) {
        const PhraseSpan span = phrase_span_at(phrase, pos);
        out.push_back({std::string(span.word), std::string(span.separator)});
        pos = span.end;
    }
    return out;
}

std::string reconstruct_phrase(const std::vector<PhraseComponent>& phrase_components) {
    std::string out;
    for (const auto& component : phrase_components) {
        out += component.word;
        out += component.separator;
    }
    return out;
}

// Puts "%" before each special character, so "St." becomes "St%." and its dot stands for itself.
std::string escape_pattern_string(std::string_view pattern) {
    static constexpr std::string_view kSpecial = "().%+-*?[^$";
    std::string out;
    out.reserve(pattern.size() + 4);
    for (char c : pattern) {
        if (kSpecial.find(c) != std::string_view::npos) {
            out += '%';
        }
        out += c;
    }
    return out;
}

// Only "%" is special in a replacement, so "50%" becomes "50%%".
std::string escape_replacement_string(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 2);
    for (char c : pattern) {
        out += c;
        if (c == '%') {
            out += '%';
        }
    }
    return out;
}

std::string replace_all_literal(std::string_view text, std::string_view needle,
                                std::string_view value) {
    // An empty needle would be found at every position without moving on, and the loop would not
    // end.
    if (needle.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(needle, pos)) != std::string_view::npos;) {
        out.append(text, pos, hit - pos);
        out += value;
        // Continues behind the match in the source, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        pos = hit + needle.size();
    }
    out.append(text, pos);
    return out;
}

const std::string* find_platform_row(const TextTable& variables, std::string_view name) {
    static constexpr std::string_view kPrefix = "platform_var.";
    std::array<char, 64> key;
    // The prefix has 13 characters, so names of up to 51 fit the 64-byte buffer and need no
    // allocation; longer ones take the slower path with the same result.
    if (name.size() > key.size() - kPrefix.size()) {
        return variables.find(std::string(kPrefix) + std::string(name));
    }
    std::copy(kPrefix.begin(), kPrefix.end(), key.begin());
    std::copy(name.begin(), name.end(), key.begin() + kPrefix.size());
    return variables.find(std::string_view(key.data(), kPrefix.size() + name.size()));
}

std::string _get_parametrized_replacement(std::string_view placeholder, std::string_view key,
                                          const TextTable& variables) {
    // Strips the brackets and the key from the placeholder: "<UNIT:50>" with key "UNIT" leaves
    // "50", and a row "in <PARAM> m" becomes "in 50 m". Without a row for the key the result is
    // empty.
    std::string parameter = replace_all_literal(replace_all_literal(placeholder, "<", ""), ">", "");
    parameter = replace_all_literal(parameter, std::string(key) + ":", "");
    const std::string* row = find_platform_row(variables, key);
    if (row == nullptr) {
        return {};
    }
    // The parameter goes in literally, "%" and all.
    return replace_all_literal(*row, "<PARAM>", parameter);
}

}  // namespace routespeak
