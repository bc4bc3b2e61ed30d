// The hooks of the Spanish of Spain and Argentina: distances with a decimal
// comma, and the conjunction "y" or "e" chosen by the word after it.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::spanish {

// The host's distance with a decimal comma ("1.5" -> "1,5"), one blank and
// the unit word: "1,5 kilómetros", "300 metros". A unit without a row gives
// the distance text alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// The conjunction that fits `following_word`, one blank and the word: "e"
// before a word that begins with "I" or "i", or with "H" or "h" and a
// lower-case "i" ("e Ibiza", "e hielo", "e Hita"); "y" before any other
// ("y HITA", "y Íñigo", "y 5").
std::string handle_spanish_and_word(std::string_view following_word);

// Every lone lower-case "y" or "e" that has white space on both sides and a
// word after it becomes the conjunction that fits that word, with one blank
// on each side: "Fuego  y  Isla" -> "Fuego e Isla". A conjunction at the very
// start, after punctuation, or before punctuation, a platform placeholder or
// the end stays as written. Placeholders and phoneme spans are never edited.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::spanish
