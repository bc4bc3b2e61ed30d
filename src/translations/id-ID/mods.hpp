// id-ID hooks: the base distance phrase, and a sentence hook that speaks the
// decimal point of a distance after "Setelah" as a comma.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::id_id {

// Wherever "Setelah", one white-space character, digits, a point, digits and
// one white-space character stand in a row, the point becomes a comma;
// placeholders and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&base_get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::id_id
