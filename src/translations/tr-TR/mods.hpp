// tr-TR hooks: distances with a decimal comma, and the doubled words left
// where a filled phrase or clause ends with the word that the sentence says
// after it (the goal, the highway and the direction word).
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::tr_tr {

// In this order, each over the result of the one before, at every place
// where its text stands (bytes, case-sensitive, no word boundary):
//  1. "hedef hedefiniz" becomes "hedefiniz", so "hedef hedefinize" becomes
//     "hedefinize" and "hedef hedefiniz" keeps a single possessive ending;
//  2. "hedef hedefi" becomes "hedefiniz", whatever follows;
//  3. "toyola yoluna" becomes "toyola" (the end of both highway words);
//  4. "istikametinde istikametine" becomes "istikametine";
//  5. "istikametinde yönünde" becomes "istikametinde".
// Placeholders, their parameters and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::tr_tr
