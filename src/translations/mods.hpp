// Language hooks: the distance phrase and the final rewrite of a sentence.
//
// Every language starts from the base hooks and may replace either, both or
// neither. Hooks are plain functions without state, so one hooks table can be
// shared by every package of its language.
#pragma once

#include <string>
#include <string_view>

#include "translations/tables.hpp"

namespace routespeak {

// distance: the host's distance text; distance_unit: the unit phrase id.
using DistanceHook = std::string (*)(std::string_view distance, std::string_view distance_unit,
                                     const Variables& variables);
using SentenceHook = std::string (*)(std::string sentence);
// True when the language has a word for the unit of this phrase id.
using UnitCheck = bool (*)(std::string_view distance_unit, const Variables& variables);

// True when the variables hold the unit's row.
bool base_speaks_unit(std::string_view distance_unit, const Variables& variables);

struct Mods {
    DistanceHook get_distance_phrase;
    SentenceHook apply_language_specific_mods;
    // A distance in a unit the language has no word for is not spoken: the
    // maneuver is announced as one without a distance.
    UnitCheck speaks_unit = &base_speaks_unit;
};

// The distance text unchanged, one blank and the unit word. A unit without a
// row gives the distance text alone.
std::string base_get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                     const Variables& variables);
// The sentence unchanged.
std::string base_apply_language_specific_mods(std::string sentence);

inline constexpr Mods kBaseMods{&base_get_distance_phrase, &base_apply_language_specific_mods};

// The hooks of a language code, or nullptr when the engine has no hooks
// module for it.
const Mods* find_language_mods(std::string_view language_code);

}  // namespace routespeak
