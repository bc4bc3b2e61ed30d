// fi-FI hooks: distances with a decimal comma, and the goal word in the
// illative where a template marks it as the target of the movement.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::fi_fi {

// A marked span is the goal word between two vertical bars with nothing else
// between them; its first letter may be upper or lower case. In this order,
// at every place:
//  1. "|määränpää|" becomes "määränpäähän" ("|Määränpää|" "Määränpäähän");
//  2. "|reittipiste|" becomes "reittipisteeseen" (likewise).
// Any other text between bars, and a goal word without bars, stays as it is.
// Placeholders, their parameters and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::fi_fi
