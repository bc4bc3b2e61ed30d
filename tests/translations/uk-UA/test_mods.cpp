// uk-UA hooks: the unit form by the number, and the street word rewrite in
// its three stages.
#include <string>

#include <gtest/gtest.h>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Checks the Ukrainian hooks one at a time, without building whole sentences from events. The
// distance cases send a number and a bare unit name through the distance hook, and the sentence
// cases send a finished sentence through the rewrite; both compare the full result. The sentence
// fixture is instantiated three times, each time under its own prefix, because GoogleTest needs
// the prefixes of one suite to differ. Inside this namespace "testing" means routespeak::testing,
// so GoogleTest's own names need the leading "::".
TEST(UkUaHooks, AreRegistered) { testing::expect_own_hooks("uk-UA"); }

class UkUaDistance : public ::testing::TestWithParam<DistanceCase> {};

// The case carries both the input and the expected text, so the helper gets the whole parameter
// and the test compares against its spoken field.
TEST_P(UkUaDistance, TakesTheFormOfTheNumber) {
    EXPECT_EQ(testing::spoken("uk-UA", GetParam()), GetParam().spoken);
}

// A fraction takes the fractional row. A whole number goes by its ending: 21 and 101 take the
// singular, 2, 22 and 122 the uptofour row, while 11, 12, 111 and 112 go back to the plural
// although their last digit is 1 or 2. A bare 1 chooses no special row and speaks the row of the
// unit id as given, hence "1 кілометр" for kilometer but "1 кілометрів" for kilometers. The number
// is written anew and not copied: "2.50" becomes "2,5".
INSTANTIATE_TEST_SUITE_P(
    Cases, UkUaDistance,
    ::testing::Values(
        DistanceCase{"0.5", "kilometers", "0,5 кілометра"}, DistanceCase{"0.25", "meters", "0,25 метра"},
        DistanceCase{"1.5", "kilometers", "1,5 кілометра"}, DistanceCase{"0.3", "miles", "0,3 милі"},
        DistanceCase{"21", "kilometers", "21 кілометр"}, DistanceCase{"101", "meters", "101 метр"},
        DistanceCase{"1", "kilometer", "1 кілометр"}, DistanceCase{"1", "kilometers", "1 кілометрів"},
        DistanceCase{"2", "miles", "2 милі"}, DistanceCase{"22", "kilometers", "22 кілометри"},
        DistanceCase{"122", "yards", "122 ярди"}, DistanceCase{"11", "kilometers", "11 кілометрів"},
        DistanceCase{"12", "kilometers", "12 кілометрів"}, DistanceCase{"111", "kilometers", "111 кілометрів"},
        DistanceCase{"112", "kilometers", "112 кілометрів"}, DistanceCase{"25", "kilometers", "25 кілометрів"},
        DistanceCase{"0", "kilometers", "0 кілометрів"}, DistanceCase{"31", "feet", "31 фут"},
        DistanceCase{"3", "feet", "3 фута"}, DistanceCase{"2.50", "meters", "2,5 метра"},
        DistanceCase{"1", "mile", "1 миля"},
        // A singular unit id with a number that chooses a record: the plural
        // unit's row, never a missing one.
        DistanceCase{"0.5", "mile", "0,5 милі"}, DistanceCase{"1.5", "kilometer", "1,5 кілометра"},
        DistanceCase{"21", "kilometer", "21 кілометр"}, DistanceCase{"2", "mile", "2 милі"},
        // No decimal number: as given; no row: the number alone.
        DistanceCase{"abc", "meters", "abc метрів"}, DistanceCase{"3", "furlongs", "3"}));

class UkUaSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(UkUaSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("uk-UA", GetParam()), GetParam().out);
}

