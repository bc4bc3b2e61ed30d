// ja-JP hooks: distances with kanji numerals joined to the unit word, and
// the exit word said once where a name already ends in it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::ja_jp {

// The digit signs by the whole numbers 1 to 9; there is none for zero.
inline constexpr std::array<std::string_view, 10> kNumberToString = {
    "", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The kanji numeral of a whole number from 1 to 999: the hundreds and the
// tens sign each after its digit's sign, written only when that digit is
// over 1, then the ones digit's sign; a zero digit writes nothing
// (110 -> "百十", 305 -> "三百五"). 0 and numbers of 1000 and more come back
// in ASCII digits ("0", "1000").
std::string convert_numeric_to_string(std::uint64_t number);

// The spoken number followed directly, without a blank, by the unit word:
// "二百五十メートル", "1000メートル". A number below 1000 with a fraction
// is the numeral of its whole part ("零" for 0), "点" and the sign of each
// digit after the point, trailing zeros left out ("零点八キロメートル",
// "一点五キロメートル"). A text that does not read as a number is spoken
// as given; a unit without a row leaves the number alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// Every "出口出口" becomes "出口", from the left, a replaced text not searched
// again. Placeholders, their parameters and phoneme spans are left as they
// are: a transcribed name ending in "出口" keeps it.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::ja_jp
