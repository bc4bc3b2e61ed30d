// Abbreviations of names in German orthography.
#include "prompt/abbreviation.hpp"

namespace routespeak::abbreviation_de {

namespace {

// "St" becomes "Sankt" only before the last word, and the last-word table is empty: "St Gallen W"
// gives "Sankt Gallen West", while a final "St" stays as written.
const abbreviation::Orthography& rules() {
    // The word list ignores ASCII case but the compass patterns do not: a final "w" still makes
    // the word before it the last one, yet stays "w" itself.
    static const abbreviation::Orthography kRules{
        .cardinal_words = {"N", "S", "O", "W", "NO", "NW", "SO", "SW", "Nord", "Süd", "Ost", "West",
                           "Nordost", "Nordwest", "Südost", "Südwest"},
        .all_except_last_words_rules = abbreviation::make_rules({
            {"[Ss][Tt]", "Sankt"},
        }),
        .last_word_abbr = {},
        .all_words_rules = {},
        .cardinal_rules = abbreviation::make_rules({
            {"N%-?O", "Nordost"},
            {"N%-?W", "Nordwest"},
            {"S%-?O", "Südost"},
            {"S%-?W", "Südwest"},
            {"N", "Nord"},
            {"S", "Süd"},
            {"O", "Ost"},
            {"W", "West"},
        }),
    };
    return kRules;
}

}  // namespace

std::string expand_abbreviation(std::string_view phrase) {
    return abbreviation::expand(rules(), phrase);
}

void append_expansion(std::string& out, std::string_view phrase) {
    abbreviation::append_expansion(out, rules(), phrase);
}

}  // namespace routespeak::abbreviation_de