// With a type word after the name, "на вулицю" is dropped and the type word takes the accusative.
// Names in -ська or -цька are declined too, with the adjective before them: "Велика Житомирська
// вулиця" gives "Велику Житомирську вулицю", while "Поштова площа" changes only its second word.
// In "вул.." the first dot belongs to the abbreviation and the second ends the sentence, so one is
// left after spelling it out; "вул." with a single dot after "вулицею" stays.
INSTANTIATE_TEST_SUITE_P(
    Stages, UkUaSentence,
    ::testing::Values(
        SentenceCase{"Поверніть праворуч на вулицю Київська вулиця.", "Поверніть праворуч на Київську вулицю."},
        SentenceCase{"на вулицю Велика Житомирська вулиця.", "на Велику Житомирську вулицю."},
        SentenceCase{"на вулицю Нова Козацька набережна.", "на Нову Козацьку набережну."},
        SentenceCase{"на вулицю Соборна Софійська площа.", "на Соборну Софійську площу."},
        SentenceCase{"на вулицю Хрещатик вул..", "на Хрещатик вулицю."},
        SentenceCase{"на вулицю Перемоги просп..", "на Перемоги проспект."},
        SentenceCase{"на вулицю Шевченка пр-т.", "на Шевченка проспект."},
        SentenceCase{"на вулицю Андріївський уз.", "на Андріївський узвіз."},
        SentenceCase{"на вулицю Андріївський у-з.", "на Андріївський узвіз."},
        SentenceCase{"на вулицю Кудрявський пров..", "на Кудрявський провулок."},
        SentenceCase{"на вулицю Лесі Українки б-р.", "на Лесі Українки бульвар."},
        SentenceCase{"на вулицю Житомирське шос..", "на Житомирське шосе."},
        SentenceCase{"на вулицю Поштова площа.", "на Поштова площу."},
        SentenceCase{"вулицею Шевченка бул..", "вулицею Шевченка бульвар."},
        SentenceCase{"вулицею Хрещатик вул.", "вулицею Хрещатик вул."},
        SentenceCase{"на вулицю Хрещатик.", "на вулицю Хрещатик."},
        SentenceCase{"Тримайтеся правіше на вулицю Хрещатик вулиця.", "Тримайтеся правіше на Хрещатик вулицю."}));

// Names in -ська are rewritten at both places in a sentence, but for other names only the last
// street changes: in the second case the first "Хрещатик вулиця" keeps its form and "Перемоги
// проспект" loses the "на вулицю" before it.
INSTANTIATE_TEST_SUITE_P(
    NearestStreet, UkUaSentence,
    ::testing::Values(
        // Each type word belongs to the street nearest before it.
        SentenceCase{"на вулицю Хрещатик, потім на вулицю Шевченка проспект.",
                     "на вулицю Хрещатик, потім на Шевченка проспект."},
        SentenceCase{"на вулицю Хрещатик вулиця, потім на вулицю Перемоги проспект.",
                     "на вулицю Хрещатик вулиця, потім на Перемоги проспект."},
        SentenceCase{"на вулицю Київська вулиця, потім на вулицю Львівська вулиця.",
                     "на Київську вулицю, потім на Львівську вулицю."}));

// Neither the parameter of a marker nor the text between phoneme marks may change, even where it
// holds an abbreviation such as "вул." that is spelled out elsewhere. In the second case the later
// "вулиця" stands outside the marks, and it still must not be paired with the "на вулицю" before
// the marked name.
INSTANTIATE_TEST_SUITE_P(
    Protected, UkUaSentence,
    ::testing::Values(
        // A phonetic name keeps "вулицю" before it, and no later type word
        // is read as its own.
        SentenceCase{"на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:kɪjiu̯sʲka>Київська вулиця<END_PHONEME><END_LANGUAGE>.",
                     "на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:kɪjiu̯sʲka>Київська вулиця<END_PHONEME><END_LANGUAGE>."},
        SentenceCase{"на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:x>Хрещатик<END_PHONEME><END_LANGUAGE>, потім вулицею Лесі Українки вулиця.",
                     "на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:x>Хрещатик<END_PHONEME><END_LANGUAGE>, потім вулицею Лесі Українки вулиця."},
        SentenceCase{"в напрямку вказівника <BEGIN_PHONEME:вул.>вул.<END_PHONEME>.",
                     "в напрямку вказівника <BEGIN_PHONEME:вул.>вул.<END_PHONEME>."},
        SentenceCase{"<AUDIO:x вул..>", "<AUDIO:x вул..>"}));

}  // namespace
}  // namespace routespeak
