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

// One distance found by a case rule: the whole matched text, and the number
// and unit word inside it.
struct DistanceMatch {
    std::string_view text;
    std::size_t number_offset = 0;  // of the number within text
    std::string_view number;
    std::string_view word;
};

// Appends what a case rule makes of a distance; false keeps the matched text.
using CaseForm = bool (*)(std::string& out, const DistanceMatch&);

bool is_metric_unit(std::string_view word) { return word == "Kilometer" || word == "Meter"; }

// Appends the matched text with its number replaced by `numeral`.
bool append_with_numeral(std::string& out, const DistanceMatch& match, std::string_view numeral) {
    out.append(match.text.substr(0, match.number_offset));
    out.append(numeral);
    out.append(match.text.substr(match.number_offset + match.number.size()));
    return true;
}

// After "Nach": "einer Meile", "einem Kilometer", "300 Metern".
bool use_dative(std::string& out, const DistanceMatch& match) {
    const std::optional<double> value = text::parse_number(match.number);
    if (!value) {
        return false;
    }
    if (*value == 1.0) {
        if (match.word == "Meile") {
            return append_with_numeral(out, match, "einer");
        }
        if (is_metric_unit(match.word)) {
            return append_with_numeral(out, match, "einem");
        }
        return false;
    }
    if (*value > 1.0 && is_metric_unit(match.word)) {
        // The unit word ends the match.
        out.append(match.text);
        out += 'n';
        return true;
    }
    return false;
}

// Object of "folgen": "einen Kilometer", "einen Meter".
bool use_accusative(std::string& out, const DistanceMatch& match) {
    if (!is_metric_unit(match.word)) {
        return false;
    }
    const std::optional<double> value = text::parse_number(match.number);
    if (value && *value == 1.0) {
        return append_with_numeral(out, match, "einen");
    }
    return false;
}

// Rewrites every match of `pattern`, whose first capture is the number and
// whose second is the unit word, by `form`.
void apply_case_rule(std::string& sentence, const text::Pattern& pattern, CaseForm form) {
    text::rewrite_in_place(sentence, pattern,
                           [form](std::string& out, const text::MatchView& match) {
                               const std::string_view number = match.captures[0];
                               return form(out, DistanceMatch{
                                                    match.text,
                                                    static_cast<std::size_t>(
                                                        number.data() - match.text.data()),
                                                    number,
                                                    match.captures[1],
                                                });
                           });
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

// A decimal number: the stop between its digits becomes a comma.
const text::Pattern& decimal_point() {
    static const text::Pattern pattern("(%d+)%.(%d+)");
    return pattern;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    // Only a full stop can become a comma: most distances are whole numbers.
    if (distance.find('.') == std::string_view::npos) {
        return base_get_distance_phrase(distance, distance_unit, variables);
    }
    std::string with_comma(distance);
    text::substitute_in_place(with_comma, decimal_point(), "%1,%2");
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
        apply_case_rule(sentence, after_nach(), &use_dative);
    }
    if (may_be_one) {
        apply_case_rule(sentence, folgen_fuer(), &use_accusative);
        apply_case_rule(sentence, before_folgen(), &use_accusative);
    }
    rewrite_street_spans(sentence);
    return sentence;
}

}  // namespace routespeak::de_de
