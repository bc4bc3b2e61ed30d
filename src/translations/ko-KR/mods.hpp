// ko-KR hooks: the base distance phrase, and two repairs of the sentence: a
// numeric exit name takes the counter "번", and a polite imperative that the
// template continues with "를 따라" takes its connective form.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::ko_kr {

// True when the exit value reads as a number: ASCII white space at either
// end left aside, an optional sign, then decimal digits with an optional
// point and digits ("12", "-3", "1.5"; not "12A", "0x1A", "1e3").
bool is_exit_a_number(std::string_view exit_value);

// In this order, each on the result of the one before:
//  1. Of the places where the sentence holds some text, one white-space
//     character, an exit value, one white-space character, "출구로" and more
//     text, the last: a numeric exit value gains "번" ("12 출구로" ->
//     "12번 출구로"), and each of the two white-space characters becomes one
//     blank. An earlier exit value stays as it is.
//  2. Every "십시오를 따라" becomes "다가" ("하십시오를 따라" -> "하다가").
// Both see the whole sentence but never change a placeholder, its parameter
// or a phoneme span: an exit name under a phoneme is no number.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&base_get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::ko_kr
