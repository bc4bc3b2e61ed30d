// de-DE: the decimal comma, the case a distance takes from the words around
// it, the article of a street from its head noun, the sentences of whole
// events with these hooks acting on the filled frames, and the manifest.
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "text/number.hpp"
#include "text/pattern.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The two hooks work one after the other. The distance hook turns number and unit into a phrase
// such as "300 Meter", the frame puts it behind "Nach", and the sentence hook then sees the whole
// sentence and makes it "Nach 300 Metern". Case and article cannot be settled earlier, since they
// depend on words that the frame brings.
TEST(DeDeHooks, AreRegistered) { expect_hooks("de-DE", {.distance = own, .sentence = own}); }

// ---------------------------------------------------------------- distance hook

TEST(DeDeHooks, DistanceHasTheDecimalComma) {
    // The unit word is still in its plain form here: "300 Meter", not "300 Metern", because the
    // hook cannot know which words will stand around the phrase. Singular and plural come from the
    // unit id, "mile" or "miles", and not from the number.
    expect_distances("de-DE", {
        {"0.5", "kilometers", "0,5 Kilometer"},
        {"12.75", "kilometers", "12,75 Kilometer"},
        {"300", "meters", "300 Meter"},
        {"1", "mile", "1 Meile"},
        {"1", "kilometer", "1 Kilometer"},
        {"2.5", "miles", "2,5 Meilen"},
        {"500", "feet", "500 Fuß"},
        {"200", "yards", "200 Yards"},
        // A full stop needs digits on both sides.
        {".5", "kilometers", ".5 Kilometer"},
        {"5.", "kilometers", "5. Kilometer"},
        // Matches do not overlap.
        {"1.2.3", "meters", "1,2.3 Meter"},
        // A unit without a row: the distance alone, as in the base hook.
        {"0.5", "furlongs", "0,5"},
    });
}

// The comma is set where the pattern of a decimal number matches.
TEST(DeDeDistance, SetsTheCommaWhereThePatternMatches) {
    // One package serves all the rounds below, so the loop spends its time on the hook and not on
    // loading.
    VoicePackage package = load_package("de-DE");
    // The digits on both sides are captured so that the replacement can put them back around the
    // comma.
    const text::Pattern decimal("(%d+)%.(%d+)");
    // Few different bytes make near misses frequent. The point stands twice in the list and is
    // drawn in two of five cases on average, which gives many runs such as "1.9.1" or "..9".
    const std::string_view bytes = "1.9x.";
    // A constant seed repeats the same sequence on each run with the same standard library, so a
    // failing text can be found again.
    std::mt19937 random(20261227);
    // Both bounds of this distribution are inclusive, hence the minus one; without it the index
    // could run past the last byte.
    std::uniform_int_distribution<std::size_t> byte(0, bytes.size() - 1);
    // The shortest text has one byte, so an empty distance is not part of this test.
    std::uniform_int_distribution<int> length(1, 12);
    for (int i = 0; i < 5000; ++i) {
        std::string distance;
        // The length is drawn once, in the loop's first clause, and then counted down.
        for (int n = length(random); n > 0; --n) distance += bytes[byte(random)];
        // With "91.1x" the pattern matches "91.1" and the expected phrase is "91,1x Meter". With
        // "1.9.1" the match ends after the 9, and the second point stays. The unit word is written
        // out here, so the meters row of the package has to say "Meter".
        const std::string expected = text::substitute(distance, decimal, "%1,%2").text + " Meter";
        // The call takes the full row id of the unit. The first mismatch ends the test and prints
        // the drawn text, which is enough to replay it.
        ASSERT_EQ(package.distance_phrase(distance, "nav.variable.UNIT.meters"), expected)
            << distance;
    }
}

// ---------------------------------------------------------------- sentence hook

