/*
 * Sets a capital apart from the digits after it and turns a "B" before a number into "Be". A cheap
 * scan first hands back sentences in which neither rule could match, before any pattern is tried.
 */
#include "translations/es-MX/mods.hpp"

#include <array>
#include <utility>

#include "translations/helpers.hpp"

namespace routespeak::es_mx {

namespace {

// Both rules start at an ASCII capital followed by a digit or white space.
bool may_hold_road_number(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        const char next = text[i + 1];
        const bool digit = next >= '0' && next <= '9';
        const bool blank = next == ' ' || (next >= '\t' && next <= '\r');
        // A "B" before a blank passes even when no digit follows; the patterns below then decide.
        if (c >= 'A' && c <= 'Z' && (digit || (c == 'B' && blank))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    if (!may_hold_road_number(sentence)) {
        return sentence;
    }
    static const std::array rules = {
        lang::SentenceRule::pattern("(%u)(%d+)", "%1 %2"),
        lang::SentenceRule::pattern("B%s*(%d+)", "Be %1"),
    };
    return lang::apply_sentence_rules(std::move(sentence), rules);
}

}  // namespace routespeak::es_mx
