// sk-SK hooks: the unit form for two to four with the decimal comma; the
// locative after "Po" and after "Pokračujte po"; the reflexive "sa" of the
// keep verb behind the verb.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::sk_sk {

// A number over 1 and under 5 (fractions included) takes the
// ".uptofour" word ("2 kilometre", "1,5 kilometre"), every other number the
// plain word ("5 kilometrov", "0,5 kilometrov", "1 míľu"); the number has
// the decimal comma. A unit without its ".uptofour" row keeps the plain
// word; a distance that is no decimal number is spoken as given.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// In this order, each over every occurrence, outside platform placeholders
// and phoneme spans:
//  1-2. "Pokračujte po diaľnicu" / "po mestskú diaľnicu" take the locative.
//  3-5. "Po" before three quarters, one and a half and two and a half to
//       nine and a half miles: "Po tri štvrtiny míli", "Po dva a pol míľach".
//  6-7. ", sa držte" becomes ", držte sa"; ". Sa držte" becomes ". Držte sa".
//  8.   " a sa držte" becomes " a držte sa" (the keep move after the "a" of
//       the lane clause).
//  9.   The unit word after "Po" and one word takes the locative:
//       "Po 500 metroch", "Po 1 kilometri", "Po pol míli", "Po 5 míľach".
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::sk_sk
