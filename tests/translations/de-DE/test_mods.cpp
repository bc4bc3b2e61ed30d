// de-DE hooks: decimal comma, distance case and street articles.
#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/packages.hpp"
#include "text/number.hpp"
#include "text/pattern.hpp"
#include "translations/mods.hpp"

namespace routespeak {
namespace {

// Tests the two German hooks directly, without loading a voice package. The distance hook gets a
// number, a unit id and the shipped phrases; the sentence hook gets a finished sentence, fits the
// words around distances to their grammatical case, and turns street phrases between bars into the
// right preposition and article. Tables of cases fix the known results, and random inputs compare
// the hand-written scans with the same rules written as patterns. The last tests give the sentence
// hook very long input to check that its running time stays in bounds.
const Mods& german_mods() {
    const Mods* mods = find_language_mods("de-DE");
    // Without this check a missing registration would end in a null dereference in the tests that
    // come through here, instead of a failure with a message.
    if (mods == nullptr) {
        throw std::runtime_error("no hooks for de-DE");
    }
    return *mods;
}

std::string rewrite(const char* sentence) {
    return german_mods().apply_language_specific_mods(sentence);
}

// The package's own phrases, so the hook is tested with the unit words it ships with.
const Variables& german_variables() {
    // The lambda runs once, on the first call, and the result is then shared as a constant, so the
    // thousands of random distance checks below do not read the file again.
    static const Variables variables = [] {
        std::ifstream in(testing::source_dir() / "data/translations/de-DE/variables.json");
        // Parsing throws if the file is missing or malformed, so a bad path shows up as a failing
        // test and not as an empty table.
        const nlohmann::json rows = nlohmann::json::parse(in);
        Variables out;
        for (const auto& [id, text] : rows.items()) {
            // Each row must be a string; get throws on any other type.
            out.set_text(id, text.get<std::string>());
        }
        return out;
    }();
    return variables;
}

TEST(DeDeHooks, AreRegistered) {
    const Mods* mods = find_language_mods("de-DE");
    // This has to be an ASSERT, since the next lines dereference the pointer.
    ASSERT_NE(mods, nullptr);
    // A language could be registered and still carry the base functions. Comparing the addresses
    // proves that German brings its own for both hooks.
    EXPECT_NE(mods->get_distance_phrase, &base_get_distance_phrase);
    EXPECT_NE(mods->apply_language_specific_mods, &base_apply_language_specific_mods);
}

// ---------------------------------------------------------------- distance hook

struct DistanceCase {
    const char* distance;
    // The id of a row in the variables table, not the word to be spoken.
    const char* unit;
    const char* expected;
};

class DeDeDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DeDeDistance, HasDecimalComma) {
    const auto& c = GetParam();
    // The number goes in with a point, as in 12.75, and comes back with a comma and the unit's
    // text, 12,75 Kilometer.
    EXPECT_EQ(german_mods().get_distance_phrase(c.distance, c.unit, german_variables()), c.expected);
}

// The row id alone supplies the word, so singular and plural are separate cases: UNIT.mile gives
// Meile and UNIT.miles gives Meilen.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeDeDistance,
    ::testing::Values(DistanceCase{"0.5", "nav.variable.UNIT.kilometers", "0,5 Kilometer"},
                      DistanceCase{"12.75", "nav.variable.UNIT.kilometers", "12,75 Kilometer"},
                      DistanceCase{"300", "nav.variable.UNIT.meters", "300 Meter"},
                      DistanceCase{"1", "nav.variable.UNIT.mile", "1 Meile"},
                      DistanceCase{"1", "nav.variable.UNIT.kilometer", "1 Kilometer"},
                      DistanceCase{"2.5", "nav.variable.UNIT.miles", "2,5 Meilen"},
                      DistanceCase{"500", "nav.variable.UNIT.feet", "500 Fuß"},
                      DistanceCase{"200", "nav.variable.UNIT.yards", "200 Yards"},
                      // A full stop needs digits on both sides.
                      DistanceCase{".5", "nav.variable.UNIT.kilometers", ".5 Kilometer"},
                      DistanceCase{"5.", "nav.variable.UNIT.kilometers", "5. Kilometer"},
                      // Matches do not overlap.
                      DistanceCase{"1.2.3", "nav.variable.UNIT.meters", "1,2.3 Meter"},
                      // A unit without a row: the distance alone, as in the base hook.
                      DistanceCase{"0.5", "nav.variable.UNIT.furlongs", "0,5"}));

