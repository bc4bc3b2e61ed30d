// hu-HU hooks: distances with a decimal comma, and three repairs of the
// finished sentence: the unit word before "keresztül", the ordinal dot of an
// exit number, and the street word of a street name before "utcán" or
// "utcára".
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::hu_hu {

// In this order, each over the result of the one before, at every place:
//  1. a number (digits, optionally a point and more digits), white space,
//     one word (no white space nor ASCII punctuation in it), white space and
//     "keresztül" become the number, the word with "en", "keresztül", single
//     blanks between them ("6 kilométer keresztül" "6 kilométeren keresztül");
//  2. "a", white space, digits, white space and "kijáraton" become "a", the
//     digits with an ordinal dot and "kijáraton" ("a 8. kijáraton"); only the
//     lower-case "a" and digits alone;
//  3. "utca utcá" becomes "utcá" ("Kert utca utcán" "Kert utcán").
// Placeholders, their parameters and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::hu_hu
