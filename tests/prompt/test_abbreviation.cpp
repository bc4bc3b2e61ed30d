// Abbreviation expansion of names spoken as written.
#include <gtest/gtest.h>

#include "prompt/abbreviation.hpp"
#include "prompt/language_tables.hpp"

namespace routespeak {
namespace {

// Pins the spoken wording of abbreviated street names, first from _expand_abbreviation alone and
// then in realized sentences. One test body runs the German, French, Spanish, English and
// language-code groups, so a new rule needs a row rather than a test. The sentence cases load the
// shipped en-GB tables, put one name into a PromptTable and compare what speak returns after
// adaptation to an output format. Each case builds its own language and table, so no state passes
// between them.
struct ExpansionCase {
    std::optional<std::string> language;
    const char* name;
    const char* expected;
};

// No name generator is given, so GoogleTest numbers the cases from 0 within a prefix:
// German/Expansion.ByOrthographicLanguage/4 is "Ring SW", and a row put in the middle renumbers
// those after it.
class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, ByOrthographicLanguage) {
    EXPECT_EQ(_expand_abbreviation(GetParam().name, GetParam().language), GetParam().expected);
}

// St becomes Sankt in capitals or small letters, but not before a compass letter ("Am St N") nor
// in "St./Peter", where a slash follows the point. Compass letters must be capitals, hence "Ring
// no" stays. Points set apart by a blank vanish with St, while two or three in a row stay. The
// literals are cut after \xbc because a following d would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    German, Expansion,
    ::testing::Values(ExpansionCase{"de", "St. Peter Str.", "Sankt Peter Str."},
                      ExpansionCase{"de", "sT Peter", "Sankt Peter"},
                      ExpansionCase{"de", "Ring N", "Ring Nord"},
                      ExpansionCase{"de", "Ring N-O", "Ring Nordost"},
                      ExpansionCase{"de", "Ring SW", "Ring S\xc3\xbc" "dwest"},
                      ExpansionCase{"de", "Nordring", "Nordring"},
                      ExpansionCase{"de", "Ring no", "Ring no"},
                      ExpansionCase{"de", "Am St N", "Am St Nord"},
                      ExpansionCase{"de", "Am St S\xc3\xbc" "d", "Am St S\xc3\xbc" "d"},
                      ExpansionCase{"de", "Hauptstr./St. Peter", "Hauptstr./Sankt Peter"},
                      ExpansionCase{"de", "St./Peter", "St./Peter"},
                      ExpansionCase{"de", "St, Peter", "Sankt, Peter"},
                      ExpansionCase{"de", "St . .Peter", "Sankt Peter"},
                      ExpansionCase{"de", "St .. Peter", "Sankt .. Peter"},
                      ExpansionCase{"de", "St ... Peter", "Sankt ... Peter"},
                      ExpansionCase{"de", " St Peter", " Sankt Peter"},
                      ExpansionCase{"de", "N", "Nord"},
                      ExpansionCase{"de", "", ""}));

// St and Ste are expanded before a name, yet St stays before a compass letter ("Rue St E") or a
// hyphen ("St-Michel"). The point after a compass letter goes with it: "S. Roch" becomes "Sud
// Roch".
INSTANTIATE_TEST_SUITE_P(
    French, Expansion,
    ::testing::Values(ExpansionCase{"fr", "Rue St Denis", "Rue Saint Denis"},
                      ExpansionCase{"fr", "Av. Ste Anne", "Av. Sainte Anne"},
                      ExpansionCase{"fr", "St-Michel", "St-Michel"},
                      ExpansionCase{"fr", "Rue St E", "Rue St Est"},
                      ExpansionCase{"fr", "Route N-E", "Route Nord-est"},
                      ExpansionCase{"fr", "Route O", "Route Ouest"},
                      ExpansionCase{"fr", "Place S. Roch", "Place Sud Roch"}));

// The two-word abbreviation also matches inside a longer word: in "Comunid. Hab. 3" the match
// starts at "unid", which leaves "Com" in front of a capital U. Its points are optional and small
// letters are accepted, as "unid hab S-O" shows.
INSTANTIATE_TEST_SUITE_P(
    Spanish, Expansion,
    ::testing::Values(ExpansionCase{"es", "Calle 5 S", "Calle 5 Sur"},
                      ExpansionCase{"es", "Unid. Hab. Norte", "Unidad Habitacional Norte"},
                      ExpansionCase{"es", "unid hab S-O", "Unidad Habitacional Suroeste"},
                      ExpansionCase{"es", "Calle N. Bravo", "Calle Norte Bravo"},
                      ExpansionCase{"es", "Comunid. Hab. 3", "ComUnidad Habitacional 3"},
                      ExpansionCase{"es", "St Pedro", "St Pedro"}));

