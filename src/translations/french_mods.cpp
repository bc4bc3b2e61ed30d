#include "translations/french_mods.hpp"

#include <array>
#include <utility>

#include "translations/helpers.hpp"

namespace routespeak::french {

std::string apply_language_specific_mods(std::string sentence) {
    // Most sentences hold no "Après": they are handed back untouched.
    if (sentence.find("Après") == std::string::npos) {
        return sentence;
    }
    static const std::array rules = {lang::anchored_decimal_comma("Après", true)};
    return lang::apply_sentence_rules(std::move(sentence), rules);
}

}  // namespace routespeak::french
