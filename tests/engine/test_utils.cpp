// The shared record and text helpers, at their edges.
#include <gtest/gtest.h>

#include "content/utils.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// Pins the edge cases of the helpers that rewrite names and handle JSON records. Patterns and
// replacements both treat "%" as special, so literal text has to go through the escape function
// for its side before use. Splitting a phrase loses nothing: joining the parts again must give the
// same bytes.
TEST(Replace, WholeWordWithOptionalFullStop) {
    const text::Pattern saint = whole_word_pattern("[Ss][Tt]");
    EXPECT_EQ(replace("St", saint, "Saint"), "Saint");
    EXPECT_EQ(replace("St.", saint, "Saint"), "Saint");
    EXPECT_EQ(replace("st", saint, "Saint"), "Saint");
    EXPECT_EQ(replace("Street", saint, "Saint"), "Street");
    // The pattern takes in one full stop at most. The second one is left over, so this is no
    // whole-word match and the text stays.
    EXPECT_EQ(replace("St..", saint, "Saint"), "St..");
    EXPECT_EQ(replace("ASt", saint, "Saint"), "ASt");
}

TEST(Replace, CapturesAndPercent) {
    // "%-" is a literal hyphen, "%1" puts in the first capture, and "%%" in a replacement gives
    // one percent sign. The match must reach the end of the text, so "I-95x" is left alone.
    EXPECT_EQ(replace("I-95", "I%-(%d+)", "Interstate %1"), "Interstate 95");
    EXPECT_EQ(replace("I-95", "I%-(%d+)", "100%% %1"), "100% 95");
    EXPECT_EQ(replace("I-95x", "I%-(%d+)", "Interstate %1"), "I-95x");
}

TEST(SplitPhrase, WordsAndSeparatorRuns) {
    const auto parts = split_phrase("N. Main St./Oak Ave");
    // The loop below indexes five expected rows by the number of parts, so a wrong count must stop
    // the test first.
    ASSERT_EQ(parts.size(), 5u);
    // Each word carries the whole separator run that follows it, so "./" stays one separator.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"N", ". "}, {"Main", " "}, {"St", "./"}, {"Oak", " "}, {"Ave", ""}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].word, expected[i].first);
        EXPECT_EQ(parts[i].separator, expected[i].second);
    }
    EXPECT_EQ(reconstruct_phrase(parts), "N. Main St./Oak Ave");
}

TEST(SplitPhrase, Edges) {
    EXPECT_TRUE(split_phrase("").empty());
    // A leading separator belongs to an empty first word; without that word the phrase could not
    // be rebuilt.
    const auto slash = split_phrase("/Main");
    ASSERT_EQ(slash.size(), 2u);
    EXPECT_EQ(slash[0].word, "");
    EXPECT_EQ(slash[0].separator, "/");
    EXPECT_EQ(slash[1].word, "Main");
    EXPECT_EQ(slash[1].separator, "");
    // Multi-byte letters are never separators.
    const auto umlaut = split_phrase("Müllerstraße 5");
    ASSERT_EQ(umlaut.size(), 2u);
    EXPECT_EQ(umlaut[0].word, "Müllerstraße");
    for (const char* phrase : {" , ./", "a", "a.b", "..a..", "Ünter/ den  Linden."}) {
        EXPECT_EQ(reconstruct_phrase(split_phrase(phrase)), phrase);
    }
}

TEST(Escape, PatternStringMatchesLiterally) {
    EXPECT_EQ(escape_pattern_string("100%"), "100%%");
    EXPECT_EQ(escape_pattern_string("a(b).c+d-e*f?g[h^i$"), "a%(b%)%.c%+d%-e%*f%?g%[h%^i%$");
    const std::string literal = "1+1=(2)?*[x]^$.%";
    const text::Pattern pattern(escape_pattern_string(literal));
    auto match = text::find("say " + literal + " now", pattern);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start, 4u);
    // Here "X" stands where the literal has ".". An unescaped dot would match it.
    EXPECT_FALSE(text::find("1+1=(2)?*[x]^$X%", pattern));
}

TEST(Escape, ReplacementString) {
    EXPECT_EQ(escape_replacement_string("50% off"), "50%% off");
    const text::Pattern pattern("X");
    // Escaping turns "%1%%" into "%%1%%%%", which the substitution reads back as the original
    // text. Unescaped, "%1" would be taken as a capture.
    EXPECT_EQ(text::substitute("aXb", pattern, escape_replacement_string("%1%%")).text, "a%1%%b");
}

TEST(Contains, CaseFolding) {
    const std::vector<std::string> table = {"N", "S"};
    EXPECT_TRUE(contains(table, "n", false));
    EXPECT_FALSE(contains(table, "n", true));
    EXPECT_TRUE(contains(table, "S", true));
    EXPECT_FALSE(contains({}, "n", false));
}

TEST(ParametrizedReplacement, FillsEveryParam) {
    TextTable formats;
    formats.set("platform_var.PAUSE", "\x1b\\pause=<PARAM>\\");
    formats.set("platform_var.LANGUAGE", "<PARAM>|<PARAM>");
    EXPECT_EQ(_get_parametrized_replacement("<PAUSE:30>", "PAUSE", formats), "\x1b\\pause=30\\");
    // Both "<PARAM>" marks are filled, and the "%1" inside the parameter is kept as text.
    EXPECT_EQ(_get_parametrized_replacement("<LANGUAGE:G%1D>", "LANGUAGE", formats), "G%1D|G%1D");
}

TEST(ParametrizedReplacement, KeyIsRemovedInOnePass) {
    TextTable formats;
    formats.set("platform_var.PAUSE", "[<PARAM>]");
    // Every "PAUSE:" goes, but what closes up around a removed one stays.
    EXPECT_EQ(_get_parametrized_replacement("<PAUSE:PAUSE:3>", "PAUSE", formats), "[3]");
    // Taking "PAUSE:" out of "PAPAUSE:USE:3" joins "PA" and "USE:3" into a new "PAUSE:3", which is
    // not removed again.
    EXPECT_EQ(_get_parametrized_replacement("<PAUSE:PAPAUSE:USE:3>", "PAUSE", formats), "[PAUSE:3]");
    // Without a colon there is no "PAUSE:" to remove, so the name itself becomes the parameter.
    EXPECT_EQ(_get_parametrized_replacement("<PAUSE>", "PAUSE", formats), "[PAUSE]");
}

TEST(RecordHelpers, Edges) {
    const json record = json::parse(R"({"a":1,"b":{"c":[1,2]}})");
    // A null record is skipped. Two records that share a key give no result, instead of one value
    // winning over the other.
    const auto merged = merge_tables({&record, nullptr});
    ASSERT_TRUE(merged);
    EXPECT_EQ(*merged, record);
    const json other = json::parse(R"({"a":2})");
    EXPECT_FALSE(merge_tables({&record, &other}));
    EXPECT_FALSE(copy_table(json("text")));
    auto copy = copy_table(record);
    ASSERT_TRUE(copy);
    (*copy)["b"]["c"].push_back(3);
    // The copy is deep: a push into its nested list leaves the source list at two items.
    EXPECT_EQ(record["b"]["c"].size(), 2u);
    EXPECT_TRUE(inside(json("x"), json::parse(R"(["y","x"])")));
    EXPECT_FALSE(inside(json("z"), json::parse(R"(["y","x"])")));
    EXPECT_EQ(length(record), 2u);
    EXPECT_TRUE(empty(json::object()));
    json list = json::array();
    extend(list, {1, 2});
    EXPECT_EQ(list, json::parse("[1,2]"));
    auto names = keys(record);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace routespeak