// Codes are compared nearly as written: en-GB and en-US select the English rules, EN and En-GB do
// not. The code zh-Latn is taken in both spellings listed. German, French and Spanish need the
// bare lower-case code, so de-DE, fr-FR and es-MX leave the name alone, as do an absent and an
// empty code.
INSTANTIATE_TEST_SUITE_P(
    Languages, Expansion,
    ::testing::Values(ExpansionCase{std::nullopt, "Main St", "Main St"},
                      ExpansionCase{"", "Main St", "Main St"},
                      ExpansionCase{"en-GB", "Main St", "Main Street"},
                      ExpansionCase{"en-US", "Main St", "Main Street"},
                      ExpansionCase{"ZH-Latn", "Jianguo Rd", "Jianguo Road"},
                      ExpansionCase{"zh-latn", "Jianguo Rd", "Jianguo Road"},
                      ExpansionCase{"EN", "Main St", "Main St"},
                      ExpansionCase{"En-GB", "Main St", "Main St"},
                      ExpansionCase{"de-DE", "Ring N", "Ring N"},
                      ExpansionCase{"DE", "Ring N", "Ring N"},
                      ExpansionCase{"fr-FR", "Rue St Denis", "Rue St Denis"},
                      ExpansionCase{"es-MX", "Calle 5 S", "Calle 5 S"},
                      ExpansionCase{"it", "Via S Marco", "Via S Marco"}));

// Position picks the reading: Dr is Doctor in front and Drive as the last word. A final compass
// word does not count as that last word, so "Main St N" still gives Street. Four-digit road
// numbers are respelled around their zeros: B2034 becomes B2, oh, 3, 4, and the two zeros of A1001
// become "double oh", while A1234 has none and stays. A final point leaves a blank behind, and SF
// and NY bring an extra one, hence the odd blanks expected here.
INSTANTIATE_TEST_SUITE_P(
    English, Expansion,
    ::testing::Values(
        ExpansionCase{"en", "Dr Martin Luther King Jr Blvd",
                      "Doctor Martin Luther King Junior Boulevard"},
        ExpansionCase{"en", "St Louis Ave", "Saint Louis Avenue"},
        ExpansionCase{"en", "Main St.", "Main Street "},
        ExpansionCase{"en", "Main St N", "Main Street North"},
        ExpansionCase{"en", "N Main St", "North Main Street"},
        ExpansionCase{"en", "E St", "East Street"},
        ExpansionCase{"en", "Park Ave NW", "Park Avenue North West"},
        // "N-W" is no compass word: "Ave" is not the last word.
        ExpansionCase{"en", "Park Ave N-W", "Park Ave North West"},
        ExpansionCase{"en", "I-95", "Interstate 95"},
        ExpansionCase{"en", "I-95/I-495", "Interstate 95/Interstate 495"},
        ExpansionCase{"en", "A1001", "A1 double oh 1"},
        ExpansionCase{"en", "A1000", "A1 double oh 0"},
        ExpansionCase{"en", "B2034", "B2 oh 3 4"},
        ExpansionCase{"en", "M1203", "M1 2 oh 3"},
        ExpansionCase{"en", "M25", "M25"},
        ExpansionCase{"en", "A1234", "A1234"},
        ExpansionCase{"en", "a1001", "a1001"},
        ExpansionCase{"en", "SF Bay Trl", "San Francisco  Bay Trail"},
        ExpansionCase{"en", "Bay Area SF", "Bay Area SF"},
        ExpansionCase{"en", "NY Ave", "New York  Avenue"},
        ExpansionCase{"en", "Intl Dr", "International Drive"},
        ExpansionCase{"en", "Int'l Airport Rd", "International Airport Road"},
        ExpansionCase{"en", "SR 60", "State Road 60"},
        ExpansionCase{"en", "Main AVE", "Main AVE"},
        ExpansionCase{"en", "Main ave", "Main ave"},
        ExpansionCase{"en", "Elm St, Springfield", "Elm Saint, Springfield"},
        ExpansionCase{"en", "Ave", "Avenue"},
        ExpansionCase{"en", "N", "North"},
        ExpansionCase{"en", "Jr. High Rd", "Junior High Road"},
        ExpansionCase{"en", "Cir./Pkwy.", "Circle./Parkway "},
        ExpansionCase{"en", "Jianguo Rd", "Jianguo Road"}));

