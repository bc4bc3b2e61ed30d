// ru-RU hooks: the unit word after a number over 1 and under 5, and the
// street rows.
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Checks that ru-RU replaces both base hooks, then runs each hook over tables of cases and
// compares the exact text. Every INSTANTIATE block feeds one of the two fixtures, whose TEST_P
// body passes the case to spoken or rewritten. Both helpers use the one ru-RU package that
// language_package loads on first use and keeps, so all the cases share that object.
TEST(RuRuHooks, AreRegistered) { testing::expect_own_hooks("ru-RU"); }

// A case names only the last segment of the unit: unit_id turns "miles" into
// "nav.variable.UNIT.miles" before the hook sees it.
class RuRuDistance : public ::testing::TestWithParam<DistanceCase> {};

// spoken returns a std::string, so EXPECT_EQ compares the text with the expected literal, not two
// pointers.
TEST_P(RuRuDistance, DeclinesByTheUnitWord) {
    EXPECT_EQ(testing::spoken("ru-RU", GetParam()), GetParam().spoken);
}

// Both limits are exclusive: 1 and 5 keep километров, while 1.2 and 4.99 take the other form. The
// value decides, not the last digit, so 21 keeps километров too. Only the kilometers and miles
// rows change; 3 meters stays "3 метров". A trailing zero goes, as 2.50 becomes "2,5".
INSTANTIATE_TEST_SUITE_P(
    Cases, RuRuDistance,
    ::testing::Values(
        DistanceCase{"2", "kilometers", "2 километра"}, DistanceCase{"1.5", "kilometers", "1,5 километра"},
        DistanceCase{"4.5", "kilometers", "4,5 километра"}, DistanceCase{"5", "kilometers", "5 километров"},
        DistanceCase{"21", "kilometers", "21 километров"}, DistanceCase{"0.5", "kilometers", "0,5 километров"},
        DistanceCase{"1", "kilometers", "1 километров"}, DistanceCase{"1", "kilometer", "1 километр"},
        DistanceCase{"3", "miles", "3 мили"}, DistanceCase{"1.2", "miles", "1,2 мили"},
        DistanceCase{"0.3", "miles", "0,3 миль"}, DistanceCase{"0.5", "mile", "0,5 милю"},
        DistanceCase{"3", "meters", "3 метров"}, DistanceCase{"150", "meters", "150 метров"},
        DistanceCase{"500", "feet", "500 футов"}, DistanceCase{"3", "yards", "3 ярдов"},
        DistanceCase{"4.99", "kilometers", "4,99 километра"}, DistanceCase{"2.50", "kilometers", "2,5 километра"},
        // No decimal number: as given, the plain word; no row: the number alone.
        DistanceCase{"abc", "kilometers", "abc километров"}, DistanceCase{"3", "furlongs", "3"}));

// Five groups below share this fixture, so each needs a prefix of its own.
class RuRuSentence : public ::testing::TestWithParam<SentenceCase> {};

// The hook runs alone on a sentence that is already filled in, so no frame or phrase table can
// hide a wrong ending.
TEST_P(RuRuSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("ru-RU", GetParam()), GetParam().out);
}

// After "на" the noun and up to two adjectives before it change: "Большая Садовая улица" has "ая"
// turned to "ую" twice and улица to улицу. площадь keeps its form, because its accusative looks
// the same.
INSTANTIATE_TEST_SUITE_P(
    Accusative, RuRuSentence,
    ::testing::Values(
        SentenceCase{"на улица Ленина", "на улицу Ленина"},
        SentenceCase{"на набережная Фонтанки", "на набережную Фонтанки"},
        SentenceCase{"на Тверская улица", "на Тверскую улицу"},
        SentenceCase{"на Большая Садовая улица", "на Большую Садовую улицу"},
        SentenceCase{"на Красная площадь", "на Красную площадь"},
        SentenceCase{"на Малая Конюшенная площадь", "на Малую Конюшенную площадь"},
        SentenceCase{"на Английская набережная", "на Английскую набережную"},
        SentenceCase{"на Малая Невская набережная", "на Малую Невскую набережную"},
        SentenceCase{"на Невский пр-т", "на Невский проспект"},
        // Both maneuvers' phrases, when one row serves both.
        SentenceCase{"Поверните направо на Тверская улица, затем сразу поверните налево на Садовая улица.",
                     "Поверните направо на Тверскую улицу, затем сразу поверните налево на Садовую улицу."}));

