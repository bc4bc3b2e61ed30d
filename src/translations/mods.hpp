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

struct Mods {
    DistanceHook get_distance_phrase;
    SentenceHook apply_language_specific_mods;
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
