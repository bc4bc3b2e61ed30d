// The sentence hook of the French packages: the decimal comma of a distance
// after "Après".
#pragma once

#include <string>

namespace routespeak::french {

// Wherever "Après" is followed by exactly one white-space character, one
// digit, a full stop, one digit and one white-space character, the full stop
// becomes a comma: "Après 0.5 kilomètres" -> "Après 0,5 kilomètres". A whole
// part of two digits, a second decimal, "après" in lower case or two blanks
// after the word leave the sentence as it is; placeholders and phoneme spans
// are never edited.
std::string apply_language_specific_mods(std::string sentence);

}  // namespace routespeak::french
