// cs-CZ hooks: unit words by the number, street spans and the keep verb's "se".
#include <string>

#include <gtest/gtest.h>

#include "translations/cs-CZ/mods.hpp"
#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

using testing::DistanceCase;
using testing::SentenceCase;

// Exercises the Czech hooks at three levels: a number with its unit, a sentence still carrying its
// marks, and a single street span passed straight to modify_streetname. In the sentences a pair of
// bars encloses a preposition and a street name. The rewrite uses the bars to find the span, may
// add the word for street in the case the preposition needs, and removes the bars from the output.
// The same pass also puts "se" behind the keep verb where the sentence calls for it.
TEST(CsCzHooks, AreRegistered) { testing::expect_own_hooks("cs-CZ"); }

class CsCzDistance : public ::testing::TestWithParam<DistanceCase> {};

// Units are given by their short names here, such as "kilometers", and not by a full table key.
TEST_P(CsCzDistance, FitsTheUnitWordToTheNumber) {
    EXPECT_EQ(testing::spoken("cs-CZ", GetParam()), GetParam().spoken);
}

// The form of the word follows the number's value: the cases from 1.2 to 4.99 take "kilometry" or
// "míle", while 0.5, 1, 5 and 25 keep the table's word for the plural unit. A singular unit keeps
// its own word even with 2. The value is also written anew, so "2.50" becomes "2,5" and "007"
// becomes "7".
INSTANTIATE_TEST_SUITE_P(
    Cases, CsCzDistance,
    ::testing::Values(
        DistanceCase{"2", "kilometers", "2 kilometry"}, DistanceCase{"4.5", "kilometers", "4,5 kilometry"},
        DistanceCase{"1.5", "kilometers", "1,5 kilometry"}, DistanceCase{"4.99", "kilometers", "4,99 kilometry"},
        DistanceCase{"5", "kilometers", "5 kilometrů"}, DistanceCase{"25", "kilometers", "25 kilometrů"},
        DistanceCase{"0.5", "kilometers", "0,5 kilometrů"}, DistanceCase{"1", "kilometers", "1 kilometrů"},
        DistanceCase{"1", "kilometer", "1 kilometr"}, DistanceCase{"2", "kilometer", "2 kilometr"},
        DistanceCase{"150", "meters", "150 metrů"}, DistanceCase{"3", "meters", "3 metry"},
        DistanceCase{"3", "miles", "3 míle"}, DistanceCase{"1.2", "miles", "1,2 míle"},
        DistanceCase{"0.5", "mile", "0,5 míli"}, DistanceCase{"300", "feet", "300 stop"},
        DistanceCase{"3", "feet", "3 stopy"}, DistanceCase{"2", "yards", "2 yardy"},
        DistanceCase{"2.50", "kilometers", "2,5 kilometry"}, DistanceCase{"007", "meters", "7 metrů"},
        // No decimal number: as given, with the comma and the plain word.
        DistanceCase{"x.5", "kilometers", "x.5 kilometrů"}, DistanceCase{"1e3", "meters", "1e3 metrů"},
        DistanceCase{"2", "furlongs", "2"}));

class CsCzSentence : public ::testing::TestWithParam<SentenceCase> {};

// Input is the sentence after its clauses were filled in, with the bars still present.
TEST_P(CsCzSentence, IsRewritten) {
    EXPECT_EQ(testing::rewritten("cs-CZ", GetParam()), GetParam().out);
}

// "na" takes "ulici" and "do" takes "ulice"; a span without a preposition only loses its bars. No
// word is added when the name already contains a street-type word, even by chance: "Mostecká"
// contains "most" and "Sadová" contains "sad". A span with address marks stays as it is too, while
// language marks alone do not prevent the added word.
INSTANTIATE_TEST_SUITE_P(
    StreetSpans, CsCzSentence,
    ::testing::Values(
        SentenceCase{"|na Vinohradská|", "na ulici Vinohradská"},
        SentenceCase{"|do Karlova| směr Centrum", "do ulice Karlova směr Centrum"},
        SentenceCase{"|na Náměstí Míru|", "na Náměstí Míru"},
        SentenceCase{"|do Mostecká|", "do Mostecká"},
        SentenceCase{"|do Sadová|", "do Sadová"},
        SentenceCase{"|do Ulice Nová|", "do Ulice Nová"},
        SentenceCase{"|na Vinohradská| směr Centrum a poté |do Karlova|",
                     "na ulici Vinohradská směr Centrum a poté do ulice Karlova"},
        SentenceCase{"|Karlova|", "Karlova"},
        SentenceCase{"|do <BEGIN_ADDRESS><BEGIN_PHONEME:Karlova>karlova<END_PHONEME><END_ADDRESS>|.",
                     "do <BEGIN_ADDRESS><BEGIN_PHONEME:Karlova>karlova<END_PHONEME><END_ADDRESS>."},
        // The check sees the phonetic text of the span too ("sad" in it).
        SentenceCase{"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:sadova>Sadová<END_PHONEME><END_LANGUAGE>|",
                     "do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:sadova>Sadová<END_PHONEME><END_LANGUAGE>"},
        SentenceCase{"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:karlova>Karlova<END_PHONEME><END_LANGUAGE>|",
                     "do ulice <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:karlova>Karlova<END_PHONEME>"
                     "<END_LANGUAGE>"}));

