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
//
// The case rules look for a distance written as a number and a unit word
// and fit it to the words around it. In pattern notation, with N the number
// "(%d+%.?%d*)" and W the word "(%w+)":
//   after "Nach"                    "Nach%s+N%s+W"
//   object of "folgen" after "für"  "Folgen.*für%s+N%s+W"
//   object of "folgen" before it    "%s+N%s+W%s+folgen%."
// A sentence is short and read often, so the distances are found by hand:
// each of these matches has one way to match at a given start, which the
// readers below take, and matches are taken from the left without overlap.

// ASCII classes as the rules read them, one bit each; bytes >= 0x80 belong
// to none, so "Fuß" reads as the word "Fu".
enum ByteClass : std::uint8_t { kBlank = 1, kDigit = 2, kAlnum = 4 };

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned c = 0; c < 128; ++c) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        classes[c] = static_cast<std::uint8_t>((c == ' ' || (c >= '\t' && c <= '\r') ? kBlank : 0) |
                                               (digit ? kDigit : 0) |
                                               (digit || letter ? kAlnum : 0));
    }
    return classes;
}();

constexpr bool is_of(char c, ByteClass byte_class) {
    return (kByteClasses[static_cast<unsigned char>(c)] & byte_class) != 0;
}
constexpr bool is_blank(char c) { return is_of(c, kBlank); }
constexpr bool is_digit(char c) { return is_of(c, kDigit); }

// Offset of the first byte at or after `at` that is not of the class.
template <ByteClass byte_class>
std::size_t skip(std::string_view text, std::size_t at) {
    while (at < text.size() && is_of(text[at], byte_class)) ++at;
    return at;
}

// One distance found by a case rule, as offsets into the sentence, and its
// number and unit word.
struct DistanceMatch {
    std::size_t start = 0;  // of the whole match
    std::size_t end = 0;    // one past it
    std::size_t number_at = 0;
    std::string_view number;
    std::string_view word;
    std::size_t word_end = 0;
};

// Reads blanks, a number (digits, optionally a full stop and more digits),
// blanks and a word from `at`; the match starts at `start`.
std::optional<DistanceMatch> read_distance(std::string_view text, std::size_t start,
                                           std::size_t at) {
    const std::size_t number_at = skip<kBlank>(text, at);
    std::size_t i = skip<kDigit>(text, number_at);
    if (number_at == at || i == number_at) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        i = skip<kDigit>(text, i + 1);
    }
    const std::size_t number_end = i;
    const std::size_t word_at = skip<kBlank>(text, number_end);
    const std::size_t word_end = skip<kAlnum>(text, word_at);
    if (word_at == number_end || word_end == word_at) {
        return std::nullopt;
    }
    return DistanceMatch{start,
                         word_end,
                         number_at,
                         text.substr(number_at, number_end - number_at),
                         text.substr(word_at, word_end - word_at),
                         word_end};
}

// The first distance at or after `from` that a rule rewrites.
using FindDistance = std::optional<DistanceMatch> (*)(std::string_view text, std::size_t from);

std::optional<DistanceMatch> after_nach(std::string_view text, std::size_t from) {
    constexpr std::string_view kAnchor = "Nach";
    for (std::size_t at = text.find(kAnchor, from); at != std::string_view::npos;
         at = text.find(kAnchor, at + 1)) {
        if (std::optional<DistanceMatch> match = read_distance(text, at, at + kAnchor.size())) {
            return match;
        }
    }
    return std::nullopt;
}