TEST(DeDeHooks, DistanceTakesTheCaseOfTheWordsAround) {
    // After "Nach" the dative applies: one becomes "einem", or "einer" for "Meile", and Meter or
    // Kilometer get an n when the number is above 1. Zero, 0.9, Fuß and Yards stay. The accusative
    // "einen" needs "Folgen" with a later "für", or a following "folgen." with its full stop, and
    // applies to one Meter or Kilometer only. The value counts, not the spelling, so "1." is one
    // as well. A comma breaks the number off, so "0,5 Kilometer" is left alone. The whole word
    // must fit, hence "Meterweise" and "Meter2" pass unchanged.
    expect_rewrites("de-DE", {
        // Dative
        {"Nach 1 Kilometer links abbiegen.", "Nach einem Kilometer links abbiegen."},
        {"Nach 1 Meter", "Nach einem Meter"},
        {"Nach 1 Meile", "Nach einer Meile"},
        {"Nach 300 Meter", "Nach 300 Metern"},
        {"Nach 12 Kilometer", "Nach 12 Kilometern"},
        {"Nach  1\t Kilometer", "Nach  einem\t Kilometer"},
        {"Nach 1 Kilometer rechts abbiegen. Nach 200 Meter links abbiegen.",
         "Nach einem Kilometer rechts abbiegen. Nach 200 Metern links abbiegen."},
        {"Nach 5 Meilen", "Nach 5 Meilen"},
        {"Nach 1 Fuß", "Nach 1 Fuß"},
        {"Nach 500 Fuß", "Nach 500 Fuß"},
        {"Nach 200 Yards", "Nach 200 Yards"},
        {"Nach 0 Meter", "Nach 0 Meter"},
        {"Nach 1 Kilometern", "Nach 1 Kilometern"},
        // The distance hook's comma ends the number.
        {"Nach 0,5 Kilometer", "Nach 0,5 Kilometer"},
        {"Nach einer halben Meile", "Nach einer halben Meile"},
        {"nach 1 Kilometer", "nach 1 Kilometer"},

        // AccusativeFuer
        {"Folgen Sie der B10 für 1 Kilometer.", "Folgen Sie der B10 für einen Kilometer."},
        {"Folgen Sie der A1 für 1 Kilometer", "Folgen Sie der A1 für einen Kilometer"},
        {"Folgen Sie der Straße für 1 Meter.", "Folgen Sie der Straße für einen Meter."},
        {"Folgen Sie der A1 für 1 Meile.", "Folgen Sie der A1 für 1 Meile."},
        {"Folgen Sie der A1 für 2 Kilometer.", "Folgen Sie der A1 für 2 Kilometer."},
        {"Sie fahren für 1 Kilometer.", "Sie fahren für 1 Kilometer."},

        // AccusativeFolgen
        {"Der B10 1 Kilometer folgen.", "Der B10 einen Kilometer folgen."},
        {"Der Straße  1 Meter folgen.", "Der Straße  einen Meter folgen."},
        {"Der B10 1 Kilometer folgen", "Der B10 1 Kilometer folgen"},
        {"Der B10 1 Meile folgen.", "Der B10 1 Meile folgen."},
        {"Der B10 3 Kilometer folgen.", "Der B10 3 Kilometer folgen."},
        {"Der B10 1 Kilometer Folgen.", "Der B10 1 Kilometer Folgen."},

        // MatchBounds
        // Where the case rules start and end a match: numbers that do not end in a
        // blank, repeated anchors, several distances in one sentence.
        {"Nach 1.5.3 Meter", "Nach 1.5.3 Meter"},
        {"Nach 1. Meter", "Nach einem Meter"},
        {"Nach 2.5 Kilometer", "Nach 2.5 Kilometern"},
        {"Nach 0.9 Kilometer", "Nach 0.9 Kilometer"},
        {"NachNach 1 Meter", "NachNach einem Meter"},
        {"Nach1 Meter", "Nach1 Meter"},
        {"Nach 1 Meter2", "Nach 1 Meter2"},
        {"Nach 1 Meterweise", "Nach 1 Meterweise"},
        {"Nach 1 \n Meter", "Nach einem \n Meter"},
        {"Nach 10 Meter Nach 1 Kilometer", "Nach 10 Metern Nach einem Kilometer"},
        // More distances than the rule edits in place.
        {"Nach 2 Meter, Nach 1 Meile, Nach 5 Meilen, Nach 3 Meter, Nach 1 Meter, Nach 4 Meter.",
         "Nach 2 Metern, Nach einer Meile, Nach 5 Meilen, Nach 3 Metern, Nach einem Meter, "
         "Nach 4 Metern."},
        {"Folgen Sie für 1 Kilometer und für 1 Meter.", "Folgen Sie für 1 Kilometer und für einen Meter."},
        {"Folgen Sie für 1 Kilometer und für immer.", "Folgen Sie für einen Kilometer und für immer."},
        {"Folgen für 1 Kilometer. Folgen für 1 Meter.", "Folgen für 1 Kilometer. Folgen für einen Meter."},
        {"für 1 Kilometer Folgen", "für 1 Kilometer Folgen"},
        {"Folgenfür 1 Kilometer", "Folgenfür einen Kilometer"},
        {"Der B10 1 Kilometer folgen. Dann 1 Meter folgen.",
         "Der B10 einen Kilometer folgen. Dann einen Meter folgen."},
        {"1 Kilometer folgen.", "1 Kilometer folgen."},
        {"Der A1  1 Kilometer  folgen.", "Der A1  einen Kilometer  folgen."},
        {"Der B10 1.5 Kilometer folgen.", "Der B10 1.5 Kilometer folgen."},
        {"Der B 1 1 Kilometer folgen.", "Der B 1 einen Kilometer folgen."},
        {"Nach 1 Kilometer der B10 1 Kilometer folgen.",
         "Nach einem Kilometer der B10 einen Kilometer folgen."},
    });
}

