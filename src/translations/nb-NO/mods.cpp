#include "translations/nb-NO/mods.hpp"

#include <array>
#include <span>

namespace routespeak::nb_no {

namespace {

std::span<const lang::SentenceRule> word_insertion() {
    static const std::array rules = {
        lang::SentenceRule::literal("og sving til", "og sving så til"),
        lang::SentenceRule::literal("og hold til", "og hold så til"),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), word_insertion());
}

}  // namespace routespeak::nb_no
