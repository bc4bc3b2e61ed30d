// uk-UA hooks: the unit form fitted to the number (fraction, ending in 1,
// ending in 2 to 4); a street-type abbreviation that ends the sentence
// written out, and the street after "на вулицю" fitted to its own type word.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::uk_ua {

// The first record that applies, else the number and the plain unit word:
//  1. a fraction: the number with its decimal comma and the unit's
//     ".fractional" row ("0,5 кілометра");
//  2. a last digit 1, not the number 1 and not last digits 11: ".singular"
//     ("21 кілометр");
//  3. a last digit 2 to 4, not last digits 12 to 14: ".uptofour"
//     ("22 кілометри").
// The singular unit ids ("kilometer", "mile") have no suffixed rows of their
// own: a record chosen for them takes the plural unit's row ("0.5" miles of
// the unit "mile" is "0,5 милі"). A distance that is no decimal number is
// spoken as given with the plain unit word.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// Three stages, outside platform placeholders and phoneme spans:
//  1. A last word (after the last blank) that begins with a street-type
//     abbreviation's letters and then holds its ending followed by ASCII
//     punctuation only is written out as the full word and one full stop
//     ("вул.." -> "вулиця.", "пр-т." -> "проспект.").
//  2. The street after "на вулицю " is fitted to an adjective in "ська" or
//     "цька" before "вулиця", "площа" or "набережна" (declined, "вулицю" of
//     the clause dropped), or to the type word "проспект", "шосе",
//     "провулок", "бульвар" or "узвіз" (the clause's "вулицю" dropped).
//  3. When no row of stage 2 applied: before "вулиця", "площа" or
//     "набережна" the clause's "вулицю" is dropped and the type word
//     declined.
// In stages 2 and 3 the first row that applies rewrites every street it
// fits and ends the hook. A street's text runs from its "на вулицю" up to
// the next "на вулицю" or the next platform placeholder or phoneme span, so
// that the type word read belongs to the nearest street before it and a
// phonetic name keeps the "вулицю" before it.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::uk_ua
