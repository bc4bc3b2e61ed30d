#include "translations/da-DK/mods.hpp"

#include <array>
#include <span>
#include <string_view>

namespace routespeak::da_dk {

namespace {

constexpr std::string_view kDestinationAfterFullStop = ". mål ";

std::span<const lang::SentenceRule> goal_agreement() {
    static const std::array rules = {
        lang::SentenceRule::literal(std::string(kDestinationAfterFullStop), ". Målet "),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // A match in the sentence with its protected spans masked is a match in
    // the sentence itself: without one, nothing needs masking.
    if (sentence.find(kDestinationAfterFullStop) == std::string::npos) {
        return sentence;
    }
    return lang::apply_sentence_rules(std::move(sentence), goal_agreement());
}

}  // namespace routespeak::da_dk
