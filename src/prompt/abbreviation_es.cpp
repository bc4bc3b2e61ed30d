// Abbreviations of names in Spanish orthography: the compass words, and the
// "Unidad Habitacional" of Mexican addresses.
#include "prompt/abbreviation.hpp"

namespace routespeak::abbreviation_es {

namespace {

// No compass test, no rules for particular positions: every word gets the
// compass rules only.
const abbreviation::Orthography& rules() {
    static const abbreviation::Orthography kRules{
        .cardinal_words = {},
        .all_except_last_words_rules = {},
        .last_word_abbr = {},
        .all_words_rules = {},
        .cardinal_rules = abbreviation::make_rules({
            {"N%-?E", "Noreste"},
            {"N%-?O", "Noroeste"},
            {"S%-?E", "Sureste"},
            {"S%-?O", "Suroeste"},
            {"N", "Norte"},
            {"S", "Sur"},
            {"E", "Este"},
            {"O", "Oeste"},
        }),
    };
    return kRules;
}

}  // namespace

std::string expand_abbreviation(std::string_view phrase) {
    static const text::Pattern kUnidadHabitacional("[Uu]nid%.?%s+[Hh]ab%.?");
    std::string expanded = abbreviation::expand(rules(), phrase);
    text::substitute_in_place(expanded, kUnidadHabitacional, "Unidad Habitacional");
    return expanded;
}

void append_expansion(std::string& out, std::string_view phrase) {
    out += expand_abbreviation(phrase);
}

}  // namespace routespeak::abbreviation_es
