// en-US hooks: the base distance phrase, and road numbers read in groups.
#pragma once

#include <string>

namespace routespeak::en_us {

// A capital followed by three or four digits is split into groups that the
// TTS engine reads one by one, a zero as "oh" and two zeros as "double oh":
// "A1002" -> "A1 double oh 2", "A1234" -> "A1 2 3 4", "A1230" -> "A1 2 30".
// Platform placeholders and their parameters are left as they are.
std::string apply_language_specific_mods(std::string sentence);

}  // namespace routespeak::en_us
