/*
 * Applies an ordered table of sentence repairs, built once on first use, through the shared rule
 * runner.
 */
#include "translations/hu-HU/mods.hpp"

#include <array>
#include <span>

namespace routespeak::hu_hu {

namespace {

std::span<const lang::SentenceRule> sentence_repairs() {
    // Each anchor must be text that every match contains, because a sentence without it is skipped
    // before the pattern is tried.
    static const std::array rules = {
        // A masked placeholder (a control byte) is no word.
        lang::SentenceRule::anchored_pattern("keresztül", "(%d+%.?%d*)%s+([^%s%p%c]+)%s+keresztül",
                                             "%1 %2en keresztül"),
        lang::SentenceRule::anchored_pattern("kijáraton", "a%s+(%d+)%s+kijáraton", "a %1. kijáraton"),
        lang::SentenceRule::literal("utca utcá", "utcá"),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), sentence_repairs());
}

}  // namespace routespeak::hu_hu