// The comma is set where the pattern of a decimal number matches.
TEST(DeDeDistance, SetsTheCommaWhereThePatternMatches) {
    // In these patterns %d is a digit and %. a literal point. Both digit groups are captured so
    // that they can be put back around the comma.
    const text::Pattern decimal("(%d+)%.(%d+)");
    // Few distinct bytes make points next to digits frequent. The point is listed twice and so is
    // drawn two times in five; x breaks up runs that would otherwise be numbers.
    const std::string_view bytes = "1.9x.";
    // A fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 random(20261227);
    // The upper bound is inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> byte(0, bytes.size() - 1);
    std::uniform_int_distribution<int> length(1, 12);
    for (int i = 0; i < 5000; ++i) {
        std::string distance;
        for (int n = length(random); n > 0; --n) distance += bytes[byte(random)];
        // The unit is added after the substitution, as the pattern concerns the number alone. For
        // 1.9.1 it consumes 1.9, leaving .1 without a digit in front, so the expected phrase is
        // 1,9.1 Meter.
        const std::string expected = text::substitute(distance, decimal, "%1,%2").text + " Meter";
        // ASSERT stops at the first mismatch, so one broken rule does not print thousands of
        // failures. The drawn distance is added to the message because it appears nowhere in the
        // source.
        ASSERT_EQ(german_mods().get_distance_phrase(distance, "nav.variable.UNIT.meters",
                                                    german_variables()),
                  expected)
            << distance;
    }
}

// ---------------------------------------------------------------- sentence hook

struct SentenceCase {
    const char* in;
    const char* out;
};

class DeDeDistanceCase : public ::testing::TestWithParam<SentenceCase> {};

// Each case runs through the whole sentence hook, so these sentences must also come through the
// street rule unharmed.
TEST_P(DeDeDistanceCase, FitsTheWordsAround) { EXPECT_EQ(rewrite(GetParam().in), GetParam().out); }

// After "Nach", a one becomes einem before Kilometer and Meter and einer before Meile, while
// larger numbers add an n to the metric words only. Zero is neither one nor larger, so it stays.
// Fractions written with a comma stay too: in 0,5 the number ends at the comma, where the rule
// wants a blank. Blanks and tabs between the parts are kept as they were.
INSTANTIATE_TEST_SUITE_P(
    Dative, DeDeDistanceCase,
    ::testing::Values(
        SentenceCase{"Nach 1 Kilometer links abbiegen.", "Nach einem Kilometer links abbiegen."},
        SentenceCase{"Nach 1 Meter", "Nach einem Meter"},
        SentenceCase{"Nach 1 Meile", "Nach einer Meile"},
        SentenceCase{"Nach 300 Meter", "Nach 300 Metern"},
        SentenceCase{"Nach 12 Kilometer", "Nach 12 Kilometern"},
        SentenceCase{"Nach  1\t Kilometer", "Nach  einem\t Kilometer"},
        SentenceCase{"Nach 1 Kilometer rechts abbiegen. Nach 200 Meter links abbiegen.",
                     "Nach einem Kilometer rechts abbiegen. Nach 200 Metern links abbiegen."},
        SentenceCase{"Nach 5 Meilen", "Nach 5 Meilen"},
        SentenceCase{"Nach 1 Fuß", "Nach 1 Fuß"},
        SentenceCase{"Nach 500 Fuß", "Nach 500 Fuß"},
        SentenceCase{"Nach 200 Yards", "Nach 200 Yards"},
        SentenceCase{"Nach 0 Meter", "Nach 0 Meter"},
        SentenceCase{"Nach 1 Kilometern", "Nach 1 Kilometern"},
        // The distance hook's comma ends the number.
        SentenceCase{"Nach 0,5 Kilometer", "Nach 0,5 Kilometer"},
        SentenceCase{"Nach einer halben Meile", "Nach einer halben Meile"},
        SentenceCase{"nach 1 Kilometer", "nach 1 Kilometer"}));

