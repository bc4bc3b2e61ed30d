// ru-RU hooks: the unit word fitted to the number, with the decimal comma;
// a street name after "на" put into the accusative, and an abbreviated
// street-type word after "в направлении" written out.
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::ru_ru {

// The number in its plain form with the decimal comma, one blank and the
// unit word; over 1 and under 5 "километров" becomes "километра" and "миль"
// "мили" ("2 километра", "1,5 километра", "3 мили"). Other words keep their
// form for every number ("21 километров", "3 метров"). A distance that is no
// decimal number is spoken as given, with the decimal comma and the plain
// word.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// The street rows tried in order, outside platform placeholders and phoneme
// spans; the first row that matches rewrites every match of its own, from
// the left, and the sentence is returned at once:
//   1-2   "на улица", "на набережная" -> "на улицу", "на набережную";
//   3-4   "на" and one or two words ending in "ая", then "улица": "ую" and
//         "улицу";
//   5     "на", one word, "пр-т": "проспект";
//   6-7   "на" and one or two words ending in "ая", then "площадь": "ую";
//   8-9   the same before "набережная": "ую" and "набережную";
//   10-14 "в направлении" and "ул.", "пр.", "наб.", "ш." or "пл.": "улицы",
//         "проспекта", "набережной", "шоссе", "площади" (with one blank
//         before a name glued to the abbreviation);
//   15-16 "в направлении", one or two words, "пр-т": "проспект".
// "на" and "в" begin a word: the "на" that ends "Пушкина" starts no row.
// Blanks are single spaces; a word is a run of bytes other than white space.
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::ru_ru
