#include "translations/spanish_mods.hpp"

#include <utility>

#include "text/pattern.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::spanish {

namespace {

// White space, a lone "y" or "e", white space and the following word: the
// longest run of bytes that are neither white space nor ASCII punctuation
// (the letters of every script belong to it). The guard's mark stands for a
// placeholder, which ends a word as its "<" would.
const text::Pattern& conjunction() {
    static const text::Pattern pattern("%s+([ye])%s+([^%s%p\x1f]+)");
    return pattern;
}

constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A lone "y" or "e" between white-space bytes: every conjunction the rule
// rewrites or keeps has one, so a sentence without it stays as it is.
bool may_hold_conjunction(std::string_view text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if ((text[i] == 'y' || text[i] == 'e') && is_space(text[i - 1]) && is_space(text[i + 1])) {
            return true;
        }
    }
    return false;
}

std::string choose_conjunctions(std::string_view text) {
    std::string out(text);
    text::rewrite_in_place(out, conjunction(), [](std::string& replaced, const text::MatchView& match) {
        replaced += ' ';
        replaced += handle_spanish_and_word(match.captures[1]);
        return true;
    });
    return out;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decimal_comma_distance(distance, distance_unit, variables);
}

std::string handle_spanish_and_word(std::string_view following_word) {
    const bool i_sound =
        !following_word.empty() &&
        (following_word[0] == 'I' || following_word[0] == 'i' ||
         ((following_word[0] == 'H' || following_word[0] == 'h') && following_word.size() > 1 &&
          following_word[1] == 'i'));
    std::string replaced(i_sound ? "e " : "y ");
    replaced += following_word;
    return replaced;
}

std::string apply_language_specific_mods(std::string sentence) {
    if (!may_hold_conjunction(sentence)) {
        return sentence;
    }
    return rewrite_unprotected(std::move(sentence), &choose_conjunctions);
}

}  // namespace routespeak::spanish
