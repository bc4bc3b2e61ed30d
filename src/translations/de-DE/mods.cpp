#include "translations/de-DE/mods.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "text/number.hpp"
#include "text/pattern.hpp"

namespace routespeak::de_de {

namespace {

// ---------------------------------------------------------------- distance case

bool is_metric_unit(std::string_view word) { return word == "Kilometer" || word == "Meter"; }

// The number and the unit word of a distance that a case rule matched: its
// first and second capture.
std::string_view number_of(const text::MatchView& match) { return match.captures[0]; }
std::string_view word_of(const text::MatchView& match) { return match.captures[1]; }

// Appends the matched text with its number replaced by `numeral`.
bool append_with_numeral(std::string& out, const text::MatchView& match, std::string_view numeral) {
    const std::string_view number = number_of(match);
    const auto at = static_cast<std::size_t>(number.data() - match.text.data());
    out.append(match.text.substr(0, at));
    out.append(numeral);
    out.append(match.text.substr(at + number.size()));
    return true;
}

// After "Nach": "einer Meile", "einem Kilometer", "300 Metern". Appends the
// replacement of the match, or gives false to keep it.
bool use_dative(std::string& out, const text::MatchView& match) {
    const std::optional<double> value = text::parse_number(number_of(match));
    if (!value) {
        return false;
    }
    if (*value == 1.0) {
        if (word_of(match) == "Meile") {
            return append_with_numeral(out, match, "einer");
        }
        if (is_metric_unit(word_of(match))) {
            return append_with_numeral(out, match, "einem");
        }
        return false;
    }
    if (*value > 1.0 && is_metric_unit(word_of(match))) {
        // The unit word ends the match.
        out.append(match.text);
        out += 'n';
        return true;
    }
    return false;
}

// Object of "folgen": "einen Kilometer", "einen Meter".
bool use_accusative(std::string& out, const text::MatchView& match) {
    if (!is_metric_unit(word_of(match))) {
        return false;
    }
    const std::optional<double> value = text::parse_number(number_of(match));
    if (value && *value == 1.0) {
        return append_with_numeral(out, match, "einen");
    }
    return false;
}

// A case rule: every match of its pattern, from the left, takes its form.
struct CaseRule {
    text::Pattern pattern;
    bool (*form)(std::string& out, const text::MatchView& match);
};

// The case rules in their order. A number is "(%d+%.?%d*)": digits,
// optionally a full stop and more digits. A word is "(%w+)": ASCII letters
// and digits, so "Fuß" reads as "Fu".
enum CaseRuleIndex : std::size_t { kAfterNach, kFolgenFuer, kBeforeFolgen };

const std::array<CaseRule, 3>& case_rules() {
    static const std::array<CaseRule, 3> rules = {{
        // dative after "Nach"
        {text::Pattern("Nach%s+(%d+%.?%d*)%s+(%w+)"), &use_dative},
        // accusative after "Folgen" and "für": from the first "Folgen" to
        // the word after the last "für" and number
        {text::Pattern("Folgen.*für%s+(%d+%.?%d*)%s+(%w+)"), &use_accusative},
        // accusative before "folgen."
        {text::Pattern("%s+(%d+%.?%d*)%s+(%w+)%s+folgen%."), &use_accusative},
    }};
    return rules;
}

// One pass over the sentence, whatever the number of matches.
void apply_case_rule(std::string& sentence, CaseRuleIndex index) {
    const CaseRule& rule = case_rules()[index];
    text::rewrite_in_place(sentence, rule.pattern, rule.form);
}

// ---------------------------------------------------------------- street articles

struct ArticlePhrase {
    std::string_view article;
    std::vector<text::Pattern> head_nouns;
};

struct StreetPhrase {
    std::string_view phrase;  // as the street clauses write it
    std::vector<ArticlePhrase> articles;
    // The openings of its head nouns joined: bit k of first[b] (second[b])
    // is set when the k-th head noun, counted through the articles in
    // order, can have byte b first (second) in a match. A name is scanned
    // once, and only the head nouns that can begin somewhere in it are
    // searched.
    std::array<std::uint32_t, 256> first{};
    std::array<std::uint32_t, 256> second{};
};

void join_openings(StreetPhrase& street) {
    unsigned k = 0;
    for (const ArticlePhrase& article : street.articles) {
        for (const text::Pattern& head_noun : article.head_nouns) {
            const text::Pattern::Opening opening = head_noun.opening();
            for (unsigned b = 0; b < 256; ++b) {
                if (opening.first[b]) street.first[b] |= std::uint32_t{1} << k;
                if (opening.second[b]) street.second[b] |= std::uint32_t{1} << k;
            }
            ++k;
        }
    }
}

// Head nouns match with either case of their first letter. "[sß]" is a byte
// set of "s" and the two bytes of "ß"; in UTF-8 text a run of it is a run of
// "s" and "ß" characters, so "Straße" and "Strasse" both match.
const std::array<StreetPhrase, 2>& street_articles() {
    using text::Pattern;
    static const std::array<StreetPhrase, 2> table = [] {
        std::array<StreetPhrase, 2> streets = {{
            {"auf der Straße",
             {
                 {"auf der",
                  {Pattern("[Aa]llee"), Pattern("[Ss]tra[sß]+e"), Pattern("[Gg]a[sß]+e"),
                   Pattern("[Bb]rücke")}},
                 {"auf dem",
                  {Pattern("[Ww]eg"), Pattern("[Gg]ang"), Pattern("[Pp]fad"), Pattern("[Dd]amm"),
                   Pattern("[Ww]all")}},
                 {"im", {Pattern("[Tt]unnel")}},
             },
             {},
             {}},
            {"in die Straße",
             {
                 {"in die", {Pattern("[Ss]tra[sß]+e"), Pattern("[Gg]a[sß]+e")}},
                 {"in den",
                  {Pattern("[Ww]eg"), Pattern("[Gg]ang"), Pattern("[Pp]fad"), Pattern("[Tt]unnel")}},
                 {"auf den", {Pattern("[Dd]amm"), Pattern("[Ww]all")}},
                 {"auf die", {Pattern("[Aa]llee")}},
             },
             {},
             {}},
        }};
        for (StreetPhrase& street : streets) join_openings(street);
        return streets;
    }();
    return table;
}

// The head nouns of `street` (bits as in its openings) that can begin
// somewhere in `name`.
std::uint32_t possible_head_nouns(std::string_view name, const StreetPhrase& street) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    std::uint32_t found = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        found |= street.first[byte(i)] & street.second[byte(i + 1)];
    }
    if (!name.empty()) {
        found |= street.first[byte(name.size() - 1)];
    }
    return found;
}