// Bars pair from the left, so in "|do Karlova| a |na Nová" the third has no partner: it is dropped
// and its name gets no street word. If the bar in "a|b" counted, it would end the span in the
// middle of the placeholder.
INSTANTIATE_TEST_SUITE_P(
    Bars, CsCzSentence,
    ::testing::Values(
        // A bar without a partner never reaches the output.
        SentenceCase{"Odbočte vlevo |do Karlova.", "Odbočte vlevo do Karlova."},
        SentenceCase{"|do Karlova| a |na Nová", "do ulice Karlova a na Nová"},
        SentenceCase{"||", ""},
        // A bar of a transcription is no mark.
        SentenceCase{"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:a|b>A<END_PHONEME><END_LANGUAGE>|",
                     "do ulice <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:a|b>A<END_PHONEME><END_LANGUAGE>"},
        SentenceCase{"<AUDIO:a|b.wav>", "<AUDIO:a|b.wav>"}));

// "se" moves only behind "a" and one space. The letter may also end a longer word, as in "pruha";
// after "poté" or "metrů" the order stays.
INSTANTIATE_TEST_SUITE_P(
    WordOrder, CsCzSentence,
    ::testing::Values(
        SentenceCase{"použijte pravý pruh a se držte vpravo", "použijte pravý pruh a držte se vpravo"},
        SentenceCase{"a poté se držte vlevo", "a poté se držte vlevo"},
        SentenceCase{"pruha se držte", "pruha držte se"},
        SentenceCase{"a  se držte", "a  se držte"},
        SentenceCase{"Za 300 metrů se držte vlevo.", "Za 300 metrů se držte vlevo."}));

// Calls the span function without bars or marks, so these results depend on the preposition and
// the name alone.
TEST(CsCzStreetName, PutsTheStreetWordIntoOneSpan) {
    EXPECT_EQ(cs_cz::modify_streetname("do Karlova"), "do ulice Karlova");
    EXPECT_EQ(cs_cz::modify_streetname("na Vinohradská"), "na ulici Vinohradská");
    EXPECT_EQ(cs_cz::modify_streetname("na Nábřeží Kapitána Jaroše"), "na Nábřeží Kapitána Jaroše");
    EXPECT_EQ(cs_cz::modify_streetname("do Lipová alej"), "do Lipová alej");
    // Each street-type word, also inside a longer word and with a capital.
    for (const std::string word : {"náměstí", "třída", "most", "nábřeží", "ulice", "alej", "zahrada", "zahrady", "sad", "sady"}) {
        // The word sits inside a made-up name, as in "do Novmostová", so an unchanged result shows
        // that the check finds it anywhere and not only as a separate word.
        const std::string name = "do Nov" + word + "ová";
        EXPECT_EQ(cs_cz::modify_streetname(name), name) << word;
        // Raises the first letter by ASCII arithmetic, "most" to "Most". This works because every
        // word in the list starts with a plain a to z; one starting with an accented letter would
        // have its first byte garbled.
        const std::string capital = "na " + std::string(1, static_cast<char>(word[0] - 'a' + 'A')) + word.substr(1);
        EXPECT_EQ(cs_cz::modify_streetname(capital), capital) << word;
    }
    // A preposition without a name, or no text, comes back unchanged.
    EXPECT_EQ(cs_cz::modify_streetname("do"), "do");
    EXPECT_EQ(cs_cz::modify_streetname(""), "");
}

}  // namespace
}  // namespace routespeak
