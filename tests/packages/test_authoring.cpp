// Each language's templates table is what its sentence source expands to,
// for exactly the prompt ids the engine can compose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "authoring/templates.hpp"
#include "config/rules.hpp"
#include "content/reachable.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A missing or broken file does not give an empty value here: parsing a stream that failed to open
// throws, and the exception fails the test that asked for the file.
json read(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// The ids are worked out once from the shipped rules and kept for the whole run, since each
// language's test needs the same list.
const std::vector<std::string>& reachable() {
    static const std::vector<std::string> ids =
        reachable_prompt_ids(RulesTable::from_json(read(testing::source_dir() / "data/config/rules.json")));
    return ids;
}

// A language counts as authored when its folder holds sentences.json. A folder without that file
// is left out here, so its templates are not compared with any source.
std::vector<std::string> authored_languages() {
    std::vector<std::string> codes;
    for (const auto& entry : fs::directory_iterator(testing::source_dir() / "data/translations")) {
        if (fs::exists(entry.path() / "sentences.json")) {
            codes.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no set order, so sorting keeps the order of the tests the same on
    // each machine.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The parameter is the name of a folder under data/translations, such as en-GB.
class Authoring : public ::testing::TestWithParam<std::string> {};

// Expands one language's sentences.json over the reachable ids and holds the result against the
// shipped templates.json. A change to the rules can therefore fail this test with no change to the
// language's files, because the set of ids has moved.
TEST_P(Authoring, TemplatesAreTheExpandedSource) {
    const fs::path folder = testing::source_dir() / "data/translations" / GetParam();
    const auto expansion = authoring::expand_templates(read(folder / "sentences.json"), reachable());
    // Gaps and leftovers are reported one by one before the tables are compared, so a failure
    // names the source part to mend and not just two unequal tables.
    for (const auto& missing : expansion.missing) ADD_FAILURE() << "no source for " << missing;
    for (const auto& unused : expansion.unused) ADD_FAILURE() << "unused source " << unused;
    const json shipped = read(folder / "templates.json");
    // Both sides are JSON objects, so the order of the keys in the shipped file does not matter,
    // but each id and each character of its text does.
    EXPECT_EQ(shipped, json(expansion.templates))
        << "regenerate with: routespeak templates --package " << GetParam() << " --write";
}

INSTANTIATE_TEST_SUITE_P(Languages, Authoring, ::testing::ValuesIn(authored_languages()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so en-GB
                             // becomes en_GB.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
// With no sentences.json in the tree the list of parameters is empty, which GoogleTest would
// otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Authoring);

// A composed id reads nav, time, three fields of the first part, three fields of the second, with
// "-" for a field that is not set. The time frame takes the first part as {ACTION}, and the pair
// frame joins the two parts. An entry in "first_at" is keyed by time and first part together, and
// one in "rows" gives the sentence for a whole id.
TEST(AuthoringExpansion, ComposesFirstSecondAndRows) {
    const json source = json::parse(R"({
        "notices": {"nav.gpslost": "GPS signal lost."},
        "time": {"-": "{ACTION}", "afterdistance": "in {DISTANCE}, {ACTION}"},
        "first": {"turnkeep.-.-": "{TURN_KEEP}", "exitroundabout.-.-": "{TAKE_NTH_EXIT} at the roundabout"},
        "first_at": {"-.arrive.-.goal": "you have reached your {GOAL}"},
        "second": {"arrive.-.goal": "you will reach your {NEXT_GOAL}"},
        "pair": "{FIRST} and then {SECOND}.",
        "rows": {"nav.-.enterroundabout.-.-.-.-.-": "Enter the roundabout."},
        "first_unused": 1
    })");
    // The last three ids each lack a source: takeferry has no first part, join.-.highway has no
    // second part, and nav.speedcamera has no notice.
    const auto e = authoring::expand_templates(
        source, {"nav.gpslost", "nav.afterdistance.turnkeep.-.-.-.-.-", "nav.-.arrive.-.goal.-.-.-",
                 "nav.-.exitroundabout.-.-.arrive.-.goal", "nav.-.enterroundabout.-.-.-.-.-",
                 "nav.-.takeferry.-.-.-.-.-", "nav.-.turnkeep.-.-.join.-.highway", "nav.speedcamera"});
    EXPECT_EQ(e.templates.at("nav.gpslost"), "GPS signal lost.");
    // "in {DISTANCE}, {ACTION}" takes "{TURN_KEEP}" as its action; the expansion then adds the
    // capital and the full stop, neither of which is in the source.
    EXPECT_EQ(e.templates.at("nav.afterdistance.turnkeep.-.-.-.-.-"), "In {DISTANCE}, {TURN_KEEP}.");
    EXPECT_EQ(e.templates.at("nav.-.arrive.-.goal.-.-.-"), "You have reached your {GOAL}.");
    EXPECT_EQ(e.templates.at("nav.-.exitroundabout.-.-.arrive.-.goal"),
              "{TAKE_NTH_EXIT} at the roundabout and then you will reach your {NEXT_GOAL}.");
    EXPECT_EQ(e.templates.at("nav.-.enterroundabout.-.-.-.-.-"), "Enter the roundabout.");
    // A gap is named by the part that is lacking, not by the id that needed it, and the list is in
    // sorted order, not in the order of the ids above. A notice has no parts, so its whole id
    // stands there.
    EXPECT_EQ(e.missing, (std::vector<std::string>{"first:takeferry.-.-", "nav.speedcamera", "second:join.-.highway"}));
    // The source key "first_unused" matches no section, and it is neither an error nor listed as
    // unused.
    EXPECT_TRUE(e.unused.empty());
}

// A second part can depend on the first action: a roundabout after a
// roundabout is the next one.
TEST(AuthoringExpansion, SecondAfterAFirstActionTakesThePlaceOfSecond) {
    // Three second parts compete for the same key, exitroundabout.-.-. The search goes from the
    // full first part to the first action alone and then to the plain "second" section.
    const json source = json::parse(R"({
        "time": {"-": "{ACTION}"},
        "first": {"exitroundabout.-.-": "{TAKE_NTH_EXIT} at the roundabout", "turnkeep.-.-": "{TURN_KEEP}",
                  "exitroundabout.-.direction": "{TAKE_NTH_EXIT} at the roundabout {DIRECTION}"},
        "second": {"exitroundabout.-.-": "{NEXT_TAKE_NTH_EXIT} at the roundabout"},
        "second_after": {"exitroundabout": {"exitroundabout.-.-": "{NEXT_TAKE_NTH_EXIT} at the next roundabout"},
                         "exitroundabout.-.direction": {"exitroundabout.-.-": "{NEXT_TAKE_NTH_EXIT} at the one after"},
                         "join": {"exitroundabout.-.-": "never used"}},
        "pair": "{FIRST} and then {SECOND}."
    })");
    const auto e = authoring::expand_templates(
        source, {"nav.-.exitroundabout.-.-.exitroundabout.-.-", "nav.-.turnkeep.-.-.exitroundabout.-.-",
                 "nav.-.exitroundabout.-.direction.exitroundabout.-.-"});
    EXPECT_EQ(e.templates.at("nav.-.exitroundabout.-.-.exitroundabout.-.-"),
              "{TAKE_NTH_EXIT} at the roundabout and then {NEXT_TAKE_NTH_EXIT} at the next roundabout.");
    // No block in "second_after" names turnkeep, so the plain second part is taken.
    EXPECT_EQ(e.templates.at("nav.-.turnkeep.-.-.exitroundabout.-.-"),
              "{TURN_KEEP} and then {NEXT_TAKE_NTH_EXIT} at the roundabout.");
    // After one first part, before the first action's.
    EXPECT_EQ(e.templates.at("nav.-.exitroundabout.-.direction.exitroundabout.-.-"),
              "{TAKE_NTH_EXIT} at the roundabout {DIRECTION} and then {NEXT_TAKE_NTH_EXIT} at the one after.");
    // No id has join as its first part, so that entry is left over. Its name gives the block and
    // the second part, with a slash between them.
    EXPECT_EQ(e.unused, (std::vector<std::string>{"second_after:join/exitroundabout.-.-"}));
    // Each block must be an object of second parts. The list of ids is empty, so the error comes
    // from reading the source, before any id is looked up.
    EXPECT_THROW(authoring::expand_templates(json::parse(R"({"second_after": {"join": "x"}})"), {}),
                 std::invalid_argument);
}

// First parts that share a second-part block name it once; the same second
// part given twice after one first part is an error.
TEST(AuthoringExpansion, SecondAfterBlockSharedByFirstParts) {
    // There is no "second" section here, so both ids can be filled only from the shared block,
    // whose key lists its first parts with a comma between them.
    const json source = json::parse(R"({
        "time": {"-": "{ACTION}"},
        "first": {"exitroundabout.-.-": "{TAKE_NTH_EXIT}", "takeexit.-.-": "leave the roundabout"},
        "second_after": {"exitroundabout, takeexit": {"enterroundabout.-.-": "enter the next roundabout"}},
        "pair": "{FIRST} and then {SECOND}."
    })");
    const auto e = authoring::expand_templates(
        source, {"nav.-.exitroundabout.-.-.enterroundabout.-.-", "nav.-.takeexit.-.-.enterroundabout.-.-"});
    EXPECT_EQ(e.templates.at("nav.-.exitroundabout.-.-.enterroundabout.-.-"),
              "{TAKE_NTH_EXIT} and then enter the next roundabout.");
    EXPECT_EQ(e.templates.at("nav.-.takeexit.-.-.enterroundabout.-.-"),
              "Leave the roundabout and then enter the next roundabout.");
    // One shared entry serves both first parts and is not left over for either.
    EXPECT_TRUE(e.unused.empty());
    // Here takeexit would get enterroundabout.-.- from both blocks, "a" from one and "b" from the
    // other. This throws even with no ids to expand, so neither text wins by its place in the
    // source.
    EXPECT_THROW(authoring::expand_templates(json::parse(R"({"second_after": {
                     "takeexit": {"enterroundabout.-.-": "a"},
                     "exitroundabout, takeexit": {"enterroundabout.-.-": "b"}}})"), {}),
                 std::invalid_argument);
}

// A pair frame follows the first part where one is given for it, else the
// second part: an arrival after any move is a sentence of its own.
TEST(AuthoringExpansion, PairFramesByFirstThenBySecondPart) {
    // "pair_at" is keyed by time and first part, "pair_to" by the second part, and "pair" serves
    // when neither has an entry.
    const json source = json::parse(R"({
        "time": {"-": "{ACTION}", "now": "now {ACTION}"},
        "first": {"turnkeep.-.-": "{TURN_KEEP}", "makeuturn.-.-": "make a U-turn"},
        "second": {"arrive.-.goal": "you will reach your {NEXT_GOAL}", "turnkeep.-.-": "{NEXT_TURN_KEEP}"},
        "pair": "{FIRST} and then {SECOND}.",
        "pair_at": {"now.turnkeep.-.-": "{FIRST}; {SECOND}."},
        "pair_to": {"arrive.-.goal": "{FIRST}. Then {SECOND}.", "join.-.highway": "never used"}
    })");
    const auto e = authoring::expand_templates(
        source, {"nav.-.makeuturn.-.-.arrive.-.goal", "nav.-.makeuturn.-.-.turnkeep.-.-",
                 "nav.now.turnkeep.-.-.arrive.-.goal"});
    EXPECT_EQ(e.templates.at("nav.-.makeuturn.-.-.arrive.-.goal"),
              "Make a U-turn. Then you will reach your {NEXT_GOAL}.");
    EXPECT_EQ(e.templates.at("nav.-.makeuturn.-.-.turnkeep.-.-"), "Make a U-turn and then {NEXT_TURN_KEEP}.");
    // Both now.turnkeep.-.- and arrive.-.goal have a frame for this id, and the first part's wins:
    // a semicolon, not "Then". The time frame is applied before the pair frame, so {FIRST} already
    // holds "now {TURN_KEEP}".
    EXPECT_EQ(e.templates.at("nav.now.turnkeep.-.-.arrive.-.goal"),
              "Now {TURN_KEEP}; you will reach your {NEXT_GOAL}.");
    EXPECT_EQ(e.unused, (std::vector<std::string>{"pair_to:join.-.highway"}));
}

}  // namespace
}  // namespace routespeak