// End offset of the last match of `pattern` in `name`.
std::optional<std::size_t> last_match_end(std::string_view name, const text::Pattern& pattern) {
    const std::vector<text::Match> matches = text::find_all(name, pattern);
    if (matches.empty()) {
        return std::nullopt;
    }
    return matches.back().end;
}

// Appends the span text with its street phrase replaced by the article
// phrase of the name's head noun. A German compound takes the gender of its
// last part ("Brückenweg" is a Weg, "Wallstraße" a Straße), so among all
// head nouns found in the name the one that ends last decides; on a tie the
// earlier row of the table. A name without a head noun keeps the generic
// street phrase.
void append_with_article(std::string& out, std::string_view span) {
    for (const StreetPhrase& street : street_articles()) {
        const std::size_t length = street.phrase.size();
        if (span.size() <= length || span.substr(0, length) != street.phrase ||
            span[length] != ' ') {
            continue;
        }
        const std::string_view name = span.substr(length + 1);
        const std::uint32_t possible = possible_head_nouns(name, street);
        const ArticlePhrase* chosen = nullptr;
        std::size_t chosen_end = 0;
        unsigned k = 0;
        for (const ArticlePhrase& article : street.articles) {
            for (const text::Pattern& head_noun : article.head_nouns) {
                if (((possible >> k++) & 1U) == 0) {
                    continue;
                }
                const std::optional<std::size_t> end = last_match_end(name, head_noun);
                if (end && (chosen == nullptr || *end > chosen_end)) {
                    chosen = &article;
                    chosen_end = *end;
                }
            }
        }
        if (chosen == nullptr) {
            break;
        }
        out.append(chosen->article);
        out.append(span.substr(length));
        return;
    }
    out.append(span);
}

// Every "|...|" span is rewritten on its own, from the left.
const text::Pattern& marked_span() {
    static const text::Pattern pattern("|([^|]*)|");
    return pattern;
}

void rewrite_street_spans(std::string& sentence) {
    if (sentence.find('|') == std::string::npos) {
        return;
    }
    text::rewrite_in_place(sentence, marked_span(),
                           [](std::string& out, const text::MatchView& match) {
                               append_with_article(out, match.captures[0]);
                               return true;
                           });
    // A bar left without its partner is no text to speak.
    std::erase(sentence, '|');
}

// ---------------------------------------------------------------- decimal comma

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Offset of the first byte at or after `at` that is not an ASCII digit.
std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    // Only a full stop can become a comma: most distances are whole numbers.
    if (distance.find('.') == std::string_view::npos) {
        return base_get_distance_phrase(distance, distance_unit, variables);
    }
    // The stop of a decimal number, one with digits on both sides, becomes a
    // comma. Numbers are read from the left, each as far as its digits go:
    // "1.2.3" has the decimal number "1.2", and ".3" is none.
    std::string with_comma(distance);
    for (std::size_t at = 0; at < with_comma.size();) {
        if (!is_digit(with_comma[at])) {
            ++at;
            continue;
        }
        at = skip_digits(with_comma, at);
        if (at + 1 < with_comma.size() && with_comma[at] == '.' && is_digit(with_comma[at + 1])) {
            with_comma[at] = ',';
            at = skip_digits(with_comma, at + 1);
        }
    }
    return base_get_distance_phrase(with_comma, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // The case rules only rewrite a distance in metres, kilometres or miles:
    // a sentence without those unit words keeps its text through them. The
    // accusative rules rewrite a distance of one only, and a number that
    // reads as one has a "1" or, rounded from below, a "9". The dative rule
    // makes no unit word and no digit the sentence did not have.
    const std::string_view text = sentence;
    const bool metric = text.find("Meter") != std::string_view::npos ||
                        text.find("Kilometer") != std::string_view::npos;
    const bool may_be_one = metric && (text.find('1') != std::string_view::npos ||
                                       text.find('9') != std::string_view::npos);
    if (metric || text.find("Meile") != std::string_view::npos) {
        apply_case_rule(sentence, kAfterNach);
    }
    if (may_be_one) {
        apply_case_rule(sentence, kFolgenFuer);
        apply_case_rule(sentence, kBeforeFolgen);
    }
    rewrite_street_spans(sentence);
    return sentence;
}

}  // namespace routespeak::de_de
