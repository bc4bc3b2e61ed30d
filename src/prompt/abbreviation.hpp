// Abbreviation expansion of names spoken as written, by the orthography in
// which the name is written.
#pragma once

#include <bitset>
#include <cstdint>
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
// The same, appended to `out`.
void append_expanded_abbreviation(std::string& out, std::string_view phrase,
                                  std::optional<std::string_view> phrase_lang_code);

namespace abbreviation {

// The first two bytes that the words a rule matches can have: the quick test
// that spares a word the rules that cannot match it.
using Opening = text::Pattern::Opening;

// A whole-word rule: the word must match all of the pattern.
struct WordRule {
    text::Pattern whole_word;
    std::string replacement;  // %1..%9 take the pattern's captures
    Opening opening;
};

// Whole-word rules, tried in their order on one word.
class WordRules {
public:
    WordRules() = default;
    explicit WordRules(std::vector<WordRule> rules);

    // Rewrites `word` by each rule in turn, each on the output of the one
    // before.
    void apply(std::string& word) const;

private:
    std::vector<WordRule> rules_;
    Opening opening_;  // of all rules: a word opening otherwise stays
};

// Builds whole-word rules from (pattern, replacement) rows, in their order.
WordRules make_rules(std::initializer_list<std::pair<std::string_view, std::string_view>> rows);

// Words compared ignoring ASCII case, with the lengths they have: a word of
// another length is none of them.
class WordList {
public:
    WordList() = default;
    WordList(std::initializer_list<std::string_view> words);
    bool contains(std::string_view word) const;

private:
    std::vector<std::string> words_;
    std::uint64_t lengths_ = 0;  // bit n: a word of n bytes; bit 63: 63 or more
};

// Exact word to expansion (case counts), with the shortest and longest word.
class WordTable {
public:
    WordTable() = default;
    template <typename Iterator>
    WordTable(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            add(first->first, first->second);
        }
    }
    const std::string* find(std::string_view word) const;

private:
    void add(std::string_view word, std::string_view expansion);

    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> rows_;
    std::size_t shortest_ = 0;
    std::size_t longest_ = 0;
};

// The rules of one orthography. Each word of a name gets either the rules for
// words before the last one or the last-word table, then the rules for every
// word and the compass rules. A compass word at the end makes the word before
// it the last word; a word followed by "/" counts as a last word too.
struct Orthography {
    WordList cardinal_words;  // compass words, ASCII case ignored
    WordRules all_except_last_words_rules;
    WordTable last_word_abbr;
    WordRules all_words_rules;  // run before the compass rules
    WordRules cardinal_rules;
};

// The name expanded word by word under `rules`, appended to `out`; the empty
// name appends nothing.
void append_expansion(std::string& out, const Orthography& rules, std::string_view phrase);

// The name expanded word by word under `rules`; the empty name stays empty.
std::string expand(const Orthography& rules, std::string_view phrase);

}  // namespace abbreviation

namespace abbreviation_de {
std::string expand_abbreviation(std::string_view phrase);
void append_expansion(std::string& out, std::string_view phrase);
}
namespace abbreviation_en {
std::string expand_abbreviation(std::string_view phrase);
void append_expansion(std::string& out, std::string_view phrase);
}
namespace abbreviation_es {
std::string expand_abbreviation(std::string_view phrase);
void append_expansion(std::string& out, std::string_view phrase);
}
namespace abbreviation_fr {
std::string expand_abbreviation(std::string_view phrase);
void append_expansion(std::string& out, std::string_view phrase);
}

}  // namespace routespeak
