#include "translations/da-DK/mods.hpp"

#include <array>
#include <span>

namespace routespeak::da_dk {

namespace {

std::span<const lang::SentenceRule> goal_agreement() {
    static const std::array rules = {
        lang::SentenceRule::literal(". mål ", ". Målet "),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), goal_agreement());
}

}  // namespace routespeak::da_dk