// "für" counts only with "Folgen" somewhere before it, which is why "Sie fahren für 1 Kilometer"
// is unchanged. This rule handles just Kilometer and Meter with the number one; the masculine
// einen would not fit Meile.
INSTANTIATE_TEST_SUITE_P(
    AccusativeFuer, DeDeDistanceCase,
    ::testing::Values(
        SentenceCase{"Folgen Sie der B10 für 1 Kilometer.", "Folgen Sie der B10 für einen Kilometer."},
        SentenceCase{"Folgen Sie der A1 für 1 Kilometer", "Folgen Sie der A1 für einen Kilometer"},
        SentenceCase{"Folgen Sie der Straße für 1 Meter.", "Folgen Sie der Straße für einen Meter."},
        SentenceCase{"Folgen Sie der A1 für 1 Meile.", "Folgen Sie der A1 für 1 Meile."},
        SentenceCase{"Folgen Sie der A1 für 2 Kilometer.", "Folgen Sie der A1 für 2 Kilometer."},
        SentenceCase{"Sie fahren für 1 Kilometer.", "Sie fahren für 1 Kilometer."}));

// The anchor here comes after the distance: a blank, lower-case folgen and a full stop. Drop the
// full stop or write Folgen, and the number stays.
INSTANTIATE_TEST_SUITE_P(
    AccusativeFolgen, DeDeDistanceCase,
    ::testing::Values(
        SentenceCase{"Der B10 1 Kilometer folgen.", "Der B10 einen Kilometer folgen."},
        SentenceCase{"Der Straße  1 Meter folgen.", "Der Straße  einen Meter folgen."},
        SentenceCase{"Der B10 1 Kilometer folgen", "Der B10 1 Kilometer folgen"},
        SentenceCase{"Der B10 1 Meile folgen.", "Der B10 1 Meile folgen."},
        SentenceCase{"Der B10 3 Kilometer folgen.", "Der B10 3 Kilometer folgen."},
        SentenceCase{"Der B10 1 Kilometer Folgen.", "Der B10 1 Kilometer Folgen."}));

// Where the case rules start and end a match: numbers that do not end in a
// blank, repeated anchors, several distances in one sentence.
INSTANTIATE_TEST_SUITE_P(
    MatchBounds, DeDeDistanceCase,
    ::testing::Values(
        SentenceCase{"Nach 1.5.3 Meter", "Nach 1.5.3 Meter"},
        SentenceCase{"Nach 1. Meter", "Nach einem Meter"},
        SentenceCase{"Nach 2.5 Kilometer", "Nach 2.5 Kilometern"},
        SentenceCase{"Nach 0.9 Kilometer", "Nach 0.9 Kilometer"},
        SentenceCase{"NachNach 1 Meter", "NachNach einem Meter"},
        SentenceCase{"Nach1 Meter", "Nach1 Meter"},
        SentenceCase{"Nach 1 Meter2", "Nach 1 Meter2"},
        SentenceCase{"Nach 1 Meterweise", "Nach 1 Meterweise"},
        SentenceCase{"Nach 1 \n Meter", "Nach einem \n Meter"},
        SentenceCase{"Nach 10 Meter Nach 1 Kilometer", "Nach 10 Metern Nach einem Kilometer"},
        // More distances than the rule edits in place.
        SentenceCase{"Nach 2 Meter, Nach 1 Meile, Nach 5 Meilen, Nach 3 Meter, Nach 1 Meter, Nach 4 Meter.",
                     "Nach 2 Metern, Nach einer Meile, Nach 5 Meilen, Nach 3 Metern, Nach einem Meter, "
                     "Nach 4 Metern."},
        SentenceCase{"Folgen Sie für 1 Kilometer und für 1 Meter.", "Folgen Sie für 1 Kilometer und für einen Meter."},
        SentenceCase{"Folgen Sie für 1 Kilometer und für immer.", "Folgen Sie für einen Kilometer und für immer."},
        SentenceCase{"Folgen für 1 Kilometer. Folgen für 1 Meter.", "Folgen für 1 Kilometer. Folgen für einen Meter."},
        SentenceCase{"für 1 Kilometer Folgen", "für 1 Kilometer Folgen"},
        SentenceCase{"Folgenfür 1 Kilometer", "Folgenfür einen Kilometer"},
        SentenceCase{"Der B10 1 Kilometer folgen. Dann 1 Meter folgen.", "Der B10 einen Kilometer folgen. Dann einen Meter folgen."},
        SentenceCase{"1 Kilometer folgen.", "1 Kilometer folgen."},
        SentenceCase{"Der A1  1 Kilometer  folgen.", "Der A1  einen Kilometer  folgen."},
        SentenceCase{"Der B10 1.5 Kilometer folgen.", "Der B10 1.5 Kilometer folgen."},
        SentenceCase{"Der B 1 1 Kilometer folgen.", "Der B 1 einen Kilometer folgen."},
        SentenceCase{"Nach 1 Kilometer der B10 1 Kilometer folgen.", "Nach einem Kilometer der B10 einen Kilometer folgen."}));