// English names in whole sentences with the en-GB tables: the trailing and
// doubled blanks of expansions are joined by the clean-up, and "/" becomes a
// pause of the output format.
struct SentenceCase {
    const char* street;
    const char* format;
    const char* expected;
};

class ExpandedInSentence : public ::testing::TestWithParam<SentenceCase> {};

// The template holds just two placeholders and a full stop, so the other words come from the
// shipped tables and the street. Without a phonetic form the name is spoken as written, which lets
// its expansion reach the sentence.
TEST_P(ExpandedInSentence, EnGb) {
    prompt_testing::ShippedLanguage english;
    english.set_template("nav.-.turnkeep.-.direction.-.-.-", "{TURN_KEEP} {DIRECTION}.");
    PromptTable table;
    table.prompt_id = "nav.-.turnkeep.-.direction.-.-.-";
    table.current.vp_marc_lang_code = "eng";
    table.current.vp_supported_lang_code = "en";
    table.current.turn_information =
        TurnInformation{"nav.variable.MOVE.turnright", "nav.clause.TURN_KEEP.move", std::nullopt};
    DirectionElement street;
    street.name = GetParam().street;
    street.orthographic_language = "en-GB";
    street.preposition_id = "onto";
    table.current.street = street;
    EXPECT_EQ(english.speak(table, GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExpandedInSentence,
    ::testing::Values(
        SentenceCase{"Dr Martin Luther King Jr Blvd", "ssml",
                     "Turn right onto Doctor Martin Luther King Junior Boulevard."},
        SentenceCase{"St Louis Ave", "ssml", "Turn right onto Saint Louis Avenue."},
        SentenceCase{"Main St.", "ssml", "Turn right onto Main Street."},
        SentenceCase{"Main St N", "ssml", "Turn right onto Main Street North."},
        SentenceCase{"N Main St", "ssml", "Turn right onto North Main Street."},
        SentenceCase{"E St", "ssml", "Turn right onto East Street."},
        SentenceCase{"I-95", "ssml", "Turn right onto Interstate 95."},
        SentenceCase{"I-95/I-495", "ssml", "Turn right onto Interstate 95\x1bInterstate 495."},
        SentenceCase{"I-95/I-495", "tts01",
                     "Turn right onto Interstate 95\x1b\\pause=30\\Interstate 495."},
        SentenceCase{"I-95/I-495", "raw", "Turn right onto Interstate 95\x1bInterstate 495."},
        SentenceCase{"A1001", "ssml", "Turn right onto A1 double oh 1."},
        SentenceCase{"B2034", "ssml", "Turn right onto B2 oh 3 4."},
        SentenceCase{"M1203", "ssml", "Turn right onto M1 2 oh 3."},
        SentenceCase{"M25", "ssml", "Turn right onto M25."},
        SentenceCase{"A1234", "ssml", "Turn right onto A1234."},
        SentenceCase{"SF Bay Trl", "ssml", "Turn right onto San Francisco Bay Trail."},
        SentenceCase{"Bay Area SF", "ssml", "Turn right onto Bay Area SF."},
        SentenceCase{"Main AVE", "ssml", "Turn right onto Main AVE."},
        SentenceCase{"Main ave", "ssml", "Turn right onto Main ave."}));

// A plain TEST can reuse the fixture's name because the parameterized cases run under the prefix
// Examples/, which makes them a separate suite.
TEST(ExpandedInSentence, PinyinNameUsesTheEnglishRules) {
    prompt_testing::ShippedLanguage english;
    english.set_template("nav.t", "Follow {ROUTE}.");
    PromptTable table;
    table.prompt_id = "nav.t";
    DirectionElement route;
    route.name = "Jianguo Rd";
    route.orthographic_language = "ZH-Latn";
    table.current.route = route;
    EXPECT_EQ(english.speak(table, "ssml"), "Follow Jianguo Road.");
}

}  // namespace
}  // namespace routespeak
