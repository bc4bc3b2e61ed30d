// el-GR hooks: distances with a decimal comma, and the goal word in the
// nominative where the sentence makes the goal its subject.
#pragma once

#include <string>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"

namespace routespeak::el_gr {

// The subject frame is "Ο %s σας θα βρίσκεται" (capital omicron). The goal
// words are tried in this order: "προορισμό" (nominative "προορισμός"), then
// "ενδιάμεσο σταθμό" ("ενδιάμεσος σταθμός"). Every occurrence of the frame
// with the accusative word becomes the frame with the nominative; the first
// word that changes the sentence ends the rewrite. Every other accusative
// ("θα φτάσετε στον προορισμό σας") stays as it is, and placeholders, their
// parameters and phoneme spans are never rewritten.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&lang::decimal_comma_distance, &apply_language_specific_mods};

}  // namespace routespeak::el_gr
