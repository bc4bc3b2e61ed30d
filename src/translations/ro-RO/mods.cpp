#include "translations/ro-RO/mods.hpp"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace routespeak::ro_ro {

namespace {

// The destination word without article, its ț the comma-below t (U+021B).
constexpr std::string_view kDestination = "destina\u021bie";

std::span<const lang::SentenceRule> goal_agreement() {
    static const std::array rules = {
        // The word ends where the frontier stands: the next byte is no ASCII
        // letter or digit and no byte of a multi-byte character.
        lang::SentenceRule::pattern("%. destina\u021bie%f[^%w\x80-\xff]", ". Destina\u021bia"),
        lang::SentenceRule::literal("la destina\u021bie dumneavoastr\u0103",
                                    "la destina\u021bia dumneavoastr\u0103"),
    };
    return rules;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // A match in the sentence with its protected spans masked is a match in
    // the sentence itself: without the destination word, nothing to do.
    if (sentence.find(kDestination) == std::string::npos) {
        return sentence;
    }
    return lang::apply_sentence_rules(std::move(sentence), goal_agreement());
}

}  // namespace routespeak::ro_ro
