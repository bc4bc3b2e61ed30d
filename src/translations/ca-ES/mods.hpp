// ca-ES hooks: distances with a decimal comma, and the rewrites that fit the
// filled frames to the phrases put in them (elision, the gender of the
// waypoint, the place of "immediatament").
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::ca_es {

// The host's distance with a decimal comma ("1.5" -> "1,5"), one blank and
// the unit word: "1,5 quilòmetres". A unit without a row gives the distance
// text alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// Nine fixed rewrites in order, every occurrence from the left:
//  elision         "de 1 " -> "d'un ", "de un " -> "d'un ", "de una " -> "d'una "
//                  (only where "de" starts a word: "Verde 1 " stays);
//  goal agreement  "La punt intermig" -> "El punt intermig",
//                  "a la vostra punt intermig" -> "al vostre punt intermig";
//  word order      "immediatament gireu" -> "gireu immediatament", and the
//                  same for "continueu", "seguiu" and "useu".
// Placeholders, their parameters and phoneme spans are never edited.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::ca_es
