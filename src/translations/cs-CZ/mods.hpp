// cs-CZ hooks: the unit word fitted to the number, with the decimal comma;
// the street word put into the street spans; the reflexive "se" of the keep
// verb moved behind the verb after "a".
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::cs_cz {

// The number in its plain form with the decimal comma, one blank and the
// unit word; over 1 and under 5 the word of "kilometrů", "metrů", "mil",
// "yardů" and "stop" takes its form for two to four ("2 kilometry",
// "1,5 kilometry", "3 míle"). Other words keep their form for every number
// ("2 kilometr"). A distance that is no decimal number is spoken as given,
// with the decimal comma and the plain word.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// One street span's text (preposition and name, without its bars) with the
// street word put in: "do Karlova" -> "do ulice Karlova", "na Vinohradská"
// -> "na ulici Vinohradská". Nothing is put in when the text, lower-cased,
// holds a street-type word of its own anywhere ("náměstí", "most", "sad",
// ...), when the name is written with its phonetic form in the tts01 layout
// ("<BEGIN_ADDRESS>"), or when it begins with neither "do " nor "na ".
std::string modify_streetname(std::string_view span);

// In this order:
//  1. Every "|...|" span, from the left, is replaced by its text after
//     `modify_streetname`. A bar left without its partner is dropped, so
//     none reaches the TTS engine. A bar inside a platform placeholder or a
//     phoneme span belongs to the name or transcription: it marks nothing
//     and stays.
//  2. Every "a se držte" becomes "a držte se" (the keep move after the "a"
//     of the lane clause), outside placeholders and phoneme spans.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::cs_cz
