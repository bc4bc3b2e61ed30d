#include "prompt/abbreviation.hpp"

#include <array>

#include "content/utils.hpp"
#include "prompt/constants.hpp"

namespace routespeak {

namespace abbreviation {

std::vector<WordRule> make_rules(
    std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    std::vector<WordRule> rules;
    rules.reserve(rows.size());
    for (const auto& [pattern, replacement] : rows) {
        rules.push_back({whole_word_pattern(pattern), std::string(replacement)});
    }
    return rules;
}

namespace {

bool _has_cardinal(const Orthography& rules, std::string_view last_word) {
    return contains(rules.cardinal_words, last_word, false);
}

void apply(std::string& word, const std::vector<WordRule>& rules) {
    for (const WordRule& rule : rules) {
        if (rule.whole_word.may_match_at_start(word)) {
            replace_in_place(word, rule.whole_word, rule.replacement);
        }
    }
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

std::string expand(const Orthography& rules, std::string_view phrase) {
    // First the number of words and the last one, then each word in turn,
    // written straight into the result.
    std::size_t n = 0;
    std::string_view last_word;
    for (std::size_t pos = 0; pos < phrase.size(); ++n) {
        const PhraseSpan span = phrase_span_at(phrase, pos);
        last_word = span.word;
        pos = span.end;
    }
    // Position (1-based) of the word treated as the last one; 0 for none.
    const std::size_t last = n != 0 && _has_cardinal(rules, last_word) ? n - 1 : n;
    std::string out;
    out.reserve(phrase.size() + 16);
    std::string word;
    std::size_t pos = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const PhraseSpan span = phrase_span_at(phrase, pos);
        pos = span.end;
        word.assign(span.word);
        const bool slash = span.separator.find('/') != std::string_view::npos;
        if (!slash && i < last) {
            apply(word, rules.all_except_last_words_rules);
        }
        if (i == last || slash) {
            if (auto it = rules.last_word_abbr.find(word); it != rules.last_word_abbr.end()) {
                word = it->second;
            }
        }
        apply(word, rules.all_words_rules);
        apply(word, rules.cardinal_rules);
        out += word;
        if (word != span.word && is_abbreviation_dot(span.separator)) {
            out += ' ';
        } else {
            out += span.separator;
        }
    }
    return out;
}

}  // namespace abbreviation

namespace {

using ExpandFunction = std::string (*)(std::string_view);

struct OrthographyRules {
    std::string_view code;
    ExpandFunction expand_abbreviation;
};

// The rules compiled into the engine. A supported orthography missing here
// would leave its names as written.
constexpr std::array kOrthographies = {
    OrthographyRules{"de", &abbreviation_de::expand_abbreviation},
    OrthographyRules{"en", &abbreviation_en::expand_abbreviation},
    OrthographyRules{"es", &abbreviation_es::expand_abbreviation},
    OrthographyRules{"fr", &abbreviation_fr::expand_abbreviation},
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
    if (!phrase_lang_code) {
        return std::string(phrase);
    }
    std::string_view code = *phrase_lang_code;
    if (text::equals_ignoring_ascii_case(code, "zh-latn") || code.starts_with("en-")) {
        code = "en";
    }
    if (!is_supported(code)) {
        return std::string(phrase);
    }
    for (const OrthographyRules& rules : kOrthographies) {
        if (rules.code == code) {
            return rules.expand_abbreviation(phrase);
        }
    }
    return std::string(phrase);
}

}  // namespace routespeak