// The spelled-out word takes the case its place needs: "пр-т" after the name becomes проспект,
// while "ул." before it becomes the genitive улицы.
INSTANTIATE_TEST_SUITE_P(
    Abbreviation, RuRuSentence,
    ::testing::Values(
        SentenceCase{"в направлении Невский пр-т", "в направлении Невский проспект"},
        SentenceCase{"в направлении Васильевский остров пр-т", "в направлении Васильевский остров проспект"},
        SentenceCase{"в направлении ул. Ленина", "в направлении улицы Ленина"},
        SentenceCase{"в направлении пр. Мира", "в направлении проспекта Мира"},
        SentenceCase{"в направлении наб. Мойки", "в направлении набережной Мойки"},
        SentenceCase{"в направлении ш. Энтузиастов", "в направлении шоссе Энтузиастов"},
        SentenceCase{"в направлении пл. Восстания", "в направлении площади Восстания"},
        // A name glued to the abbreviation gets its blank; punctuation does not.
        SentenceCase{"в направлении ул.Ленина.", "в направлении улицы Ленина."},
        SentenceCase{"в направлении пл.Восстания, затем", "в направлении площади Восстания, затем"},
        SentenceCase{"в направлении ул., затем", "в направлении улицы, затем"},
        SentenceCase{"в направлении ш.", "в направлении шоссе"}));

// Once one row has matched, later rows are not tried. "ул. Ленина" and "на Красная площадь" are
// each rewritten when alone, but stay here because the улица row matched first.
INSTANTIATE_TEST_SUITE_P(
    FirstRowOnly, RuRuSentence,
    ::testing::Values(
        // A street and its signpost: the street row comes first.
        SentenceCase{"на Тверская улица в направлении ул. Ленина",
                     "на Тверскую улицу в направлении ул. Ленина"},
        SentenceCase{"на Тверская улица, затем на Красная площадь",
                     "на Тверскую улицу, затем на Красная площадь"}));

// These guard against a row that matches too much: "на" must be lower case, a word of its own and
// followed by one blank, and three adjectives are one too many.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, RuRuSentence,
    ::testing::Values(
        SentenceCase{"по Тверская улица", "по Тверская улица"},
        SentenceCase{"в направлении Центр", "в направлении Центр"},
        SentenceCase{"На круговом перекрестке", "На круговом перекрестке"},
        SentenceCase{"На Тверская улица", "На Тверская улица"},
        SentenceCase{"на Малая Большая Садовая улица", "на Малая Большая Садовая улица"},
        SentenceCase{"на  Тверская улица", "на  Тверская улица"},
        // Only the ending "ая" is a row's adjective.
        SentenceCase{"на Верхняя Лебяжья набережная", "на Верхняя Лебяжья набережная"},
        // "на" that ends a longer word starts no row.
        SentenceCase{"по Пушкина улица", "по Пушкина улица"},
        SentenceCase{"сторона Тверская улица", "сторона Тверская улица"},
        SentenceCase{"в направлении улица", "в направлении улица"}));

// Text outside the tags is still rewritten: "ул." becomes улицы and gets its blank before the tag.
// In the last case the pause does not stop the match, but only the words after it change.
INSTANTIATE_TEST_SUITE_P(
    Protected, RuRuSentence,
    ::testing::Values(
        // The name under its phonetic form and the tts01 name parameter stay.
        SentenceCase{"на <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:tvʲerskaja ulʲitsa>Тверская улица<END_PHONEME><END_LANGUAGE>.",
                     "на <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:tvʲerskaja ulʲitsa>Тверская улица<END_PHONEME><END_LANGUAGE>."},
        SentenceCase{"на <BEGIN_ADDRESS><BEGIN_PHONEME:Тверская улица>tvʲerskaja<END_PHONEME><END_ADDRESS>.",
                     "на <BEGIN_ADDRESS><BEGIN_PHONEME:Тверская улица>tvʲerskaja<END_PHONEME><END_ADDRESS>."},
        SentenceCase{"в направлении ул.<BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:lʲenʲina>Ленина<END_PHONEME><END_LANGUAGE>.",
                     "в направлении улицы <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:lʲenʲina>Ленина<END_PHONEME><END_LANGUAGE>."},
        SentenceCase{"на Тверская<PAUSE:30>Ямская улица", "на Тверская<PAUSE:30>Ямскую улицу"}));

}  // namespace
}  // namespace routespeak
