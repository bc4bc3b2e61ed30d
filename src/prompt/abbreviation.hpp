// Abbreviation expansion of names spoken as written, by the orthography in
// which the name is written.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/pattern.hpp"
#include "translations/tables.hpp"

namespace routespeak {

// The name with its abbreviations expanded by the rules of its orthographic
// language ("de", "en", "es", "fr"; "en-..." and "zh-Latn" in any case read
// as "en"). Any other language, or none, leaves the name as written.
std::string _expand_abbreviation(std::string_view phrase,
                                 std::optional<std::string_view> phrase_lang_code);

namespace abbreviation {

// A whole-word rule: the word must match all of the pattern.
struct WordRule {
    text::Pattern whole_word;
    std::string replacement;  // %1..%9 take the pattern's captures
};

// Builds whole-word rules from (pattern, replacement) rows, in their order.
std::vector<WordRule> make_rules(
    std::initializer_list<std::pair<std::string_view, std::string_view>> rows);

// The rules of one orthography. Each word of a name gets either the rules for
// words before the last one or the last-word table, then the rules for every
// word and the compass rules. A compass word at the end makes the word before
// it the last word; a word followed by "/" counts as a last word too.
struct Orthography {
    std::vector<std::string> cardinal_words;  // compass words, ASCII case ignored
    std::vector<WordRule> all_except_last_words_rules;
    // Exact word to expansion (case counts).
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> last_word_abbr;
    std::vector<WordRule> all_words_rules;  // run before the compass rules
    std::vector<WordRule> cardinal_rules;
};

// The name expanded word by word under `rules`; the empty name stays empty.
std::string expand(const Orthography& rules, std::string_view phrase);

}  // namespace abbreviation

namespace abbreviation_de {
std::string expand_abbreviation(std::string_view phrase);
}
namespace abbreviation_en {
std::string expand_abbreviation(std::string_view phrase);
}
namespace abbreviation_es {
std::string expand_abbreviation(std::string_view phrase);
}
namespace abbreviation_fr {
std::string expand_abbreviation(std::string_view phrase);
}

}  // namespace routespeak
