// bg-BG hooks: a final 1 or 2 spoken in the unit's gender, "и" before a
// final 50, and the decimal comma. The sentence hook is the base one.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::bg_bg {

// For a whole number with last digit o and tens digit t, in this order:
//  1. numeral gender: when the variables hold nav.variable.DISTANCE.<o>.<unit>
//     (the unit being the unit id's last segment) and t is not 1, the number
//     less o, " и " and that word ("20 и един"); the word alone when nothing
//     is left ("две");
//  2. numeral conjunction: for a number ending in 50, the number less 50 and
//     " и 50" ("100 и 50"); "50" alone;
// otherwise, and for every fraction, the distance text as given. Then the
// decimal comma, one blank and the unit word ("21,5 километра"). A distance
// that is no decimal number is spoken as given, with the decimal comma; a
// unit without a row gives the number part alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

inline constexpr Mods kMods{&get_distance_phrase, &base_apply_language_specific_mods};

}  // namespace routespeak::bg_bg
