// fa-IR sentence hook: the verb "use" after a left or right lane in the
// sentence that takes an exit after a distance, and the destination word
// dropped after the waypoint in the arrival sentences.
#pragma once

#include <string>

#include "translations/mods.hpp"

namespace routespeak::fa_ir {

// In this order, each over every occurrence from the left, outside platform
// placeholders and phoneme spans:
//  1. A stretch from "پس از " followed by a digit, through the first left
//     lane phrase "خط سمت چپ" after it, to the first " تا از خروجی خارج شوید"
//     after that with at least one more character behind it: " استفاده کنید "
//     is inserted before that ending.
//  2. The same with the right lane phrase "خط سمت راست".
//  Where a left and a right lane stand before the same ending, both rules
//  inserted the verb there: it is said once.
//  3. After the waypoint phrase (its zero-width non-joiner included), the
//     first ". مقصد" loses its "مقصد"; the full stop and the blank stay.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&base_get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::fa_ir
