// Distance phrases: mile phrases, the distance hook and what it is given.
#include <gtest/gtest.h>

#include <vector>

#include "prompt/language_tables.hpp"
#include "prompt/realization.hpp"

namespace routespeak {
namespace {

using prompt_testing::ShippedLanguage;

// Checks how a distance value and a unit id become words. _get_distance first looks for a ready
// mile phrase in the variables and otherwise hands both texts to the distance hook of the
// language. The table cases use the base hook and compare the wording; the later tests swap in a
// hook that logs its arguments, to show when it is called and with what. That log is shared by the
// whole file, so a test must clear it before it counts calls.
struct DistanceCase {
    const char* value;
    const char* unit;
    const char* expected;
};

class Distance : public ::testing::TestWithParam<DistanceCase> {
protected:
    // Built anew for each case from the shipped en-GB files, so a changed row there can fail these
    // cases.
    ShippedLanguage english;
};

TEST_P(Distance, MilePhraseOrBaseHook) {
    PromptTable table;
    table.current.distance_value = GetParam().value;
    table.current.distance_unit_phrase_id = GetParam().unit;
    EXPECT_EQ(_get_distance(table, english.tables().variables, kBaseMods), GetParam().expected);
}

// Mile phrases are chosen by number, so "0.50" reads as 0.5 and gives "half a mile". The hook
// keeps the text instead: "1.50" kilometres stays "1.50". The unit id matters too, as 1.5 has a
// phrase with either mile or miles, but 0.5 only with miles. At 10.5 there is no phrase any more.
INSTANTIATE_TEST_SUITE_P(
    EnGb, Distance,
    ::testing::Values(
        DistanceCase{"0.25", "nav.variable.UNIT.miles", "a quarter of a mile"},
        DistanceCase{"0.5", "nav.variable.UNIT.miles", "half a mile"},
        DistanceCase{"0.50", "nav.variable.UNIT.miles", "half a mile"},
        DistanceCase{"0.75", "nav.variable.UNIT.miles", "three quarters of a mile"},
        DistanceCase{"1.5", "nav.variable.UNIT.mile", "one and a half miles"},
        DistanceCase{"1.5", "nav.variable.UNIT.miles", "one and a half miles"},
        DistanceCase{"9.5", "nav.variable.UNIT.miles", "nine and a half miles"},
        DistanceCase{"10.5", "nav.variable.UNIT.miles", "10.5 miles"},
        DistanceCase{"0.5", "nav.variable.UNIT.mile", "0.5 mile"},
        DistanceCase{"2", "nav.variable.UNIT.miles", "2 miles"},
        DistanceCase{"0.3", "nav.variable.UNIT.miles", "0.3 miles"},
        DistanceCase{"0.33", "nav.variable.UNIT.miles", "0.33 miles"},
        DistanceCase{"1.25", "nav.variable.UNIT.miles", "1.25 miles"},
        DistanceCase{"0.5", "nav.variable.UNIT.kilometers", "0.5 kilometres"},
        DistanceCase{"1.5", "nav.variable.UNIT.yards", "1.5 yards"},
        DistanceCase{"0.8", "nav.variable.UNIT.kilometers", "0.8 kilometres"},
        DistanceCase{"1.50", "nav.variable.UNIT.kilometers", "1.50 kilometres"},
        DistanceCase{"12", "nav.variable.UNIT.meters", "12 metres"},
        // Not a number: no mile phrase, the hook gets the text as it is.
        DistanceCase{"half", "nav.variable.UNIT.miles", "half miles"},
        DistanceCase{"", "nav.variable.UNIT.miles", " miles"},
        // A unit without a row: the distance text alone.
        DistanceCase{"5", "nav.variable.UNIT.parsecs", "5"},
        DistanceCase{"0.5", "nav.variable.UNIT.Miles", "0.5"}));

// A hook that records what it is given.
std::vector<std::pair<std::string, std::string>> hook_calls;

// Stores copies, because the views need not outlive the call, and returns a marker that no shipped
// wording contains in these tests.
std::string recording_hook(std::string_view distance, std::string_view unit, const Variables&) {
    hook_calls.emplace_back(distance, unit);
    return "<hook>";
}

constexpr Mods kRecordingMods{&recording_hook, &base_apply_language_specific_mods};

TEST(DistanceHook, GetsTheHostsTextOnlyWhenNoMilePhraseApplies) {
    ShippedLanguage english;
    // Refers to the table inside english, so the row changed below through english.variables() is
    // seen here as well.
    const Variables& variables = english.tables().variables;
    PromptTable table;
    hook_calls.clear();

    // With neither value nor unit set the result is empty and the hook is not asked.
    EXPECT_EQ(_get_distance(table, variables, kRecordingMods), "");
    table.current.distance_unit_phrase_id = "nav.variable.UNIT.miles";
    table.current.distance_value = "0.250";
    EXPECT_EQ(_get_distance(table, variables, kRecordingMods), "a quarter of a mile");
    EXPECT_TRUE(hook_calls.empty());

    table.current.distance_value = "1.50";
    // The value "1.50" leads to this row. Its presence decides, not its text, so an empty phrase
    // still keeps the hook out.
    english.variables().set_text("nav.variable.DISTANCE.1andhalfmiles", "");
    EXPECT_EQ(_get_distance(table, variables, kRecordingMods), "");
    EXPECT_TRUE(hook_calls.empty()) << "an empty mile phrase is still a phrase";

    // With no rows at all, the same value and unit now reach the hook.
    Variables without_mile_phrases;
    EXPECT_EQ(_get_distance(table, without_mile_phrases, kRecordingMods), "<hook>");
    // Must be an ASSERT: the next lines index the log and would read past its end if it were
    // empty.
    ASSERT_EQ(hook_calls.size(), 1u);
    EXPECT_EQ(hook_calls[0].first, "1.50");
    // The hook receives the unit's id, not its word, and has to look the word up itself.
    EXPECT_EQ(hook_calls[0].second, "nav.variable.UNIT.miles");
}

TEST(DistanceHook, OnePhrasePerPlaceholderAndNoneInsideAClause) {
    ShippedLanguage english;
    english.clauses().set("nav.clause.TURN_KEEP.move", "{MOVE} in {DISTANCE}");
    english.set_template("nav.t", "In {DISTANCE}, {TURN_KEEP}; {DISTANCE}.");
    PromptTable table;
    table.prompt_id = "nav.t";
    table.current.distance_value = "300";
    table.current.distance_unit_phrase_id = "nav.variable.UNIT.meters";
    table.current.turn_information =
        TurnInformation{"nav.variable.MOVE.turnleft", "nav.clause.TURN_KEEP.move", std::nullopt};
    hook_calls.clear();
    // tables() gives read-only access, so the hook is swapped in a copy, taken after the clause
    // was replaced so that it includes the new one.
    LanguageTables tables = english.tables();
    tables.mods = &kRecordingMods;
    const Substitutes s{tables.variables, tables.clauses, "ssml", tables.clauses_file};
    EXPECT_EQ(_substitute_placeholders(english.templates().find("nav.t")[0], table, s,
                                       tables.mods),
              "In <hook>, turn left in ; <hook>.");
    // Two calls for the two placeholders of the template: the phrase is not reused, and the one
    // inside the clause became empty without a call.
    EXPECT_EQ(hook_calls.size(), 2u);
}

TEST(DistanceHook, UnitWithoutRowInASentence) {
    ShippedLanguage english;
    english.set_template("nav.t", "In {DISTANCE}, turn left.");
    PromptTable table;
    table.prompt_id = "nav.t";
    table.current.distance_value = "40";
    table.current.distance_unit_phrase_id = "nav.variable.UNIT.furlongs";
    EXPECT_EQ(realize(&table, english, "ssml"), "In 40, turn left.");
}

}  // namespace
}  // namespace routespeak
