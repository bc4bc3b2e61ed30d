// vi-VN hooks: the base distance phrase, and a sentence hook that speaks the
// decimal point of a distance after "Sau" as a comma and spells out the
// route prefix "QL." after "vào".
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::vi_vn {

// Two rules, in this order, each on the result of the one before, on the
// sentence with its placeholders and phoneme spans masked:
// 1. "Sau", one white-space character, digits, a point, digits and one
//    white-space character: the point becomes a comma, at every such place.
// 2. The last place where at least one character, one white-space
//    character, "vào", one white-space character, "QL." and at least one
//    more character stand in a row: the two white-space characters, "vào"
//    and "QL." become " vào quốc lộ ". Earlier places keep the prefix.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&base_get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::vi_vn
