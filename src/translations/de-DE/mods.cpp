#include "translations/de-DE/mods.hpp"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "text/number.hpp"
#include "text/pattern.hpp"

namespace routespeak::de_de {

namespace {

// ---------------------------------------------------------------- distance case

// One distance found by a case rule: the whole matched text, and the number
// and unit word inside it.
struct DistanceMatch {
    std::string_view text;
    std::size_t number_offset = 0;  // of the number within text
    std::string_view number;
    std::string_view word;
};

// What a case rule makes of a distance; nullopt keeps the matched text.
using CaseForm = std::optional<std::string> (*)(const DistanceMatch&);

bool is_one(std::string_view number) {
    const std::optional<double> value = text::parse_number(number);
    return value && *value == 1.0;
}

bool above_one(std::string_view number) {
    const std::optional<double> value = text::parse_number(number);
    return value && *value > 1.0;
}

bool is_metric_unit(std::string_view word) { return word == "Kilometer" || word == "Meter"; }

// The matched text with its number replaced by `numeral`.
std::string with_numeral(const DistanceMatch& match, std::string_view numeral) {
    std::string out(match.text.substr(0, match.number_offset));
    out += numeral;
    out += match.text.substr(match.number_offset + match.number.size());
    return out;
}

// After "Nach": "einer Meile", "einem Kilometer", "300 Metern".
std::optional<std::string> use_dative(const DistanceMatch& match) {
    if (is_one(match.number)) {
        if (match.word == "Meile") {
            return with_numeral(match, "einer");
        }
        if (is_metric_unit(match.word)) {
            return with_numeral(match, "einem");
        }
        return std::nullopt;
    }
    if (above_one(match.number) && is_metric_unit(match.word)) {
        // The unit word ends the match.
        return std::string(match.text) + "n";
    }
    return std::nullopt;
}

// Object of "folgen": "einen Kilometer", "einen Meter".
std::optional<std::string> use_accusative(const DistanceMatch& match) {
    if (is_one(match.number) && is_metric_unit(match.word)) {
        return with_numeral(match, "einen");
    }
    return std::nullopt;
}

// Rewrites every match of `pattern`, whose first capture is the number and
// whose second is the unit word, by `form`.
std::string apply_case_rule(const std::string& sentence, const text::Pattern& pattern,
                            CaseForm form) {
    return text::substitute(sentence, pattern,
                            [form](std::string_view subject,
                                   const text::Match& match) -> std::optional<std::string> {
                                const text::Capture& number = match.captures[0];
                                const text::Capture& word = match.captures[1];
                                return form(DistanceMatch{
                                    subject.substr(match.start, match.end - match.start),
                                    number.start - match.start,
                                    subject.substr(number.start, number.length),
                                    subject.substr(word.start, word.length),
                                });
                            })
        .text;
}

// A number: digits, optionally a full stop and more digits. A word: ASCII
// letters and digits, so "Fuß" reads as "Fu".
constexpr std::string_view kNumber = "(%d+%.?%d*)";
constexpr std::string_view kWord = "(%w+)";

text::Pattern distance_pattern(std::string_view before, std::string_view after) {
    std::string source(before);
    source += kNumber;
    source += "%s+";
    source += kWord;
    source += after;
    return text::Pattern(std::move(source));
}

const text::Pattern& after_nach() {
    static const text::Pattern pattern = distance_pattern("Nach%s+", "");
    return pattern;
}

// From the first "Folgen" to the word after the last "für" and number.
const text::Pattern& folgen_fuer() {
    static const text::Pattern pattern = distance_pattern("Folgen.*für%s+", "");
    return pattern;
}

const text::Pattern& before_folgen() {
    static const text::Pattern pattern = distance_pattern("%s+", "%s+folgen%.");
    return pattern;
}

// ---------------------------------------------------------------- street articles

struct ArticlePhrase {
    std::string_view article;
    std::vector<text::Pattern> head_nouns;
};

struct StreetPhrase {
    std::string_view phrase;  // as the street clauses write it
    std::vector<ArticlePhrase> articles;
};

// Head nouns match with either case of their first letter. "[sß]" is a byte
// set of "s" and the two bytes of "ß"; in UTF-8 text a run of it is a run of
// "s" and "ß" characters, so "Straße" and "Strasse" both match.
const std::array<StreetPhrase, 2>& street_articles() {
    using text::Pattern;
    static const std::array<StreetPhrase, 2> table = {{
        {"auf der Straße",
         {
             {"auf der",
              {Pattern("[Aa]llee"), Pattern("[Ss]tra[sß]+e"), Pattern("[Gg]a[sß]+e"),
               Pattern("[Bb]rücke")}},
             {"auf dem",
              {Pattern("[Ww]eg"), Pattern("[Gg]ang"), Pattern("[Pp]fad"), Pattern("[Dd]amm"),
               Pattern("[Ww]all")}},
             {"im", {Pattern("[Tt]unnel")}},
         }},
        {"in die Straße",
         {
             {"in die", {Pattern("[Ss]tra[sß]+e"), Pattern("[Gg]a[sß]+e")}},
             {"in den",
              {Pattern("[Ww]eg"), Pattern("[Gg]ang"), Pattern("[Pp]fad"), Pattern("[Tt]unnel")}},
             {"auf den", {Pattern("[Dd]amm"), Pattern("[Ww]all")}},
             {"auf die", {Pattern("[Aa]llee")}},
         }},
    }};
    return table;
}

// End offset of the last match of `pattern` in `name`.
std::optional<std::size_t> last_match_end(std::string_view name, const text::Pattern& pattern) {
    const std::vector<text::Match> matches = text::find_all(name, pattern);
    if (matches.empty()) {
        return std::nullopt;
    }
    return matches.back().end;
}

// The span text with its street phrase replaced by the article phrase of the
// name's head noun. A German compound takes the gender of its last part
// ("Brückenweg" is a Weg, "Wallstraße" a Straße), so among all head nouns
// found in the name the one that ends last decides; on a tie the earlier row
// of the table. A name without a head noun keeps the generic street phrase.
std::string modify_article(std::string_view span) {
    for (const StreetPhrase& street : street_articles()) {
        const std::size_t length = street.phrase.size();
        if (span.size() <= length || span.substr(0, length) != street.phrase ||
            span[length] != ' ') {
            continue;
        }
        const std::string_view name = span.substr(length + 1);
        const ArticlePhrase* chosen = nullptr;
        std::size_t chosen_end = 0;
        for (const ArticlePhrase& article : street.articles) {
            for (const text::Pattern& head_noun : article.head_nouns) {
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
        std::string out(chosen->article);
        out += span.substr(length);
        return out;
    }
    return std::string(span);
}

// Every "|...|" span is rewritten on its own, from the left.
const text::Pattern& marked_span() {
    static const text::Pattern pattern("|([^|]*)|");
    return pattern;
}

std::string rewrite_street_spans(const std::string& sentence) {
    std::string out = text::substitute(sentence, marked_span(),
                                       [](std::string_view subject,
                                          const text::Match& match) -> std::optional<std::string> {
                                           const text::Capture& span = match.captures[0];
                                           return modify_article(
                                               subject.substr(span.start, span.length));
                                       })
                          .text;
    // A bar left without its partner is no text to speak.
    std::erase(out, '|');
    return out;
}

// Digits, a full stop and digits.
const text::Pattern& decimal_point() {
    static const text::Pattern pattern("(%d+)%.(%d+)");
    return pattern;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    const std::string with_comma = text::substitute(distance, decimal_point(), "%1,%2").text;
    return base_get_distance_phrase(with_comma, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    sentence = apply_case_rule(sentence, after_nach(), &use_dative);
    sentence = apply_case_rule(sentence, folgen_fuer(), &use_accusative);
    sentence = apply_case_rule(sentence, before_folgen(), &use_accusative);
    return rewrite_street_spans(sentence);
}

}  // namespace routespeak::de_de
