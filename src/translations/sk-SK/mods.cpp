#include "translations/sk-SK/mods.hpp"

#include <array>
#include <utility>

#include "text/pattern.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::sk_sk {

namespace {

using lang::Decimal;
using lang::NumeralForm;

bool is_uptofour(const Decimal& number, std::string_view, const Variables&) {
    return number.value > 1 && number.value < 5;
}
NumeralForm uptofour(const Decimal& number, std::string_view unit_id, const Variables&) {
    return {lang::plain_number(number.value), lang::with_suffix(unit_id, ".uptofour")};
}

constexpr std::array<lang::NumeralRule, 1> kNumeralRules = {{{&is_uptofour, &uptofour}}};

const std::array<lang::SentenceRule, 8>& sentence_rules() {
    static const std::array<lang::SentenceRule, 8> rules = {
        lang::SentenceRule::literal("Pokračujte po diaľnicu", "Pokračujte po diaľnici"),
        lang::SentenceRule::literal("Pokračujte po mestskú diaľnicu",
                                    "Pokračujte po mestskej diaľnici"),
        lang::SentenceRule::literal("Po tri štvrtiny míle", "Po tri štvrtiny míli"),
        lang::SentenceRule::literal("Po jeden a pol míle", "Po jeden a pol míli"),
        lang::SentenceRule::pattern("Po (%S+) a pol míle", "Po %1 a pol míľach"),
        lang::SentenceRule::literal(", sa držte", ", držte sa"),
        lang::SentenceRule::literal(". Sa držte", ". Držte sa"),
        lang::SentenceRule::literal(" a sa držte", " a držte sa"),
    };
    return rules;
}

// The locative of a unit word after "Po" and a number (or "štvrť", "pol").
struct Locative {
    std::string_view word;
    std::string_view locative;
    std::string_view after_fraction;  // after "štvrť" or "pol", where it differs
};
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
        if (!row.after_fraction.empty() && (first_word == "štvrť" || first_word == "pol")) {
            return row.after_fraction;
        }
        return row.locative;
    }
    return word;
}

// "Po ", a word, one blank and a second word that ends at white space or
// ASCII punctuation.
const text::Pattern& distance_after_po() {
    static const text::Pattern pattern("Po (%S+) ([^%s%p]+)");
    return pattern;
}

std::string adjust_unit_case(std::string_view sentence) {
    std::string out(sentence);
    text::rewrite_in_place(out, distance_after_po(), [](std::string& to, const text::MatchView& match) {
        to += "Po ";
        to += match.captures[0];
        to += ' ';
        to += locative_of(match.captures[0], match.captures[1]);
        return true;
    });
    return out;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decimal_comma(
        lang::apply_numeral_rules(kNumeralRules, distance, distance_unit, variables));
}

std::string apply_language_specific_mods(std::string sentence) {
    return rewrite_unprotected(
        lang::apply_sentence_rules(std::move(sentence), sentence_rules()), &adjust_unit_case);
}

}  // namespace routespeak::sk_sk
