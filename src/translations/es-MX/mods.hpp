// es-MX hooks: the base distance phrase, and road numbers prepared for the
// speech engine.
#pragma once

#include <string>

namespace routespeak::es_mx {

// In this order:
//  1. A capital directly followed by digits stands one blank apart from
//     them: "S10" -> "S 10", "AB12" -> "AB 12" ("L-3", "b12" and an accented
//     capital stay).
//  2. A capital "B" followed by white space or none and digits is spoken
//     "Be": "B 12" -> "Be 12", "AB 12" -> "ABe 12" ("B-12" stays).
// Placeholders, their parameters and phoneme spans are never edited.
std::string apply_language_specific_mods(std::string sentence);

}  // namespace routespeak::es_mx