// The case rules as patterns, run with the pattern module on every
// sentence: the hook finds its distances by hand and must rewrite the same.
std::string case_rules_by_pattern(std::string sentence) {
    // These are the two nouns that take the n in the dative and "einem" or "einen" for one.
    // "Meile" is feminine and gets its own branch in the dative rule.
    const auto metric = [](std::string_view word) { return word == "Kilometer" || word == "Meter"; };
    // The number is compared by value, so "1", "1.", "1.0" and "01" all count as one. Text that
    // cannot be read as a number does not equal 1.0 and leaves the match as it is.
    const auto is_one = [](std::string_view number) { return text::parse_number(number) == 1.0; };
    // Shared by the dative and accusative rules: it writes the match to the output with the first
    // capture, the number, replaced by a word.
    const auto numeral = [](std::string& out, const text::MatchView& m, std::string_view word) {
        // The captures are views into the matched text, so the distance between the two pointers
        // is the position of the number. In "Nach 1 Meile" it is 5. This would not hold if a
        // capture were a copy.
        const std::size_t at = static_cast<std::size_t>(m.captures[0].data() - m.text.data());
        // What stands before and after the number is copied unchanged, so unusual blanks survive:
        // "Nach  1" followed by a tab gives "Nach  einem" with the same tab.
        out.append(m.text.substr(0, at)).append(word).append(m.text.substr(at + m.captures[0].size()));
        // The constant true reports a replacement, which lets the callers return this call
        // directly.
        return true;
    };
    // The branches exclude each other: one with "Meile", one with a metric noun, more than one
    // with a metric noun, and everything else.
    const auto dative = [&](std::string& out, const text::MatchView& m) {
        // An empty value fails the comparisons with 1.0 below, so a number that cannot be read
        // ends at the final return.
        const std::optional<double> value = text::parse_number(m.captures[0]);
        // The plural "Meilen" does not match here. "Nach 5 Meilen" has the same form in the
        // dative, and no other branch takes it.
        if (value == 1.0 && m.captures[1] == "Meile") return numeral(out, m, "einer");
        // Meter and Kilometer share "einem" in the dative singular, and the noun itself stays
        // unchanged.
        if (value == 1.0 && metric(m.captures[1])) return numeral(out, m, "einem");
        // The value is tested before it is dereferenced. The limit is strict: 2.5 passes, while
        // 0.9 and 0 do not, and one has been handled above.
        if (value && *value > 1.0 && metric(m.captures[1])) {
            // The pattern ends with the noun, so the n lands directly behind it: "Nach 300 Meter"
            // plus "n". Anything added to the end of the pattern would push the letter to the
            // wrong place.
            out.append(m.text).append("n");
            return true;
        }
        // Nothing has been written to the output at this point, and false leaves the matched text
        // as it was, as for "Nach 500 Fuß".
        return false;
    };
    // Both accusative patterns capture the number first and the noun second, so one function
    // serves the two.
    const auto accusative = [&](std::string& out, const text::MatchView& m) {
        // The order of the operands matters: numeral writes to the output and must come last,
        // after both tests have accepted the match. One mile is refused by the first test and
        // keeps its digit.
        return metric(m.captures[1]) && is_one(m.captures[0]) && numeral(out, m, "einen");
    };
    // The dative goes first. In "Nach 1 Kilometer folgen." the last pattern would match as well
    // and write "einen"; once the digit has become "einem", there is no number left for it to
    // find.
    text::rewrite_in_place(sentence, text::Pattern("Nach%s+(%d+%.?%d*)%s+(%w+)"), dative);
    // The greedy middle part runs to the last "für" that has a number and a word behind it. One
    // match thus covers everything from the first "Folgen", and only the last distance changes:
    // "für 1 Kilometer und für 1 Meter" keeps its first part. If the last "für" is followed by
    // "immer", the match falls back to the one before.
    text::rewrite_in_place(sentence, text::Pattern("Folgen.*für%s+(%d+%.?%d*)%s+(%w+)"),
                           accusative);
    // A blank is required before the number, so a sentence that begins with "1 Kilometer folgen."
    // does not match. The escaped full stop is required too, and "folgen" has to be in lower case.
    text::rewrite_in_place(sentence, text::Pattern("%s+(%d+%.?%d*)%s+(%w+)%s+folgen%."),
                           accusative);
    // The parameter was taken by value and rewritten in place, so the caller keeps its own
    // sentence and can compare the two results.
    return sentence;
}

// The hook and the patterns are two separate ways to the same result, so a difference shows a case
// in which one of them starts or ends a match elsewhere. A change to a case rule has to be made in
// both.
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
    // Seeded with a constant, like the decimal test, so that the sentences repeat from run to run.
    std::mt19937 random(20261227);
    // Up to four clauses are joined without a separator, which lets the end of one clause form a
    // match with the start of the next and lets a "Folgen" reach a "für" several clauses later.
    std::uniform_int_distribution<int> clauses(1, 4);
    // The slots allow far more combinations than can be listed, so this is a sample and not a
    // complete run through them.
    for (int i = 0; i < 20000; ++i) {
        std::string sentence;
        for (int n = clauses(random); n > 0; --n) {
            // The order of the slots is the order of the sentence. An empty choice lets the
            // neighbours touch, as in "Nach1" or "Meterfolgen.", which tests the blanks that the
            // rules insist on.
            for (const std::vector<std::string_view>& slot : slots) {
                // The slots differ in length, so the index range is set up anew for each pick,
                // again with an inclusive upper bound.
                sentence += slot[std::uniform_int_distribution<std::size_t>(0, slot.size() - 1)(random)];
            }
        }
        // None of the parts contains a bar. The street rule of the hook finds nothing to do in
        // these sentences, and the case rules alone can therefore stand for the complete expected
        // result.
        ASSERT_EQ(mods_of("de-DE").apply_language_specific_mods(sentence), case_rules_by_pattern(sentence))
            << sentence;
    }
}

