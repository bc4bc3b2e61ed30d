// he-IL hooks: the unit word before the number one, and the verb and the
// pronoun that refer to the goal made feminine for the waypoint.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::he_il {

// When the distance text reads as a decimal number equal to 1: the unit id's
// word, a blank and the text ("קילומטר 1"); otherwise the text as received,
// a blank and the word ("0.5 קילומטרים"). A unit id without a row gives the
// distance text alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// The frames are worded for the destination, a masculine noun; the waypoint
// is feminine. In this order, every occurrence, outside platform
// placeholders and phoneme spans:
//  1. the waypoint followed by the masculine "will be" takes the feminine
//     verb;
//  2. the arrival at the waypoint followed by the masculine pronoun and a
//     blank takes the feminine pronoun.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::he_il
