#include "translations/nb-NO/mods.hpp"

#include <array>
#include <span>
#include <string_view>

namespace routespeak::nb_no {

namespace {

constexpr std::string_view kAndTurn = "og sving til";
constexpr std::string_view kAndKeep = "og hold til";

std::span<const lang::SentenceRule> word_insertion() {
    static const std::array rules = {
        lang::SentenceRule::literal(std::string(kAndTurn), "og sving så til"),
        lang::SentenceRule::literal(std::string(kAndKeep), "og hold så til"),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // A match in the sentence with its protected spans masked is a match in
    // the sentence itself: without one, nothing needs masking.
    if (sentence.find(kAndTurn) == std::string::npos &&
        sentence.find(kAndKeep) == std::string::npos) {
        return sentence;
    }
    return lang::apply_sentence_rules(std::move(sentence), word_insertion());
}

}  // namespace routespeak::nb_no