// The case rules as patterns, run with the pattern module on every
// sentence: the hook finds its distances by hand and must rewrite the same.
std::string case_rules_by_pattern(std::string sentence) {
    // Compares the whole captured word, so Kilometern, Meterweise and Meter2 do not count as
    // units.
    const auto metric = [](std::string_view word) { return word == "Kilometer" || word == "Meter"; };
    // Compares by value and not by spelling, so "1." counts as one just as "1" does. If the text
    // is no number the optional is empty, which is never equal to 1.0.
    const auto is_one = [](std::string_view number) { return text::parse_number(number) == 1.0; };
    const auto numeral = [](std::string& out, const text::MatchView& m, std::string_view word) {
        // The capture is a view into the matched text, so subtracting the pointers gives the
        // numeral's offset. In "Nach 1 Kilometer" that is 5.
        const std::size_t at = static_cast<std::size_t>(m.captures[0].data() - m.text.data());
        // Copies what stands before the numeral, then the new word, then the rest, so all blanks
        // survive: "Nach " + "einem" + " Kilometer".
        out.append(m.text.substr(0, at)).append(word).append(m.text.substr(at + m.captures[0].size()));
        // Always true, so that callers can return the result directly as the sign that the match
        // was replaced.
        return true;
    };
    const auto dative = [&](std::string& out, const text::MatchView& m) {
        const std::optional<double> value = text::parse_number(m.captures[0]);
        // Meile is feminine and needs its own form, so it is tested apart from the two metric
        // words.
        if (value == 1.0 && m.captures[1] == "Meile") return numeral(out, m, "einer");
        if (value == 1.0 && metric(m.captures[1])) return numeral(out, m, "einem");
        // One was dealt with above, so only larger values remain to be picked out; 0.9 and 0 fall
        // through. The match ends with the unit word, so appending n to the whole match is enough:
        // "Nach 300 Meter" becomes "Nach 300 Metern".
        if (value && *value > 1.0 && metric(m.captures[1])) {
            out.append(m.text).append("n");
            return true;
        }
        // Nothing has been written to out at this point, and the match keeps its text, as with
        // Meilen, Fuß or a zero distance.
        return false;
    };
    const auto accusative = [&](std::string& out, const text::MatchView& m) {
        // The order matters: numeral writes to out, so it may run only after both checks have
        // passed.
        return metric(m.captures[1]) && is_one(m.captures[0]) && numeral(out, m, "einen");
    };
    // This rule must run before the folgen rule below. "Nach 1 Kilometer folgen." fits both; the
    // dative comes first and gives einem, and with the digit gone the later rule finds nothing. In
    // "Nach 1.5.3 Meter" the number can reach only 1.5, and no blank follows, so there is no
    // match.
    text::rewrite_in_place(sentence, text::Pattern("Nach%s+(%d+%.?%d*)%s+(%w+)"), dative);
    // The .* is greedy: a match runs from the first "Folgen" to the last "für" that has a number
    // and a word behind it. With "für 1 Kilometer und für 1 Meter" only the Meter part changes,
    // while "für 1 Kilometer und für immer" falls back to the first "für".
    text::rewrite_in_place(sentence, text::Pattern("Folgen.*für%s+(%d+%.?%d*)%s+(%w+)"),
                           accusative);
    // A blank must come before the number, so a sentence that opens with "1 Kilometer folgen." is
    // left alone. In "Der B 1 1 Kilometer folgen." the try at the first 1 fails, because its word
    // would be the second 1, and the next try finds the distance.
    text::rewrite_in_place(sentence, text::Pattern("%s+(%d+%.?%d*)%s+(%w+)%s+folgen%."),
                           accusative);
    return sentence;
}