// From the first "Folgen" to the word after the last "für" that a number
// and a word follow. A later "Folgen" has no other "für" after it, so one
// that finds none ends the search.
std::optional<DistanceMatch> folgen_fuer(std::string_view text, std::size_t from) {
    constexpr std::string_view kFolgen = "Folgen";
    constexpr std::string_view kFuer = "für";
    const std::size_t folgen = text.find(kFolgen, from);
    if (folgen == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t earliest = folgen + kFolgen.size();
    for (std::size_t at = text.rfind(kFuer); at != std::string_view::npos && at >= earliest;
         at = at == 0 ? std::string_view::npos : text.rfind(kFuer, at - 1)) {
        if (std::optional<DistanceMatch> match = read_distance(text, folgen, at + kFuer.size())) {
            return match;
        }
    }
    return std::nullopt;
}

// Blanks, the distance, blanks and "folgen.". A match that fails from one
// blank fails from every later blank of the same run.
std::optional<DistanceMatch> before_folgen(std::string_view text, std::size_t from) {
    constexpr std::string_view kFolgen = "folgen.";
    if (text.find(kFolgen, from) == std::string_view::npos) {
        return std::nullopt;
    }
    for (std::size_t at = from; at < text.size();) {
        if (!is_blank(text[at])) {
            ++at;
            continue;
        }
        if (std::optional<DistanceMatch> match = read_distance(text, at, at)) {
            const std::size_t verb = skip<kBlank>(text, match->end);
            if (verb != match->end && text.substr(verb, kFolgen.size()) == kFolgen) {
                match->end = verb + kFolgen.size();
                return match;
            }
        }
        at = skip<kBlank>(text, at);
    }
    return std::nullopt;
}

// What a case rule makes of a distance: `erase` bytes at offset `at` of the
// sentence replaced by `insert`, within the match.
struct Edit {
    std::size_t at = 0;
    std::size_t erase = 0;
    std::string_view insert;
};

// The edit of one distance, or none to keep its text.
using CaseForm = std::optional<Edit> (*)(const DistanceMatch&);

bool is_metric_unit(std::string_view word) { return word == "Kilometer" || word == "Meter"; }

Edit with_numeral(const DistanceMatch& match, std::string_view numeral) {
    return Edit{match.number_at, match.number.size(), numeral};
}

// After "Nach": "einer Meile", "einem Kilometer", "300 Metern".
std::optional<Edit> use_dative(const DistanceMatch& match) {
    const std::optional<double> value = text::parse_number(match.number);
    if (!value) {
        return std::nullopt;
    }
    if (*value == 1.0) {
        if (match.word == "Meile") {
            return with_numeral(match, "einer");
        }
        if (is_metric_unit(match.word)) {
            return with_numeral(match, "einem");
        }
        return std::nullopt;
    }
    if (*value > 1.0 && is_metric_unit(match.word)) {
        return Edit{match.word_end, 0, "n"};
    }
    return std::nullopt;
}

// Object of "folgen": "einen Kilometer", "einen Meter".
std::optional<Edit> use_accusative(const DistanceMatch& match) {
    if (!is_metric_unit(match.word)) {
        return std::nullopt;
    }
    const std::optional<double> value = text::parse_number(match.number);
    if (value && *value == 1.0) {
        return with_numeral(match, "einen");
    }
    return std::nullopt;
}

// Rewrites every distance that `find` finds, from the left, by `form`, in
// time linear in the sentence. The matches are all found in the sentence as
// it is (a match reads nothing before its start). A few edits are made in
// place from the last, so each moves only the text after it; a sentence with
// more is written anew in one pass.
void apply_case_rule(std::string& sentence, FindDistance find, CaseForm form) {
    std::array<Edit, 4> few{};
    std::size_t count = 0;
    std::string rewritten;
    std::size_t copied = 0;  // the bytes of the sentence before this are in `rewritten`
    const auto write = [&](const Edit& edit) {
        rewritten.append(sentence, copied, edit.at - copied).append(edit.insert);
        copied = edit.at + edit.erase;
    };
    std::size_t from = 0;
    while (const std::optional<DistanceMatch> match = find(sentence, from)) {
        from = match->end;
        const std::optional<Edit> edit = form(*match);
        if (!edit) {
            continue;
        }
        if (count < few.size()) {
            few[count++] = *edit;
            continue;
        }
        if (count++ == few.size()) {
            rewritten.reserve(sentence.size() + sentence.size() / 8);
            for (const Edit& earlier : few) write(earlier);
        }
        write(*edit);
    }
    if (count <= few.size()) {
        for (std::size_t i = count; i-- > 0;) {
            sentence.replace(few[i].at, few[i].erase, few[i].insert);
        }
        return;
    }
    rewritten.append(sentence, copied);
    sentence.swap(rewritten);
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
        at = skip<kDigit>(with_comma, at);
        if (at + 1 < with_comma.size() && with_comma[at] == '.' && is_digit(with_comma[at + 1])) {
            with_comma[at] = ',';
            at = skip<kDigit>(with_comma, at + 1);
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
        apply_case_rule(sentence, &after_nach, &use_dative);
    }
    if (may_be_one) {
        apply_case_rule(sentence, &folgen_fuer, &use_accusative);
        apply_case_rule(sentence, &before_folgen, &use_accusative);
    }
    rewrite_street_spans(sentence);
    return sentence;
}

}  // namespace routespeak::de_de
