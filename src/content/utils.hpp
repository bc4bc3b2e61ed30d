// Small helpers shared by extraction, selection, realization and output.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/pattern.hpp"
#include "translations/tables.hpp"

namespace routespeak {

// Record and list helpers over generic values (records are JSON objects,
// lists JSON arrays).
bool inside(const nlohmann::json& value, const nlohmann::json& list);
std::vector<std::string> keys(const nlohmann::json& map);
std::size_t length(const nlohmann::json& record);
// A deep copy of a record; nullopt for anything that is not a record.
std::optional<nlohmann::json> copy_table(const nlohmann::json& value);
// The entries of all given records (absent ones skipped); nullopt when two of
// them hold the same key.
std::optional<nlohmann::json> merge_tables(const std::vector<const nlohmann::json*>& records);
nlohmann::json& extend(nlohmann::json& list, const std::vector<nlohmann::json>& values);
bool empty(const nlohmann::json& record);

// True when a value of the table equals the element (ASCII case folded unless
// `casesensitive`).
bool contains(const std::vector<std::string>& table, std::string_view element, bool casesensitive);

// Whole-word rewrite: when all of `input` matches the pattern `search_str`
// (optionally followed by one full stop), gives `replace_str` with %1..%9
// filled from the captures and %% as a percent sign; otherwise `input`
// unchanged. Callers on a hot path build the whole-word pattern once.
text::Pattern whole_word_pattern(std::string_view search_str);
std::string replace(std::string_view input, const text::Pattern& whole_word,
                    std::string_view replace_str);
std::string replace(std::string_view input, std::string_view search_str,
                    std::string_view replace_str);
// The same rewrite done on `input` itself; true when it matched.
bool replace_in_place(std::string& input, const text::Pattern& whole_word,
                      std::string_view replace_str);

struct PhraseComponent {
    std::string word;
    std::string separator;  // the run of " ", ",", ".", "/" after the word
};
std::vector<PhraseComponent> split_phrase(std::string_view phrase);

// The same components as views into the phrase: the one that starts at
// byte `pos` (which must lie inside the phrase).
struct PhraseSpan {
    std::string_view word;
    std::string_view separator;
    std::size_t end = 0;  // where the next component starts
};
PhraseSpan phrase_span_at(std::string_view phrase, std::size_t pos);
// The bytes that separate the words of a phrase: blank, comma, full stop, slash.
inline bool is_phrase_separator(char c) { return c == ' ' || c == ',' || c == '.' || c == '/'; }
std::string reconstruct_phrase(const std::vector<PhraseComponent>& phrase_components);

// "%" before each of ( ) . % + - * ? [ ^ $, so the text matches literally.
std::string escape_pattern_string(std::string_view pattern);
// Every "%" doubled, so the text is inserted literally as a replacement.
std::string escape_replacement_string(std::string_view pattern);

// Every occurrence of `needle` replaced by `value`, in one pass from the
// left; nothing has a special meaning. An empty needle changes nothing.
std::string replace_all_literal(std::string_view text, std::string_view needle,
                                std::string_view value);

// The format table's row "platform_var.<name>", or nullptr; the key is not
// built on the heap.
const std::string* find_platform_row(const TextTable& variables, std::string_view name);

// The control text of a platform placeholder with a parameter: the format's
// row for `key` with each "<PARAM>" replaced by the parameter. Empty when the
// format has no row for `key`.
std::string _get_parametrized_replacement(std::string_view placeholder, std::string_view key,
                                          const TextTable& variables);

}  // namespace routespeak
