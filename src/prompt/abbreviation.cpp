#include "prompt/abbreviation.hpp"

#include <algorithm>
#include <array>

#include "content/utils.hpp"
#include "prompt/constants.hpp"

namespace routespeak {

namespace abbreviation {

namespace {

bool may_begin(const Opening& opening, const std::string& word) {
    // The empty word gets every rule: it has no bytes to tell them apart.
    if (word.empty()) {
        return true;
    }
    return opening.first.test(static_cast<unsigned char>(word[0])) &&
           (word.size() < 2 || opening.second.test(static_cast<unsigned char>(word[1])));
}

}  // namespace

WordRules::WordRules(std::vector<WordRule> rules) : rules_(std::move(rules)) {
    for (const WordRule& rule : rules_) {
        opening_.first |= rule.opening.first;
        opening_.second |= rule.opening.second;
    }
}

void WordRules::apply(std::string& word) const {
    // A rule that does not match leaves the word as it is, so a word that no
    // rule can begin with stays unchanged through all of them.
    if (!may_begin(opening_, word)) {
        return;
    }
    for (const WordRule& rule : rules_) {
        if (may_begin(rule.opening, word) && rule.whole_word.may_match_at_start(word)) {
            replace_in_place(word, rule.whole_word, rule.replacement);
        }
    }
}

WordRules make_rules(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    std::vector<WordRule> rules;
    rules.reserve(rows.size());
    for (const auto& [pattern, replacement] : rows) {
        text::Pattern whole_word = whole_word_pattern(pattern);
        const text::Pattern::Opening opening = whole_word.opening();
        rules.push_back({std::move(whole_word), std::string(replacement), opening});
    }
    return WordRules(std::move(rules));
}

WordList::WordList(std::initializer_list<std::string_view> words) {
    words_.reserve(words.size());
    for (std::string_view word : words) {
        words_.emplace_back(word);
        lengths_ |= std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
    }
}

bool WordList::contains(std::string_view word) const {
    if ((lengths_ >> std::min<std::size_t>(word.size(), 63) & 1U) == 0) {
        return false;
    }
    for (const std::string& listed : words_) {
        if (listed.size() == word.size() && text::equals_ignoring_ascii_case(listed, word)) {
            return true;
        }
    }
    return false;
}

void WordTable::add(std::string_view word, std::string_view expansion) {
    // As in a map built from the rows: the first row of a word counts.
    rows_.emplace(std::string(word), std::string(expansion));
    shortest_ = rows_.size() == 1 ? word.size() : std::min(shortest_, word.size());
    longest_ = std::max(longest_, word.size());
}

const std::string* WordTable::find(std::string_view word) const {
    if (rows_.empty() || word.size() < shortest_ || word.size() > longest_) {
        return nullptr;
    }
    auto it = rows_.find(word);
    return it == rows_.end() ? nullptr : &it->second;
}

namespace {

bool _has_cardinal(const Orthography& rules, std::string_view last_word) {
    return rules.cardinal_words.contains(last_word);
}

// The last word entry of phrase_span_at's split of `phrase`: where it starts
// (after the last run of separators that a word follows, or at 0) and its word.
struct LastEntry {
    std::size_t start;
    std::string_view word;
};

LastEntry last_entry(std::string_view phrase) {
    std::size_t end = phrase.size();
    while (end > 0 && is_phrase_separator(phrase[end - 1])) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && !is_phrase_separator(phrase[start - 1])) {
        --start;
    }
    return {start, phrase.substr(start, end - start)};
}

// True for blanks, one ".", blanks and at most one more "." at the end: the
// dot of an abbreviation that has been written out.
bool is_abbreviation_dot(std::string_view separator) {
    std::size_t i = 0;
    while (i < separator.size() && separator[i] == ' ') {
        ++i;
    }
    if (i == separator.size() || separator[i] != '.') {
        return false;
    }
    ++i;
    while (i < separator.size() && separator[i] == ' ') {
        ++i;
    }
    if (i < separator.size() && separator[i] == '.') {
        ++i;
    }
    return i == separator.size();
}

}  // namespace

void append_expansion(std::string& out, const Orthography& rules, std::string_view phrase) {
    if (phrase.empty()) {
        return;
    }
    // The last word entry and the one before it, found from the end, so that
    // each word is expanded in one pass from the left, straight into `out`.
    const LastEntry last = last_entry(phrase);
    const bool compass_at_end = _has_cardinal(rules, last.word);
    // With a compass word at the end, the entry before it is the last word
    // and the compass word is past the last one.
    std::size_t treated_last = last.start;
    if (compass_at_end) {
        treated_last = last.start == 0 ? std::string_view::npos
                                       : last_entry(phrase.substr(0, last.start)).start;
    }
    std::string word;
    // A compass word alone has no last word before it: it is past the last one.
    bool past_last = compass_at_end && treated_last == std::string_view::npos;
    for (std::size_t pos = 0; pos < phrase.size();) {
        const PhraseSpan span = phrase_span_at(phrase, pos);
        const bool is_last = pos == treated_last;
        pos = span.end;
        word.assign(span.word);
        const bool slash = span.separator.find('/') != std::string_view::npos;
        if (!slash && !is_last && !past_last) {
            rules.all_except_last_words_rules.apply(word);
        }
        if (is_last || slash) {
            if (const std::string* expansion = rules.last_word_abbr.find(word)) {
                word = *expansion;
            }
        }
        past_last = past_last || is_last;
        rules.all_words_rules.apply(word);
        rules.cardinal_rules.apply(word);
        out += word;
        if (word != span.word && is_abbreviation_dot(span.separator)) {
            out += ' ';
        } else {
            out += span.separator;
        }
    }
}

std::string expand(const Orthography& rules, std::string_view phrase) {
    std::string out;
    out.reserve(phrase.size() + 16);
    append_expansion(out, rules, phrase);
    return out;
}

}  // namespace abbreviation

namespace {

using ExpandFunction = void (*)(std::string& out, std::string_view phrase);

struct OrthographyRules {
    std::string_view code;
    ExpandFunction append_expansion;
};

// The rules compiled into the engine. A supported orthography missing here
// would leave its names as written.
constexpr std::array kOrthographies = {
    OrthographyRules{"de", &abbreviation_de::append_expansion},
    OrthographyRules{"en", &abbreviation_en::append_expansion},
    OrthographyRules{"es", &abbreviation_es::append_expansion},
    OrthographyRules{"fr", &abbreviation_fr::append_expansion},
};

bool is_supported(std::string_view code) {
    for (std::string_view supported : supported_abbreviation_languages) {
        if (supported == code) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string _expand_abbreviation(std::string_view phrase,
                                 std::optional<std::string_view> phrase_lang_code) {
    std::string out;
    append_expanded_abbreviation(out, phrase, phrase_lang_code);
    return out;
}

void append_expanded_abbreviation(std::string& out, std::string_view phrase,
                                  std::optional<std::string_view> phrase_lang_code) {
    if (!phrase_lang_code) {
        out += phrase;
        return;
    }
    std::string_view code = *phrase_lang_code;
    if (text::equals_ignoring_ascii_case(code, "zh-latn") || code.starts_with("en-")) {
        code = "en";
    }
    if (is_supported(code)) {
        for (const OrthographyRules& rules : kOrthographies) {
            if (rules.code == code) {
                rules.append_expansion(out, phrase);
                return;
            }
        }
    }
    out += phrase;
}

}  // namespace routespeak