// No part contains a bar, so the street rule has nothing to do and the patterns alone predict the
// hook's full result. One clause already has 174,960 combinations, hence random draws instead of
// all of them.
TEST(DeDeCaseRules, RewriteWhatThePatternsMatch) {
    // Sentences of a few clauses, each a lead, a number, a word and a tail,
    // every part drawn from near misses as well as real ones.
    const std::vector<std::vector<std::string_view>> slots = {
        {"Nach", "Folgen Sie der B10 für", "Folgen", "für", "Der B10", "NachNach", "nach", "x", ""},
        {" ", "  ", "\t", " \n ", ""},
        {"1", "1.5", "1.", "1.0", "01", "2", "0.9", "12", "9", "1.2.3", ".5", ""},
        {" ", "  ", "\t", ""},
        {"Meter", "Kilometer", "Meile", "Meilen", "Fuß", "Meterweise", "Meter2", "1", ""},
        {" folgen.", "  folgen.", " folgen", " Folgen.", "folgen.", " links.", ". ", " für", ""}};
    std::mt19937 random(20261227);
    // Several clauses let a match cross from one to the next: a tail of " für" can take its number
    // from the following clause, and an early "Folgen" can reach a later "für".
    std::uniform_int_distribution<int> clauses(1, 4);
    for (int i = 0; i < 20000; ++i) {
        std::string sentence;
        for (int n = clauses(random); n > 0; --n) {
            for (const std::vector<std::string_view>& slot : slots) {
                // The lists differ in length, so each draw needs its own range. An empty entry
                // leaves that part out, which brings neighbours together, as in "Nach1".
                sentence += slot[std::uniform_int_distribution<std::size_t>(0, slot.size() - 1)(random)];
            }
        }
        // The sentence is printed on failure and can be added to the fixed cases above.
        ASSERT_EQ(rewrite(sentence.c_str()), case_rules_by_pattern(sentence)) << sentence;
    }
}

class DeDeStreetArticle : public ::testing::TestWithParam<SentenceCase> {};

// The same check as for the distances, under its own suite name so that a failure points to the
// street rule.
TEST_P(DeDeStreetArticle, FitsTheHeadNoun) { EXPECT_EQ(rewrite(GetParam().in), GetParam().out); }

// One name per head noun, for both street phrases.
INSTANTIATE_TEST_SUITE_P(
    AufDerStrasse, DeDeStreetArticle,
    ::testing::Values(SentenceCase{"|auf der Straße Lindenallee|", "auf der Lindenallee"},
                      SentenceCase{"|auf der Straße Hauptstraße|", "auf der Hauptstraße"},
                      SentenceCase{"|auf der Straße Kirchgasse|", "auf der Kirchgasse"},
                      SentenceCase{"|auf der Straße Kennedybrücke|", "auf der Kennedybrücke"},
                      SentenceCase{"|auf der Straße Mühlweg|", "auf dem Mühlweg"},
                      SentenceCase{"|auf der Straße Kreuzgang|", "auf dem Kreuzgang"},
                      SentenceCase{"|auf der Straße Wiesenpfad|", "auf dem Wiesenpfad"},
                      SentenceCase{"|auf der Straße Kurfürstendamm|", "auf dem Kurfürstendamm"},
                      SentenceCase{"|auf der Straße Stadtwall|", "auf dem Stadtwall"},
                      SentenceCase{"|auf der Straße Elbtunnel|", "im Elbtunnel"}));

