// Small fixed tables of realization: ordinal words for composed phrase ids and
// the orthographies that have abbreviation rules.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace routespeak {

// The ordinal word put in front of a word of a phrase id for a count written
// in decimal ("2" -> "second"; "0" -> the empty word); nullptr for a count
// without an ordinal word.
const std::string* order_prefix(std::string_view count);

// Orthographic language codes whose names have abbreviation rules.
inline constexpr std::array<std::string_view, 4> supported_abbreviation_languages = {"de", "en",
                                                                                     "es", "fr"};

}  // namespace routespeak
