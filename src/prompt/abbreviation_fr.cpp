// Abbreviations of names in French orthography.
#include "prompt/abbreviation.hpp"

namespace routespeak::abbreviation_fr {

namespace {

// "O" is west here but east in the German rules, so the compass rows of the two cannot be shared.
// "Rue Ste Anne O" becomes "Rue Sainte Anne Ouest": "O" is the compass word, "Anne" the last word,
// and "Ste" stands before it.
const abbreviation::Orthography& rules() {
    // Rules match whole words, so the "St" row leaves "Ste" to the row after it. With no last-word
    // table, a final "St" stays as written.
    static const abbreviation::Orthography kRules{
        .cardinal_words = {"N", "S", "E", "O", "NE", "NO", "SE", "SO", "Nord", "Sud", "Est",
                           "Ouest", "Nord-est", "Nord-ouest", "Sud-est", "Sud-ouest"},
        .all_except_last_words_rules = abbreviation::make_rules({
            {"[Ss][Tt]", "Saint"},
            {"[Ss][Tt][Ee]", "Sainte"},
        }),
        .last_word_abbr = {},
        .all_words_rules = {},
        .cardinal_rules = abbreviation::make_rules({
            {"N%-?E", "Nord-est"},
            {"N%-?O", "Nord-ouest"},
            {"S%-?E", "Sud-est"},
            {"S%-?O", "Sud-ouest"},
            {"N", "Nord"},
            {"S", "Sud"},
            {"E", "Est"},
            {"O", "Ouest"},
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

}  // namespace routespeak::abbreviation_fr
