// ar-SA hooks: the unit word chosen by the number (singular, dual, the plural
// after three to ten, the accusative singular after eleven to ninety-nine),
// and the unit word before the number one.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::ar_sa {

// 1. The distance text is read as a decimal number d.
// 2. The base unit is the first of "feet" (foot), "kilometer", "meter",
//    "mile" and "yard" that the unit id holds.
// 3. For kilometer and mile, the remainder r of d divided by 100 (with its
//    fraction) chooses the row: r at most 1 the singular ("kilometer"),
//    exactly 2 the dual (".dual"), 3 to 10 the plural (".below10"), any
//    other r the accusative singular (".below100"). Foot, meter and yard
//    have one row each.
// 4. The phrase: d = 1 gives the unit word, a blank and "1"; d = 2 in
//    kilometers or miles the dual word alone; every other d the number, a
//    blank and the unit word. The number is written in plain digits with a
//    decimal point.
// A distance that is no decimal number is spoken as given, followed by the
// base unit's singular word; a unit id without a base unit gives the
// distance text alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// True when the unit's base unit has its singular row.
bool speaks_unit(std::string_view distance_unit, const Variables& variables);

inline constexpr Mods kMods{&get_distance_phrase, &base_apply_language_specific_mods, &speaks_unit};

}  // namespace routespeak::ar_sa
