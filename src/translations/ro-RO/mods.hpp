// ro-RO hooks: distances with a decimal comma, and the destination word in
// its definite form where the sentence needs it.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::ro_ro {

// Goal agreement, two rewrites in this order, each at every place where its
// text stands, compared byte for byte:
//  1. ". destinație" becomes ". Destinația": the destination word that opens
//     a following sentence takes its definite form and a capital. The word
//     must end there ("destinației" after a full stop stays as it is);
//  2. "la destinație dumneavoastră" becomes "la destinația dumneavoastră".
// The waypoint "punctul intermediar" carries its article and is never
// touched; placeholders, their parameters and phoneme spans never are.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::ro_ro
