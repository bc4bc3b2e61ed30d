/*
 * Fits Slovak unit words to their number and to a "Po" before them. The distance hook picks the
 * ".uptofour" word for small numbers and then sets the decimal comma. The sentence hook makes two
 * passes: sentence_rules rewrites fixed phrases, then adjust_unit_case looks up the word after
 * "Po" and a number in kLocatives. The second pass reads just that one word, so longer phrases
 * such as "Po tri štvrtiny míle" need a rule of their own.
 */
#include "translations/sk-SK/mods.hpp"

#include <array>
#include <utility>

#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::sk_sk {

namespace {

using lang::Decimal;
using lang::NumeralForm;

bool is_uptofour(const Decimal& number, std::string_view, const Variables&) {
    // Both bounds are open and fractions count: 1.5 and 4.5 pass, 1 and 5 do not.
    return number.value > 1 && number.value < 5;
}
NumeralForm uptofour(const Decimal& number, std::string_view, const Variables&) {
    return {lang::plain_number(number.value), {}, ".uptofour"};
}

constexpr std::array<lang::NumeralRule, 1> kNumeralRules = {{{&is_uptofour, &uptofour}}};

const std::array<lang::SentenceRule, 8>& sentence_rules() {
    // The row for "Po jeden a pol míle" must stand before the pattern with "(%S+)", which would
    // match it too and give "míľach" instead of "míli".
    static const std::array<lang::SentenceRule, 8> rules = {
        lang::SentenceRule::literal("Pokračujte po diaľnicu", "Pokračujte po diaľnici")
            .sharing("Pokračujte po "),
        lang::SentenceRule::literal("Pokračujte po mestskú diaľnicu",
                                    "Pokračujte po mestskej diaľnici")
            .sharing("Pokračujte po "),
        lang::SentenceRule::literal("Po tri štvrtiny míle", "Po tri štvrtiny míli").sharing(" míle"),
        lang::SentenceRule::literal("Po jeden a pol míle", "Po jeden a pol míli").sharing(" míle"),
        lang::SentenceRule::anchored_pattern(" a pol míle", "Po (%S+) a pol míle",
                                             "Po %1 a pol míľach")
            .sharing(" míle"),
        lang::SentenceRule::literal(", sa držte", ", držte sa").sharing("a držte"),
        lang::SentenceRule::literal(". Sa držte", ". Držte sa").sharing("a držte"),
        lang::SentenceRule::literal(" a sa držte", " a držte sa").sharing("a držte"),
    };
    return rules;
}

// The locative of a unit word after "Po" and a number (or "štvrť", "pol").
struct Locative {
    std::string_view word;
    std::string_view locative;
    std::string_view after_fraction;  // after "štvrť" or "pol", where it differs
};
// Words are compared whole and none stands twice, so the order of the rows is free.
constexpr std::array<Locative, 14> kLocatives = {{
    {"metrov", "metroch", {}},
    {"metre", "metroch", {}},
    {"meter", "metri", {}},
    {"kilometrov", "kilometroch", {}},
    {"kilometre", "kilometroch", {}},
    {"kilometer", "kilometri", {}},
    {"stôp", "stopách", {}},
    {"st", "stopách", {}},
    {"stopy", "stopách", {}},
    {"míľ", "míľach", "míli"},
    {"míle", "míľach", "míli"},
    {"míľu", "míli", {}},
    {"yardov", "yardoch", {}},
    {"yardy", "yardoch", {}},
}};

std::string_view locative_of(std::string_view first_word, std::string_view word) {
    for (const Locative& row : kLocatives) {
        if (row.word != word) {
            continue;
        }
        // "Po pol míle" takes "míli", while "Po 3 míle" takes "míľach".
        if (!row.after_fraction.empty() && (first_word == "štvrť" || first_word == "pol")) {
            return row.after_fraction;
        }
        return row.locative;
    }
    // Returns the caller's own view, not a copy: adjust_unit_case tells an unknown word by its
    // unchanged data pointer.
    return word;
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Bytes of multi-byte characters lie outside these ranges, so "míľ" is read as one word.
bool is_ascii_punctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// Wherever "Po " is followed by a word (a run of bytes other than white
// space), one blank and a second word (a run of bytes that are neither
// white space nor ASCII punctuation), the second word takes its locative.
// Matches are taken from the left, each after the one before.
void adjust_unit_case(std::string& out) {
    constexpr std::string_view kPo = "Po ";
    // The loop has no step of its own; both paths through the body must move `at` forward.
    for (std::size_t at = out.find(kPo); at != std::string::npos; at = out.find(kPo, at)) {
        const std::size_t first = at + kPo.size();
        std::size_t end = first;
        while (end < out.size() && !is_blank(out[end])) ++end;
        // May lie one past the end of the text when the first word closes it; the test below
        // rejects that case before the view is built.
        const std::size_t second = end + 1;
        std::size_t word_end = second;
        // Stopping at punctuation lets "Po 300 metrov," match and keep its comma. The first word
        // may hold punctuation, as in "1,5".
        while (word_end < out.size() && !is_blank(out[word_end]) &&
               !is_ascii_punctuation(out[word_end])) {
            ++word_end;
        }
        if (end == first || end >= out.size() || out[end] != ' ' || word_end == second) {
            ++at;
            continue;
        }
        const std::string_view word(out.data() + second, word_end - second);
        const std::string_view locative =
            locative_of(std::string_view(out.data() + first, end - first), word);
        if (locative.data() != word.data()) {
            // The replacement may move the buffer and leave `word` dangling, so only `second` and
            // the locative, which points to a table literal, are used afterwards.
            out.replace(second, word.size(), locative);
            word_end = second + locative.size();
        }
        at = word_end;
    }
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    // The comma is set on the finished phrase, after the rules have written the number in its
    // plain form.
    return lang::decimal_comma(
        lang::apply_numeral_rules(kNumeralRules, distance, distance_unit, variables));
}

std::string apply_language_specific_mods(std::string sentence) {
    sentence = lang::apply_sentence_rules(std::move(sentence), sentence_rules());
    if (sentence.find("Po ") == std::string::npos) {
        return sentence;
    }
    // Runs only on text outside the protected spans, so a "Po " inside a placeholder is not
    // changed.
    rewrite_unprotected_in_place(sentence, &adjust_unit_case);
    return sentence;
}

}  // namespace routespeak::sk_sk
