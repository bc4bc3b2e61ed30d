/*
 * Orders number and unit word for a distance, and corrects the gender of the verb or pronoun after
 * the waypoint with two literal replacements.
 */
#include "translations/he-IL/mods.hpp"

#include <array>
#include <optional>

#include "translations/helpers.hpp"
#include "translations/unit_first.hpp"

namespace routespeak::he_il {

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    // Compared by value, so "1.0" counts as one too; text that is no plain decimal does not.
    const std::optional<lang::Decimal> number = lang::read_decimal(distance);
    return lang::unit_first_for_one(distance, number && number->value == 1,
                                    variables.text(distance_unit));
}

// The blank that ends the second rule keeps it from cutting into a longer word.
std::string apply_language_specific_mods(std::string sentence) {
    // Goal agreement: "the waypoint will be", "you have reached the waypoint. It ".
    static const std::array kRules = {
        lang::SentenceRule::literal("נקודת הציון יהיה", "נקודת הציון תהיה"),
        lang::SentenceRule::literal("הגעת אל נקודת הציון. הוא ", "הגעת אל נקודת הציון. היא "),
    };
    return lang::apply_sentence_rules(std::move(sentence), kRules);
}

}  // namespace routespeak::he_il
