#include "translations/sv-SE/mods.hpp"

#include <string_view>

#include "text/pattern.hpp"
#include "text/search.hpp"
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

void agree_with_waypoint(std::string& text) {
    const std::string_view subject(text);  // as it stands while the matches are read
    text::rewrite_in_place(text, waypoint_then_pronoun(),
                           [subject](std::string& out, const text::MatchView& match) {
                               const std::size_t end =
                                   static_cast<std::size_t>(match.text.data() - subject.data()) +
                                   match.text.size();
                               if (!lang::is_whole_word(subject, end - kPronoun.size(),
                                                        kPronoun.size())) {
                                   return false;
                               }
                               out += kAgreed;
                               return true;
                           });
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // A match in the sentence with its protected spans masked is a match in
    // the sentence itself: without the waypoint word, nothing needs masking.
    static const text::Needle waypoint{std::string(kWaypoint)};
    if (!waypoint.is_in(sentence)) {
        return sentence;
    }
    rewrite_unprotected_in_place(sentence, &agree_with_waypoint);
    return sentence;
}

}  // namespace routespeak::sv_se
