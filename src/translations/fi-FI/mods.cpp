/*
 * Puts a goal word marked by vertical bars into the illative and drops the bars, through two
 * anchored pattern rules.
 */
#include "translations/fi-FI/mods.hpp"

#include <array>
#include <span>

namespace routespeak::fi_fi {

namespace {

std::span<const lang::SentenceRule> goal_agreement() {
    // The anchors leave out the first letter, so one anchor serves both cases.
    static const std::array rules = {
        lang::SentenceRule::anchored_pattern("ääränpää|", "|([Mm])ääränpää|", "%1ääränpäähän"),
        lang::SentenceRule::anchored_pattern("eittipiste|", "|([Rr])eittipiste|", "%1eittipisteeseen"),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), goal_agreement());
}

}  // namespace routespeak::fi_fi
