#include "translations/sv-SE/mods.hpp"

#include <optional>
#include <string_view>

#include "text/pattern.hpp"
#include "translations/guard.hpp"

namespace routespeak::sv_se {

namespace {

// Goal agreement: the waypoint word, a punctuation mark, one blank and the
// pronoun as a whole word.
constexpr std::string_view kWaypoint = "vägpunkten";
constexpr std::string_view kPronoun = "Det";
constexpr std::string_view kAgreed = "vägpunkten. Den";

const text::Pattern& waypoint_then_pronoun() {
    static const text::Pattern pattern("vägpunkten%p Det");
    return pattern;
}

std::string agree_with_waypoint(std::string_view text) {
    return text::substitute(
               text, waypoint_then_pronoun(),
               [](std::string_view subject, const text::Match& match) -> std::optional<std::string> {
                   if (!lang::is_whole_word(subject, match.end - kPronoun.size(), kPronoun.size())) {
                       return std::nullopt;
                   }
                   return std::string(kAgreed);
               })
        .text;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // A match in the sentence with its protected spans masked is a match in
    // the sentence itself: without the waypoint word, nothing needs masking.
    if (sentence.find(kWaypoint) == std::string::npos) {
        return sentence;
    }
    return rewrite_unprotected(std::move(sentence), &agree_with_waypoint);
}

}  // namespace routespeak::sv_se