// The head noun decides both article and preposition. "auf der Straße" asks for the dative: "auf
// der" for Allee, Straße, Gasse and Brücke, "auf dem" for Weg, Gang, Pfad, Damm and Wall, and "im"
// for Tunnel. "in die Straße" asks for the accusative: "in die" for Straße and Gasse, "in den" for
// Weg, Gang, Pfad and Tunnel, "auf den" for Damm and Wall, and "auf die" for Allee. The generic
// word "Straße" falls away whenever a head noun is found.
TEST(DeDeHooks, StreetArticleFitsTheHeadNoun) {
    // A compound can hold two head nouns, and the last one wins: "Brückenweg" has Brücke and Weg,
    // so it becomes "auf dem Brückenweg". The noun may also open the name, as in "Allee der
    // Kosmonauten". Names in capitals or with "ue" for "ü" are not recognised and keep the generic
    // phrase. Without bars nothing is rewritten, even when the text reads "auf der Straße
    // Hauptstraße". The two phonetic rows hold the written name once as visible text and once as
    // the placeholder's parameter, and the article is found in both.
    expect_rewrites("de-DE", {
        // AufDerStrasse
        // One name per head noun, for both street phrases.
        {"|auf der Straße Lindenallee|", "auf der Lindenallee"},
        {"|auf der Straße Hauptstraße|", "auf der Hauptstraße"},
        {"|auf der Straße Kirchgasse|", "auf der Kirchgasse"},
        {"|auf der Straße Kennedybrücke|", "auf der Kennedybrücke"},
        {"|auf der Straße Mühlweg|", "auf dem Mühlweg"},
        {"|auf der Straße Kreuzgang|", "auf dem Kreuzgang"},
        {"|auf der Straße Wiesenpfad|", "auf dem Wiesenpfad"},
        {"|auf der Straße Kurfürstendamm|", "auf dem Kurfürstendamm"},
        {"|auf der Straße Stadtwall|", "auf dem Stadtwall"},
        {"|auf der Straße Elbtunnel|", "im Elbtunnel"},

        // InDieStrasse
        {"|in die Straße Hauptstraße|", "in die Hauptstraße"},
        {"|in die Straße Kirchgasse|", "in die Kirchgasse"},
        {"|in die Straße Mühlweg|", "in den Mühlweg"},
        {"|in die Straße Kreuzgang|", "in den Kreuzgang"},
        {"|in die Straße Wiesenpfad|", "in den Wiesenpfad"},
        {"|in die Straße Elbtunnel|", "in den Elbtunnel"},
        {"|in die Straße Kurfürstendamm|", "auf den Kurfürstendamm"},
        {"|in die Straße Stadtwall|", "auf den Stadtwall"},
        {"|in die Straße Lindenallee|", "auf die Lindenallee"},
        {"|in die Straße Am Markt|", "in die Straße Am Markt"},

        // Spelling
        {"|auf der Straße Strasse des 17. Juni|", "auf der Strasse des 17. Juni"},
        {"|in die Straße Hauptstrasse|", "in die Hauptstrasse"},
        {"|in die Straße Gaße am Tor|", "in die Gaße am Tor"},
        {"|auf der Straße Allee der Kosmonauten|", "auf der Allee der Kosmonauten"},
        {"|auf der Straße KÖNIGSALLEE|", "auf der Straße KÖNIGSALLEE"},
        {"|auf der Straße Bruecke|", "auf der Straße Bruecke"},
        // The street phrase is exact, blank included.
        {"|Auf der Straße Mühlweg|", "Auf der Straße Mühlweg"},
        {"|auf der Straße\tMühlweg|", "auf der Straße\tMühlweg"},
        {"|auf der StraßeMühlweg|", "auf der StraßeMühlweg"},

        // HeadNounAtTheEnd
        // A compound takes the gender of its last part.
        {"|auf der Straße Brückenweg|", "auf dem Brückenweg"},
        {"|in die Straße Brückenweg|", "in den Brückenweg"},
        {"|auf der Straße Wallstraße|", "auf der Wallstraße"},
        {"|in die Straße Wallstraße|", "in die Wallstraße"},
        {"|auf der Straße Wegallee|", "auf der Wegallee"},
        {"|in die Straße Dammweg|", "in den Dammweg"},
        {"|auf der Straße Tunnelstraße|", "auf der Tunnelstraße"},
        {"|in die Straße Pfadgasse|", "in die Pfadgasse"},
        {"|auf der Straße Alleetunnel|", "im Alleetunnel"},

        // Sentences
        {"|auf der Straße Hauptstraße| in Richtung Berlin", "auf der Hauptstraße in Richtung Berlin"},
        {"Nach 1 Kilometer |in die Straße Mühlweg| rechts abbiegen",
         "Nach einem Kilometer in den Mühlweg rechts abbiegen"},
        // Each span is rewritten by its own street phrase.
        {"Links abbiegen |in die Straße Mühlweg| und danach |auf der Straße "
         "Lindenallee| bleiben.",
         "Links abbiegen in den Mühlweg und danach auf der Lindenallee bleiben."},
        {"|in die Straße Am Markt| und |in die Straße Elbtunnel|",
         "in die Straße Am Markt und in den Elbtunnel"},
        // A name without a head noun only loses the bars.
        {"Rechts abbiegen |in die Straße Am Markt|.", "Rechts abbiegen in die Straße Am Markt."},
        {"|Hauptstraße|", "Hauptstraße"},
        {"||", ""},
        // A bar without a partner never reaches the TTS engine.
        {"Rechts abbiegen |in die Straße Mühlweg.", "Rechts abbiegen in die Straße Mühlweg."},
        {"|in die Straße Mühlweg| und |auf der", "in den Mühlweg und auf der"},
        // The head noun is found inside the phonetic layouts.
        {"|in die Straße <BEGIN_LANGUAGE:GED><BEGIN_PHONEME:'my:l.ve:k>"
         "Mühlweg<END_PHONEME><END_LANGUAGE>|",
         "in den <BEGIN_LANGUAGE:GED><BEGIN_PHONEME:'my:l.ve:k>"
         "Mühlweg<END_PHONEME><END_LANGUAGE>"},
        {"|auf der Straße <BEGIN_ADDRESS><BEGIN_PHONEME:Elbtunnel>'?Elp.tU.n@l"
         "<END_PHONEME><END_ADDRESS>|",
         "im <BEGIN_ADDRESS><BEGIN_PHONEME:Elbtunnel>'?Elp.tU.n@l"
         "<END_PHONEME><END_ADDRESS>"},
        // The distance and the street span in one sentence.
        {"Nach 1 Kilometer |in die Straße Mühlweg| abbiegen.",
         "Nach einem Kilometer in den Mühlweg abbiegen."},

        // Untouched
        {"Im Kreisverkehr die erste Ausfahrt nehmen.", "Im Kreisverkehr die erste Ausfahrt nehmen."},
        {"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
        {"  In 300  Meter auf der Straße Hauptstraße  ", "  In 300  Meter auf der Straße Hauptstraße  "},
        {"", ""},
    });
}

// The failed search for "für" must neither give up on the sentence nor spoil it: the street span
// behind the long run of letters still has to be rewritten.
TEST(DeDeSentenceHook, LongSentenceWithoutAnchorPasses) {
    // "Folgen" without "für" scans the whole remaining text.
    const std::string sentence = "Folgen " + std::string(100000, 'a') + " |in die Straße Mühlweg|";
    // Just the span at the end differs from the input; the letters before it have to come through
    // in full number.
    const std::string expected = "Folgen " + std::string(100000, 'a') + " in den Mühlweg";
    // No time is measured here. The result alone shows that the hook got past the long stretch.
    EXPECT_EQ(mods_of("de-DE").apply_language_specific_mods(sentence), expected);
}

// A name of megabytes with a match of every rule every few words: each rule
// goes over the sentence once.
TEST(DeDeSentenceHook, VeryLongNameIsRewrittenInOnePass) {
    // Input and expected text grow side by side, piece by piece, so the right answer does not come
    // from the code under test.
    std::string name;
    std::string expected;
    // A piece has 55 bytes in UTF-8, so the name reaches 2.75 million bytes.
    for (int i = 0; i < 50000; ++i) {
        // Each piece sets off three rules: the dative after "Nach", the street span, and the
        // accusative before "folgen.".
        name += "Nach 2 Meter |in die Straße Mühlweg| 1 Meter folgen. ";
        // The same piece after the three rewrites. The pieces do not influence each other, so the
        // expected text is a plain repetition.
        expected += "Nach 2 Metern in den Mühlweg einen Meter folgen. ";
    }
    // The frame adds the fourth rule, whose match runs from "Folgen" at the very start to "für" at
    // the very end and so covers the whole text.
    const std::string sentence = "Folgen Sie " + name + "für 1 Kilometer";
    // A steady clock does not jump when the system time is set, so the measured span cannot be
    // distorted by that.
    const auto start = std::chrono::steady_clock::now();
    // The lookup of the hooks lies inside the measured time together with the rewrite.
    const std::string rewritten = mods_of("de-DE").apply_language_specific_mods(sentence);
    // The limit is there to catch a rule that begins again at the front after each match. With
    // 50,000 matches in 2.75 million bytes, that would mean up to some 137 billion byte steps, far
    // more than two seconds allow. A failure here does not stop the test, so the text is still
    // compared.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The outer distance takes the accusative because "Folgen" opens the sentence, although there
    // are 50,000 other distances in between.
    EXPECT_EQ(rewritten, "Folgen Sie " + expected + "für einen Kilometer");
}

// ---------------------------------------------------------------- sentences

// Whole events: the exact sentence out, with the hooks acting on the filled
// frames (distance case, street articles).
TEST(DeDeSentences, AreSpokenExactly) {
    // The first event shows the whole path: distance text "300" and METERS give "300 Meter", the
    // frame adds "Nach" and the barred "in die Straße Brückenweg", and the sentence hook ends with
    // "Nach 300 Metern" and "in den Brückenweg". The number comes from dist_to_unit_string, so a
    // dist_to of 3000 with "1" is still spoken as "einen Kilometer". Half a mile has a phrase
    // without digits, which the case rules pass over. Following the road for 12 kilometers is
    // spoken without a distance, while 4.5 kilometers are named.
    expect_events("de-DE", {
        // Junctions
        // "in die Straße" takes the article of the compound's last part.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "next_street": [{"text": "Brückenweg", "language_code": "de"}], "dist_to": 300,
             "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
         "Nach 300 Metern rechts abbiegen in den Brückenweg."},
        // Allee now
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "next_street": [{"text": "Lindenallee", "language_code": "de"}], "dist_to": 20,
             "dist_unit": "METERS", "dist_to_unit_string": "20"}})",
         "Jetzt links abbiegen auf die Lindenallee."},
        // Compound ending in strasse
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT",
             "lane_information": [1, 1, 0, 0], "next_street": [{"text": "Wallstraße", "language_code": "de"}],
             "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Nach 200 Metern die beiden linken Fahrstreifen benutzen und links halten in "
         "die Wallstraße."},
        // A name without a head noun keeps the generic street phrase.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "natural_guidance": {"traffic_light": {"count": 1, "dist_to_first_element": 60, "importance": 10}},
             "next_street": [{"text": "Am Markt", "language_code": "de"}], "dist_to": 150,
             "dist_unit": "METERS", "dist_to_unit_string": "150"}})",
         "An der nächsten Ampel rechts abbiegen in die Straße Am Markt."},
        // Towards signpost
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT",
             "signpost_direction": [{"text": "Ulm", "language_code": "de"}], "dist_to": 200,
             "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Nach 200 Metern links halten in Richtung Ulm."},

        // Distances
        // Dative of one kilometer
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "next_route": [{"text": "B10", "language_code": "de"}], "dist_to": 1000, "dist_unit": "KILOMETER",
             "dist_to_unit_string": "1"}})",
         "Nach einem Kilometer links abbiegen auf die B10."},
        // Dative of one mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1"}})",
         "Nach einer Meile links abbiegen."},
        // A mile phrase is written in the dative already.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Nach einer halben Meile links abbiegen."},
        // A fractional distance keeps its unit word as it is.
        {R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "dist_to": 4500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "4.5"}})",
         "Dem Straßenverlauf 4,5 Kilometer folgen."},
        // The follow frame puts the distance before "folgen.", where one
        // kilometre takes the accusative.
        {R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "dist_to": 3000, "dist_unit": "KILOMETER", "dist_to_unit_string": "1"}})",
         "Dem Straßenverlauf einen Kilometer folgen."},
        // Follow the road
        {R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "dist_to": 12000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "12"}})",
         "Dem Straßenverlauf folgen."},

        // Roundabouts, arrivals, highways, U-turns and ferries
        // Enter roundabout
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_ROUNDABOUT",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 15,
             "dist_unit": "METERS", "dist_to_unit_string": "15"}})",
         "In den Kreisverkehr fahren."},
        // Roundabout exit
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ROUNDABOUT",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "extra_integer": 2,
             "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
         "Im Kreisverkehr die zweite Ausfahrt nehmen."},
        // Roundabout exit onto damm
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ROUNDABOUT",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "extra_integer": 3,
             "next_street": [{"text": "Kurfürstendamm", "language_code": "de"}], "dist_to": 300,
             "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
         "Nach 300 Metern im Kreisverkehr die dritte Ausfahrt nehmen auf den "
         "Kurfürstendamm."},
        // Exit from roundabout
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "EXIT_ROUNDABOUT",
             "street_road_class": "STREET", "next_street_road_class": "STREET",
             "next_street": [{"text": "Mühlweg", "language_code": "de"}], "dist_to": 10, "dist_unit": "METERS",
             "dist_to_unit_string": "10"}})",
         "Jetzt den Kreisverkehr verlassen in den Mühlweg."},
        // Arrived
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 10,
             "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
         "Sie haben Ihr Ziel erreicht."},
        // Arrived with side
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "side_of_destination": "LEFT",
             "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
         "Ihr Ziel liegt auf der linken Seite."},
        // Arrival ahead
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "side_of_destination": "RIGHT",
             "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Nach 200 Metern liegt Ihr Ziel auf der rechten Seite."},
        // Highway exit
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY",
             "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT",
             "exit_name": [{"text": "Frankfurt-Süd", "language_code": "de"}], "route": [{"text": "A3",
             "language_code": "de"}], "next_route": [{"text": "B43", "language_code": "de"}],
             "signpost_direction": [{"text": "Darmstadt", "language_code": "de"}], "dist_to": 800,
             "dist_unit": "METERS", "dist_to_unit_string": "800"}})",
         "Nach 800 Metern rechts halten und die Ausfahrt Frankfurt-Süd nehmen in "
         "Richtung B43, Darmstadt."},
        // Stay on the highway
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "CONTINUE_HIGHWAY",
             "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "turn": "KEEP_LEFT",
             "route": [{"text": "A5", "language_code": "de"}], "next_route": [{"text": "A5",
             "language_code": "de"}], "signpost_direction": [{"text": "Basel", "language_code": "de"}],
             "dist_to": 1000, "dist_unit": "KILOMETER", "dist_to_unit_string": "1"}})",
         "Nach einem Kilometer links halten, um weiter auf der A5 in Richtung Basel "
         "zu fahren."},
        // Join the highway
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY",
             "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT",
             "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400"}})",
         "Nach 400 Metern auf die Autobahn auffahren."},
        // Turn to join a route
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY",
             "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "QUITE_RIGHT",
             "next_route": [{"text": "A7", "language_code": "de"}], "signpost_direction": [{"text": "Hamburg",
             "language_code": "de"}], "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400"}})",
         "Nach 400 Metern rechts abbiegen, um auf die A7 in Richtung Hamburg "
         "aufzufahren."},
        // U turn ahead
        {R"({"trigger": "REMINDER", "maneuver_count": 1, "maneuver_1": {"id": "UTURN",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 500,
             "dist_unit": "METERS", "dist_to_unit_string": "500"}})",
         "Nach 500 Metern wenden."},
        // U turn now
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "UTURN",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 10,
             "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
         "Jetzt wenden."},
        // U turn at stop sign
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "UTURN",
             "street_road_class": "STREET", "next_street_road_class": "STREET",
             "natural_guidance": {"stop_sign": {"count": 1, "dist_to_first_element": 60, "importance": 10}},
             "dist_to": 100, "dist_unit": "METERS", "dist_to_unit_string": "100"}})",
         "Am nächsten Stoppschild wenden."},
        // Ferry
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "FERRY",
             "street_road_class": "STREET", "next_street_road_class": "STREET",
             "signpost_direction": [{"text": "Puttgarden", "language_code": "de"}], "dist_to": 400,
             "dist_unit": "METERS", "dist_to_unit_string": "400"}})",
         "Nach 400 Metern die Fähre nehmen in Richtung Puttgarden."},

        // Pairs
        // Each street span gets its own article.
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "next_street": [{"text": "Kirchgasse", "language_code": "de"}], "dist_to": 200,
             "dist_unit": "METERS", "dist_to_unit_string": "200"}, "maneuver_2": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT",
             "next_street": [{"text": "Elbtunnel", "language_code": "de"}], "dist_to": 40,
             "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
         "Nach 200 Metern links abbiegen in die Kirchgasse. Danach sofort rechts "
         "abbiegen in den Elbtunnel."},
        // Second turn farther
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"},
             "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
             "turn": "QUITE_RIGHT", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400"}})",
         "Nach 200 Metern links abbiegen. Danach rechts abbiegen."},
        // Turn then arrive
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
             "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}, "maneuver_2": {"id": "END",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 50,
             "dist_unit": "METERS", "dist_to_unit_string": "50"}})",
         "Nach 200 Metern links abbiegen. Danach erreichen Sie Ihr Ziel."},
        // Roundabout then arrive
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "extra_integer": 2,
             "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "END",
             "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 80,
             "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
         "Im Kreisverkehr die zweite Ausfahrt nehmen. Danach erreichen Sie Ihr Ziel."},
        // The infinitive clause is closed by its comma before the second maneuver.
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ENTER_HIGHWAY",
             "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "QUITE_RIGHT",
             "next_route": [{"text": "A7", "language_code": "de"}], "dist_to": 400, "dist_unit": "METERS",
             "dist_to_unit_string": "400"}, "maneuver_2": {"id": "CONTINUE_HIGHWAY",
             "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY", "turn": "KEEP_LEFT",
             "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500"}})",
         "Nach 400 Metern rechts abbiegen, um auf die A7 aufzufahren. Danach sofort "
         "links halten."},

        // Phonetic names
        // The written name beside the phonetic form still gives the span its article.
        // Ssml
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "ssml"},
             "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
             "turn": "LIGHT_RIGHT", "next_street": [{"text": "Mühlweg", "language_code": "de"}],
             "next_street_phoneme_nt_sampa": "\"my:l.ve:k", "next_street_phoneme_nt_sampa_lang": "de",
             "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250"}})",
         "Nach 250 Metern leicht rechts abbiegen in den <lang xml:lang=\"GED\">"
         "<phoneme alphabet=\"nts\" ph=\"&quot;my:l.ve:k\" "
         "orthmode=\"ignorepunct\">Mühlweg</phoneme></lang>."},
        // Tts01
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
             "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
             "turn": "LIGHT_RIGHT", "next_street": [{"text": "Mühlweg", "language_code": "de"}],
             "next_street_phoneme_nt_sampa": "\"my:l.ve:k", "next_street_phoneme_nt_sampa_lang": "de",
             "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250"}})",
         "Nach 250 Metern leicht rechts abbiegen in den \x1b\\tn=address\\\x1b"
         "\\toi=nts:\"Mühlweg\"\\\"my:l.ve:k\x1b\\toi=orth\\\x1b\\tn=normal\\."},
    });
}

