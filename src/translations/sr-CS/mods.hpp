// sr-CS hooks: the unit word fitted to the number, with the decimal comma.
// The sentence hook is the base one.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::sr_cs {

// The number in its plain form with the decimal comma, one blank and the
// unit word; over 1 and under 5 "kilometara" becomes "kilometra" and
// "milja" "milje" ("2 kilometra", "1,5 kilometra", "3 milje"). Other words
// keep their form for every number ("3 metara", "1 kilometara"). A distance
// that is no decimal number is spoken as given, with the decimal comma and
// the plain word.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

inline constexpr Mods kMods{&get_distance_phrase, &base_apply_language_specific_mods};

}  // namespace routespeak::sr_cs
