#include "translations/tr-TR/mods.hpp"

#include <array>
#include <span>

namespace routespeak::tr_tr {

namespace {

std::span<const lang::SentenceRule> repeated_word_removal() {
    static const std::array rules = {
        // The goal word before the sentence's own "hedefiniz..." is dropped
        // as a whole: matching only "hedef hedefi" would add a second
        // possessive ending ("hedefinizniz").
        lang::SentenceRule::literal("hedef hedefiniz", "hedefiniz").sharing("hedef hedefi"),
        lang::SentenceRule::literal("hedef hedefi", "hedefiniz").sharing("hedef hedefi"),
        lang::SentenceRule::literal("toyola yoluna", "toyola"),
        lang::SentenceRule::literal("istikametinde istikametine", "istikametine")
            .sharing("istikametinde "),
        lang::SentenceRule::literal("istikametinde yönünde", "istikametinde")
            .sharing("istikametinde "),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), repeated_word_removal());
}

}  // namespace routespeak::tr_tr