// Notices, each on a package just loaded.
TEST(DeDeNotices, AreSpokenInGerman) {
    // These events carry no maneuver, and their texts contain neither a distance nor a bar, so the
    // sentence hook leaves them unchanged. The empty expectation for TRAFFIC_WARNER is a result in
    // its own right: the trigger is accepted and nothing is spoken. The camera warning consists of
    // one sentence here, because no speed flag is set.
    expect_events("de-DE", {
        {R"({"trigger": "GPS_SIGNAL_LOST"})", "GPS-Signal verloren."},
        {R"({"trigger": "GPS_SIGNAL_RESTORED"})", "GPS-Signal wiederhergestellt."},
        {R"({"trigger": "ROUTE_RECALCULATION"})", "Neue Route berechnet."},
        {R"({"trigger": "SAFETY_CAMERA_WARNER"})", "Achtung, Radarkontrolle voraus."},
        {R"({"trigger": "TRAFFIC_WARNER"})", ""},
    });
}

// The speed warner's beep, then the camera warning once the car is above the
// limit: the second event only adds the speed to the same input record.
TEST(DeDeNotices, WarnAboveTheSpeedLimit) {
    // The extra argument keeps the record between the two events, so their order is part of the
    // test. The first one supplies the audio folder, and its output is the path of the sound file
    // inside an audio command with no spoken words. The second sets above_speed_limit, which adds
    // the request to check the speed to the camera warning.
    expect_events("de-DE", {
        {R"({"trigger": "SPEED_WARNER", "audio_files_path_absolute": "/data/audio"})",
         "\x1b\\audio=\"/data/audio/speeding_beep22K.wav\"\\"},
        {R"({"trigger": "SAFETY_CAMERA_WARNER", "above_speed_limit": true})",
         "Achtung, Radarkontrolle voraus. Bitte prüfen Sie Ihre Geschwindigkeit."}},
        Record::kept);
}