// The preposition may change along with the article: Weg, Gang, Pfad and Tunnel take "in den",
// Damm and Wall "auf den", Allee "auf die". Without a known head noun, as in Am Markt, the phrase
// stays whole.
INSTANTIATE_TEST_SUITE_P(
    InDieStrasse, DeDeStreetArticle,
    ::testing::Values(SentenceCase{"|in die Straße Hauptstraße|", "in die Hauptstraße"},
                      SentenceCase{"|in die Straße Kirchgasse|", "in die Kirchgasse"},
                      SentenceCase{"|in die Straße Mühlweg|", "in den Mühlweg"},
                      SentenceCase{"|in die Straße Kreuzgang|", "in den Kreuzgang"},
                      SentenceCase{"|in die Straße Wiesenpfad|", "in den Wiesenpfad"},
                      SentenceCase{"|in die Straße Elbtunnel|", "in den Elbtunnel"},
                      SentenceCase{"|in die Straße Kurfürstendamm|", "auf den Kurfürstendamm"},
                      SentenceCase{"|in die Straße Stadtwall|", "auf den Stadtwall"},
                      SentenceCase{"|in die Straße Lindenallee|", "auf die Lindenallee"},
                      SentenceCase{"|in die Straße Am Markt|", "in die Straße Am Markt"}));

// The head noun may also open the name, as in Allee der Kosmonauten. Both ss and ß are accepted,
// but full capitals and ue for ü are not, and such names keep the word Straße.
INSTANTIATE_TEST_SUITE_P(
    Spelling, DeDeStreetArticle,
    ::testing::Values(SentenceCase{"|auf der Straße Strasse des 17. Juni|",
                                   "auf der Strasse des 17. Juni"},
                      SentenceCase{"|in die Straße Hauptstrasse|", "in die Hauptstrasse"},
                      SentenceCase{"|in die Straße Gaße am Tor|", "in die Gaße am Tor"},
                      SentenceCase{"|auf der Straße Allee der Kosmonauten|",
                                   "auf der Allee der Kosmonauten"},
                      SentenceCase{"|auf der Straße KÖNIGSALLEE|", "auf der Straße KÖNIGSALLEE"},
                      SentenceCase{"|auf der Straße Bruecke|", "auf der Straße Bruecke"},
                      // The street phrase is exact, blank included.
                      SentenceCase{"|Auf der Straße Mühlweg|", "Auf der Straße Mühlweg"},
                      SentenceCase{"|auf der Straße\tMühlweg|", "auf der Straße\tMühlweg"},
                      SentenceCase{"|auf der StraßeMühlweg|", "auf der StraßeMühlweg"}));

// A compound takes the gender of its last part.
INSTANTIATE_TEST_SUITE_P(
    HeadNounAtTheEnd, DeDeStreetArticle,
    ::testing::Values(SentenceCase{"|auf der Straße Brückenweg|", "auf dem Brückenweg"},
                      SentenceCase{"|in die Straße Brückenweg|", "in den Brückenweg"},
                      SentenceCase{"|auf der Straße Wallstraße|", "auf der Wallstraße"},
                      SentenceCase{"|in die Straße Wallstraße|", "in die Wallstraße"},
                      SentenceCase{"|auf der Straße Wegallee|", "auf der Wegallee"},
                      SentenceCase{"|in die Straße Dammweg|", "in den Dammweg"},
                      SentenceCase{"|auf der Straße Tunnelstraße|", "auf der Tunnelstraße"},
                      SentenceCase{"|in die Straße Pfadgasse|", "in die Pfadgasse"},
                      SentenceCase{"|auf der Straße Alleetunnel|", "im Alleetunnel"}));

