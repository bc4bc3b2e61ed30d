/*
 * Gives distances after "Setelah" a decimal comma, so "Setelah 1.5 kilometer" becomes "Setelah 1,5
 * kilometer".
 */
#include "translations/id-ID/mods.hpp"

#include <array>

namespace routespeak::id_id {

std::string apply_language_specific_mods(std::string sentence) {
    static const std::array rules = {lang::anchored_decimal_comma("Setelah")};
    return lang::apply_sentence_rules(std::move(sentence), rules);
}

}  // namespace routespeak::id_id
