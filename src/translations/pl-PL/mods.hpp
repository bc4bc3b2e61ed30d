// pl-PL hooks: the unit word, and for one and two the numeral, agreeing with
// the number; the decimal comma after "Za"; the street-type word "ulica"
// that a street name repeats after the clause's own "na ulicy" / "w ulicę".
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::pl_pl {

// The numeral rules, in this order:
//  1. a fraction: the number and the ".fractional" word ("0.5 kilometra");
//  2. exactly one: the numeral of "nav.variable.DISTANCE.<unit>.singular" and
//     the ".singular" word ("1 kilometr", "jedną milę");
//  3. a feminine unit whose number ends in two (not 12, 112, ...): the
//     number less two, then "dwie" ("dwie mile", "20 dwie mile");
//  4. a tens part of 10, or a ones digit of 0, 1 or 5 and more: the number
//     and the ".genitive" word ("5 kilometrów", "12 mil", "21 kilometrów");
// any other number (ending in 2, 3 or 4) takes the plain word ("2 kilometry").
// A suffixed word without a row falls back to the plain word; a distance
// that is no decimal number is spoken as given, with the plain word.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// In this order, outside platform placeholders and phoneme spans:
//  1. "Za", one white-space character and a decimal number with a point:
//     the point becomes a comma ("Za 0,5 kilometra").
//  2. Every "ulica" (lower case, also inside a longer word) is deleted: the
//     street clauses already say "na ulicy" or "w ulicę".
//  3. A comma that a second- or third-street move leaves at its end, when a
//     full stop or another comma follows (blanks between), is dropped:
//     "skręć w drugą przecznicę w lewo,." ends in "w lewo.".
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::pl_pl