// In the phonetic cases the article goes in front of the opening tag and the tags stay unchanged.
// Elbtunnel is found even though it stands inside a tag's parameter and not in the text between
// the tags.
INSTANTIATE_TEST_SUITE_P(
    Sentences, DeDeStreetArticle,
    ::testing::Values(
        SentenceCase{"|auf der Straße Hauptstraße| in Richtung Berlin",
                     "auf der Hauptstraße in Richtung Berlin"},
        SentenceCase{"Nach 1 Kilometer |in die Straße Mühlweg| rechts abbiegen",
                     "Nach einem Kilometer in den Mühlweg rechts abbiegen"},
        // Each span is rewritten by its own street phrase.
        SentenceCase{"Links abbiegen |in die Straße Mühlweg| und danach |auf der Straße "
                     "Lindenallee| bleiben.",
                     "Links abbiegen in den Mühlweg und danach auf der Lindenallee bleiben."},
        SentenceCase{"|in die Straße Am Markt| und |in die Straße Elbtunnel|",
                     "in die Straße Am Markt und in den Elbtunnel"},
        // A name without a head noun only loses the bars.
        SentenceCase{"Rechts abbiegen |in die Straße Am Markt|.",
                     "Rechts abbiegen in die Straße Am Markt."},
        SentenceCase{"|Hauptstraße|", "Hauptstraße"},
        SentenceCase{"||", ""},
        // A bar without a partner never reaches the TTS engine.
        SentenceCase{"Rechts abbiegen |in die Straße Mühlweg.",
                     "Rechts abbiegen in die Straße Mühlweg."},
        SentenceCase{"|in die Straße Mühlweg| und |auf der", "in den Mühlweg und auf der"},
        // The head noun is found inside the phonetic layouts.
        SentenceCase{"|in die Straße <BEGIN_LANGUAGE:GED><BEGIN_PHONEME:'my:l.ve:k>"
                     "Mühlweg<END_PHONEME><END_LANGUAGE>|",
                     "in den <BEGIN_LANGUAGE:GED><BEGIN_PHONEME:'my:l.ve:k>"
                     "Mühlweg<END_PHONEME><END_LANGUAGE>"},
        SentenceCase{"|auf der Straße <BEGIN_ADDRESS><BEGIN_PHONEME:Elbtunnel>'?Elp.tU.n@l"
                     "<END_PHONEME><END_ADDRESS>|",
                     "im <BEGIN_ADDRESS><BEGIN_PHONEME:Elbtunnel>'?Elp.tU.n@l"
                     "<END_PHONEME><END_ADDRESS>"}));

// Without bars a street phrase is ordinary text, even when its name has a known head noun.
// Leading, trailing and double blanks are kept, and an empty sentence stays empty.
INSTANTIATE_TEST_SUITE_P(
    Untouched, DeDeStreetArticle,
    ::testing::Values(SentenceCase{"Im Kreisverkehr die erste Ausfahrt nehmen.",
                                   "Im Kreisverkehr die erste Ausfahrt nehmen."},
                      SentenceCase{"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
                      SentenceCase{"  In 300  Meter auf der Straße Hauptstraße  ",
                                   "  In 300  Meter auf der Straße Hauptstraße  "},
                      SentenceCase{"", ""}));

TEST(DeDeSentenceHook, LongSentenceWithoutAnchorPasses) {
    // "Folgen" without "für" scans the whole remaining text.
    const std::string sentence = "Folgen " + std::string(100000, 'a') + " |in die Straße Mühlweg|";
    // The street phrase behind the long run must still be rewritten, so a hook that gave up on
    // long input would fail.
    const std::string expected = "Folgen " + std::string(100000, 'a') + " in den Mühlweg";
    EXPECT_EQ(german_mods().apply_language_specific_mods(sentence), expected);
}

// A name of megabytes with a match of every rule every few words: each rule
// goes over the sentence once.
TEST(DeDeSentenceHook, VeryLongNameIsRewrittenInOnePass) {
    std::string name;
    std::string expected;
    for (int i = 0; i < 50000; ++i) {
        // Each round holds a dative distance, a street span and a folgen distance. At about 55
        // bytes a round, 50,000 rounds make roughly 2.75 million bytes.
        name += "Nach 2 Meter |in die Straße Mühlweg| 1 Meter folgen. ";
        expected += "Nach 2 Metern in den Mühlweg einen Meter folgen. ";
    }
    // "Folgen" at the very start and the only "für" at the very end stretch that rule's match
    // across the whole text.
    const std::string sentence = "Folgen Sie " + name + "für 1 Kilometer";
    // The clock starts after both strings are built, so only the hook is timed. A steady clock is
    // not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const std::string rewritten = german_mods().apply_language_specific_mods(sentence);
    // The limit is generous for work that grows in step with the length, but not for a rule that
    // rescans millions of bytes at each match. As an EXPECT, it still lets the text be compared
    // when the time is exceeded.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(rewritten, "Folgen Sie " + expected + "für einen Kilometer");
}

}  // namespace
}  // namespace routespeak
