// da-DK hooks: distances with a decimal comma, and the definite destination
// word where it opens a sentence after the first.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::da_dk {

// ". mål " (a full stop, one blank, the destination word, one blank) becomes
// ". Målet ": "Du er fremme. mål er foran dig." -> "... Målet er foran dig.".
// Every place is rewritten, from the left; a "mål" that opens the sentence,
// is followed by a full stop or a comma, or is capitalised stays as it is,
// and so does the waypoint word. Placeholders, their parameters and phoneme
// spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::da_dk
