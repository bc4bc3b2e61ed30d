// nb-NO hooks: distances with a decimal comma, and "så" ("then") after the
// verb of a turn or keep that follows "og".
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::nb_no {

// In this order, each at every place where its text stands:
//  1. "og sving til" becomes "og sving så til";
//  2. "og hold til" becomes "og hold så til".
// The texts are compared byte for byte, without a test of word boundaries,
// in the first maneuver's part as well as the second's; placeholders, their
// parameters and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::nb_no
