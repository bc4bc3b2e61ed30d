// sv-SE hooks: distances with a decimal comma, and the pronoun that refers
// back to the goal in the gender of the waypoint word.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::sv_se {

// The destination "målet" is neuter, the waypoint "vägpunkten" common
// gender: where "vägpunkten" ends a sentence and the next one opens with the
// neuter pronoun, "vägpunkten. Det" becomes "vägpunkten. Den". The byte after
// "vägpunkten" must be an ASCII punctuation mark (it becomes a full stop),
// then exactly one blank, and "Det" a whole word, so "vägpunktens", "Detta"
// and "det" stay as they are. Every place is rewritten; placeholders, their
// parameters and phoneme spans never are.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::sv_se
