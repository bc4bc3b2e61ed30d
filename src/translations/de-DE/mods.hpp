// de-DE hooks: distances with a decimal comma, and the sentence rewrites that
// German grammar needs after the template has been filled.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::de_de {

// The host's distance with a decimal comma ("0.5" -> "0,5"), one blank and
// the unit word: "0,5 Kilometer", "300 Meter". A unit without a row gives the
// distance text alone, as the base hook does.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// In this order:
//  1. "Nach <n> <unit>" takes the dative: "Nach einem Kilometer",
//     "Nach einer Meile", "Nach 300 Metern".
//  2. "Folgen ... für 1 Kilometer" takes the accusative: "für einen Kilometer".
//  3. " 1 Kilometer folgen." takes the accusative: " einen Kilometer folgen.".
//  4. Each street span "|auf der Straße <name>|" or "|in die Straße <name>|"
//     gets the article of the name's head noun ("auf dem Mühlweg",
//     "in den Mühlweg", "im Elbtunnel"); the bars are removed, and a bar
//     without a partner is dropped too, so none reaches the TTS engine.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::de_de