// The manifest; EveryPackage.LoadsItsManifest checks that the package loads it,
// with the id and the description made of it.
TEST(DeDeTables, HoldTheFixedRowsExactly) {
    // Just the skin rows are held byte for byte. The wording of the German clauses and phrases is
    // covered by the sentences above, and the test at the end compares their row ids.
    expect_fixed_texts("de-DE", {
        {"skin", "language", "German"},
        {"skin", "language_id", "29"},
        {"skin", "language_loc", "Deutsch"},
        {"skin", "LocalizedType", "Sprachsynthese"},
        {"skin", "language_code", "de-DE"},
        {"skin", "ngLangCode", "ger"},
        {"skin", "marc_code", "GER"},
    });
}

// Collects the row ids of one table and checks on the way that each value is a string.
std::set<std::string> keys_of(const std::string& language_code, const char* table) {
    // The table is kept in a local variable because items() refers to the object it is called on.
    // Calling it on the returned temporary inside the loop header could leave the loop with a
    // destroyed object.
    const nlohmann::json rows = source_table(language_code, table);
    // A sorted set makes the later comparison independent of the order in which the rows are
    // written.
    std::set<std::string> keys;
    for (const auto& [key, value] : rows.items()) {
        // This has to be an EXPECT: the ASSERT macros return without a value and cannot be used in
        // a function that returns a set. The message names language, table and row, since the
        // caller compares four tables.
        EXPECT_TRUE(value.is_string()) << language_code << " " << table << " " << key;
        // The id is stored even when its value was reported as wrong, so one faulty row does not
        // turn up a second time as a missing id.
        keys.insert(key);
    }
    return keys;
}

// Equality works in both directions: a row absent from de-DE fails as much as one that en-GB does
// not have. A new id therefore has to be added to both languages together.
TEST(DeDeTables, HoldTheCommonPhraseAndClauseIds) {
    // The variables table holds the words and phrases that fill the placeholders, such as units,
    // moves and sides. The texts may differ; the ids may not.
    EXPECT_EQ(keys_of("de-DE", "variables"), keys_of("en-GB", "variables"));
    // The clauses are compared separately, so a failure shows at once which of the two tables has
    // drifted apart.
    EXPECT_EQ(keys_of("de-DE", "clauses"), keys_of("en-GB", "clauses"));
}

}  // namespace
}  // namespace routespeak
