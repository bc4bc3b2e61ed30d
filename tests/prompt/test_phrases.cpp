// Clause and phrase choice: turn-keep and direction clauses, landmark,
// immediately and again phrases, with the en-GB tables.
#include <gtest/gtest.h>

#include "prompt/language_tables.hpp"
#include "prompt/realization.hpp"
#include "routespeak/error.hpp"

namespace routespeak {
namespace {

using prompt_testing::ShippedLanguage;

// Only the name and the preposition are set; the other fields keep their defaults. The preposition
// id ends up as the last part of a clause key: a street with "onto" is phrased by
// "nav.clause.DIRECTION.street.onto". With std::nullopt there is no such key, which the ferry
// cases rely on.
DirectionElement named(std::string name, std::optional<Word> preposition_id) {
    DirectionElement element;
    element.name = std::move(name);
    element.preposition_id = std::move(preposition_id);
    return element;
}

// The clause comes first among the parameters, but the aggregate below is filled in the order
// move, clause, lane. Keep the two orders apart when adding a field.
TurnInformation turn(Word clause_id, std::optional<Word> move,
                     std::optional<std::string> lane = std::nullopt) {
    return {move, clause_id, std::move(lane)};
}

// GoogleTest constructs a new fixture for each test, so the table starts with no turn, no
// direction elements and no second maneuver, and a test sets just what its phrase needs.
class PhraseTest : public ::testing::Test {
protected:
    ShippedLanguage english;
    PromptTable table;

    // Built anew for each fill, so a clause that a test changes between two fills counts in the
    // second one.
    Substitutes substitutes() {
        const LanguageTables& t = english.tables();
        return {t.variables, t.clauses, "ssml", t.clauses_file};
    }
    // Text outside the placeholders passes through, so tests put square brackets around a
    // placeholder to tell two outcomes apart: "[]" means the phrase is empty, while "[{AGAIN}]"
    // means no text was found and the placeholder stayed.
    std::string fill(std::string_view tmpl) {
        return _substitute_placeholders(tmpl, table, substitutes(), &kBaseMods);
    }
};

// ---------------------------------------------------------------- turn keep

struct TurnKeepCase {
    TurnInformation current;
    TurnInformation next;
    const char* expected;  // "{TURN_KEEP} / {NEXT_TURN_KEEP}"
};

// PhraseTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base. The other parameterized suites
// here do the same.
class TurnKeep : public PhraseTest, public ::testing::WithParamInterface<TurnKeepCase> {};

TEST_P(TurnKeep, FillsTheClauseOfEachManeuver) {
    table.current.turn_information = GetParam().current;
    // The second maneuver is optional and absent until emplace() creates it. Both maneuvers are
    // filled in one template, so a mix-up of their data would show.
    table.next.emplace().turn_information = GetParam().next;
    EXPECT_EQ(fill("{TURN_KEEP} / {NEXT_TURN_KEEP}"), GetParam().expected);
}

// The turn's clause id picks the sentence and its move and lane ids fill it: "lane-move" with
// LANE.right.1 and MOVE.turnright gives "use the right lane and turn right". In the last case both
// maneuvers have the same data, yet the second leaves {NEXT_LANE}, because its clause had its
// braces prefixed before they were looked up.
INSTANTIATE_TEST_SUITE_P(
    EnGb, TurnKeep,
    ::testing::Values(
        TurnKeepCase{turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.turnleft"),
                     turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.keepright"),
                     "turn left / keep right"},
        TurnKeepCase{turn("nav.clause.TURN_KEEP.lane", std::nullopt, "nav.variable.LANE.left.2"),
                     turn("nav.clause.TURN_KEEP.lane-move", "nav.variable.MOVE.turnright",
                          "nav.variable.LANE.right.1"),
                     "use the left two lanes / use the right lane and turn right"},
        // A lane count without a row leaves the clause's placeholder.
        TurnKeepCase{turn("nav.clause.TURN_KEEP.lane", std::nullopt, "nav.variable.LANE.left.10"),
                     turn("nav.clause.TURN_KEEP.lane", std::nullopt, "nav.variable.LANE.left.10"),
                     "use {LANE} / use {NEXT_LANE}"}));

TEST_F(PhraseTest, TurnKeepWithoutTurnInformationIsEmpty) {
    EXPECT_EQ(fill("[{TURN_KEEP}] [{NEXT_TURN_KEEP}]"), "[] []");
    // A second maneuver that exists but has no turn information must read the same as no second
    // maneuver at all.
    table.next.emplace();
    EXPECT_EQ(fill("[{NEXT_TURN_KEEP}]"), "[]");
}

TEST_F(PhraseTest, NextFormPrefixesEveryBrace) {
    english.clauses().set("nav.clause.TURN_KEEP.move", "{MOVE} {x} {SIDE}");
    // Set on the first maneuver on purpose: if the prefix were left off {SIDE}, the second
    // maneuver's clause would pick up this value instead of keeping {NEXT_SIDE}.
    table.current.side_of_road = "nav.variable.SIDE.left";
    table.next.emplace().turn_information =
        turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.turnleft");
    // "{x}" turns into "{NEXT_x}", ordinary text; no placeholder names the
    // second maneuver's side.
    EXPECT_EQ(fill("{NEXT_TURN_KEEP}"), "turn left {NEXT_x} {NEXT_SIDE}");
}

// A variable without a row leaves its placeholder in the sentence, but a clause id without a row
// throws. The error must name both the table and the id, so it is caught and inspected here rather
// than only expected.
TEST_F(PhraseTest, MissingClauseIsAPackageDefect) {
    table.current.turn_information =
        turn("nav.clause.TURN_KEEP.jump", "nav.variable.MOVE.turnleft");
    try {
        fill("{TURN_KEEP}");
        FAIL() << "no error";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), "translations/en-GB/clauses");
        EXPECT_EQ(e.key(), "nav.clause.TURN_KEEP.jump");
    }
}

TEST_F(PhraseTest, ClauseThatAsksForItselfIsAPackageDefect) {
    // Together with the next clause this forms a loop: TURN_KEEP asks for DIRECTION, which asks
    // for TURN_KEEP again. It must end in an error, not in endless recursion.
    english.clauses().set("nav.clause.TURN_KEEP.move", "{MOVE} {DIRECTION}");
    english.clauses().set("nav.clause.DIRECTION.street.onto", "onto {STREET} and {TURN_KEEP}");
    table.current.turn_information =
        turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.turnleft");
    table.current.street = named("Oak Road", "onto");
    // The copy is taken after turn and street are set, so the second maneuver runs into the same
    // loop. Below, the first maneuver enters it at the turn clause and the second at the direction
    // clause.
    table.next.emplace() = table.current;
    EXPECT_THROW(fill("{TURN_KEEP}"), PackageError);
    EXPECT_THROW(fill("{NEXT_DIRECTION}"), PackageError);
    // One clause inside another is fine.
    english.clauses().set("nav.clause.DIRECTION.street.onto", "onto {STREET}");
    // With the way back removed, "{MOVE} {DIRECTION}" becomes "turn left" plus "onto Oak Road",
    // for the second maneuver as well.
    EXPECT_EQ(fill("{TURN_KEEP} / {NEXT_TURN_KEEP}"),
              "turn left onto Oak Road / turn left onto Oak Road");
}

// ---------------------------------------------------------------- direction

struct DirectionCase {
    // Becomes the end of the GoogleTest test name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // The id, class and purpose steer which clause is chosen; route, street and signpost decide
    // which clauses are possible and supply the names.
    const char* prompt_id;
    std::optional<Word> class_;
    std::optional<Word> purpose;
    std::optional<DirectionElement> route;
    std::optional<DirectionElement> street;
    std::optional<DirectionElement> signpost;
    const char* expected;
};

class Direction : public PhraseTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(Direction, ChoosesTheClause) {
    const DirectionCase& c = GetParam();
    // No case sets table.next. Where a join of the second maneuver matters, it is known from the
    // prompt id alone.
    table.prompt_id = c.prompt_id;
    table.current.class_ = c.class_;
    table.current.purpose = c.purpose;
    table.current.route = c.route;
    table.current.street = c.street;
    table.current.signpost = c.signpost;
    EXPECT_EQ(fill("{DIRECTION}"), c.expected);
}

// The preposition shows in the result only where the clause is chosen by it: kA1 reads "on the A1"
// after "onthe", but "towards A1" in the exit cases, whose clause brings its own wording.
const auto kA1 = named("A1", "onthe");
const auto kHighStreet = named("High Street", "onto");
const auto kLeeds = named("Leeds", "towards");

// Neighbouring cases differ in little, so each isolates one rule. At a junction, a signpost wins
// over street and route ("towards Leeds"), and without one the street wins over the route ("onto
// High Street"). A join in the id, even in its second half, puts the signpost after the road
// instead: "onto High Street towards Leeds". An exit gives "towards A1, Leeds", and without a
// signpost the comma left at the end is cut.
INSTANTIATE_TEST_SUITE_P(
    EnGb, Direction,
    ::testing::Values(
        DirectionCase{"ExitWithoutSignpostCutsTheComma", "nav.-.turnkeep.toexit.direction.-.-.-",
                      "highway_turn", "toexit", kA1, std::nullopt, std::nullopt, "towards A1"},
        DirectionCase{"ExitWithSignpost", "nav.-.turnkeep.toexit.direction.-.-.-", "highway_turn",
                      "toexit", kA1, std::nullopt, kLeeds, "towards A1, Leeds"},
        DirectionCase{"TurnKeepWithoutPurpose", "nav.-.turnkeep.-.direction.-.-.-", "highway_turn",
                      std::nullopt, kA1, std::nullopt, std::nullopt, "towards A1"},
        DirectionCase{"TurnKeepWithPurposeTakesTheRoute", "nav.-.turnkeep.tojoin.direction.-.-.-",
                      "highway_turn", "tojoin", kA1, std::nullopt, std::nullopt, "on the A1"},
        DirectionCase{"ContinueAndExitWithSignpost",
                      "nav.-.turnkeep.tocontinue-toexit.direction.-.-.-", "highway_turn",
                      "tocontinue-toexit", kA1, std::nullopt, kLeeds, "on the A1 towards Leeds"},
        DirectionCase{"ContinueAndExitWithoutSignpost",
                      "nav.-.turnkeep.tocontinue-toexit.direction.-.-.-", "highway_turn",
                      "tocontinue-toexit", kA1, std::nullopt, std::nullopt, "on the A1"},
        DirectionCase{"JoinOfTheSecondManeuverCounts",
                      "nav.-.turnkeep.-.direction.join.tojoin.direction", "junction", std::nullopt,
                      std::nullopt, kHighStreet, kLeeds, "onto High Street towards Leeds"},
        DirectionCase{"RouteBeforeStreetWithSignpost", "nav.-.join.tojoin.direction.-.-.-",
                      "enter_highway", "tojoin", kA1, kHighStreet, kLeeds,
                      "on the A1 towards Leeds"},
        DirectionCase{"SignpostFirst", "nav.-.turnkeep.-.direction.-.-.-", "junction",
                      std::nullopt, kA1, kHighStreet, kLeeds, "towards Leeds"},
        DirectionCase{"StreetBeforeRoute", "nav.-.turnkeep.-.direction.-.-.-", "junction",
                      std::nullopt, kA1, kHighStreet, std::nullopt, "onto High Street"},
        DirectionCase{"NothingToSay", "nav.-.turnkeep.-.direction.-.-.-", "highway_turn",
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
        // A ferry's street and route carry no preposition: no clause phrases
        // them, and the signpost, when there is one, speaks alone.
        DirectionCase{"FerryStreetAlone", "nav.-.takeferry.-.direction.-.-.-", "ferry",
                      std::nullopt, named("Dover", std::nullopt), named("Ferry Road", std::nullopt),
                      std::nullopt, ""},
        DirectionCase{"FerryWithSignpost", "nav.-.takeferry.-.direction.turnkeep.tocontinue.-",
                      "ferry", std::nullopt, named("Dover", std::nullopt), std::nullopt, kLeeds,
                      "towards Leeds"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second maneuver supplies only the route here. While the first is a highway turn to an exit,
// the exit clause applies and gives "towards M62"; once its class is "junction", the route's own
// preposition decides, giving "onto the M62".
TEST_F(PhraseTest, NextDirectionUsesTheFirstManeuversIdClassAndPurpose) {
    table.prompt_id = "nav.-.turnkeep.toexit.direction.turnkeep.-.direction";
    table.current.class_ = "highway_turn";
    table.current.purpose = "toexit";
    table.next.emplace().route = named("M62", "ontothe");
    EXPECT_EQ(fill("{NEXT_DIRECTION}"), "towards M62");
    table.current.class_ = "junction";
    EXPECT_EQ(fill("{NEXT_DIRECTION}"), "onto the M62");
    // The first maneuver has no route, street or signpost, so its phrase is empty; the second
    // one's route must not stand in for it.
    EXPECT_EQ(fill("[{DIRECTION}]"), "[]");
}

TEST_F(PhraseTest, OnlyAFinalCommaIsCut) {
    // With no prompt id, class, street or signpost set, the route's preposition alone leads to the
    // row that the loop rewrites.
    table.current.route = named("A1", "the");
    // One comma goes, along with any white space after it: "A1 ,\t " becomes "A1 ", and "A1,,"
    // keeps its first comma.
    const std::pair<const char*, const char*> cases[] = {
        {"{ROUTE} ,\t ", "A1 "},  // white space before the comma stays
        {"{ROUTE},", "A1"},
        {"{ROUTE}, x", "A1, x"},
        {"{ROUTE} \xef\xbc\x8c", "A1 \xef\xbc\x8c"},  // a fullwidth comma is no comma
        {"{ROUTE},,", "A1,"},
    };
    for (const auto& [clause, expected] : cases) {
        english.clauses().set("nav.clause.DIRECTION.route.the", clause);
        EXPECT_EQ(fill("{DIRECTION}"), expected) << clause;
    }
}

// ---------------------------------------------------------------- landmarks

struct LandmarkCase {
    const char* type;
    // A double, so that a fractional count such as 1.5 can be tried; std::nullopt stands for a
    // landmark without a count.
    std::optional<double> count;
    // std::nullopt means that no phrase exists, which is not the same as an empty phrase: it
    // leaves the placeholder in the sentence.
    std::optional<std::string> expected;
};

class Landmark : public PhraseTest, public ::testing::WithParamInterface<LandmarkCase> {};

TEST_P(Landmark, PhraseByTypeAndCount) {
    NaturalGuidanceElement element;
    element.type = Word::lasting(GetParam().type);
    element.count = GetParam().count;
    // Called directly rather than through fill(), so the missing phrase itself can be compared.
    EXPECT_EQ(_get_natural_guidance(&element, english.tables().variables), GetParam().expected);
}

// A T-junction needs no count. The others do: 0 gives no ordinal, 1 gives "next", 2 "second" and 3
// "third", while 4, 1.5 or no count at all give no phrase. The type must match exactly, so
// "t-junction" with a hyphen finds nothing.
INSTANTIATE_TEST_SUITE_P(
    EnGb, Landmark,
    ::testing::Values(LandmarkCase{"t_junction", std::nullopt, "at the end of the road"},
                      LandmarkCase{"traffic_light", 0, "at the traffic light"},
                      LandmarkCase{"traffic_light", 1, "at the next traffic light"},
                      LandmarkCase{"traffic_light", 3, "at the third traffic light"},
                      LandmarkCase{"stop_sign", 2, "at the second stop sign"},
                      LandmarkCase{"stop_sign", 0, "at the stop sign"},
                      LandmarkCase{"traffic_light", 4, std::nullopt},
                      LandmarkCase{"traffic_light", 1.5, std::nullopt},
                      LandmarkCase{"stop_sign", std::nullopt, std::nullopt},
                      LandmarkCase{"t-junction", std::nullopt, std::nullopt},
                      LandmarkCase{"bridge", 1, std::nullopt}));

TEST_F(PhraseTest, LandmarkPlaceholders) {
    // A fourth traffic light has no phrase, so {LANDMARK} stays, while the second maneuver's
    // landmark is still filled in.
    table.current.natural_guidance = NaturalGuidanceElement{"traffic_light", 4, std::nullopt, 20};
    table.next.emplace().natural_guidance =
        NaturalGuidanceElement{"t_junction", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(fill("{LANDMARK} / {NEXT_LANDMARK}"), "{LANDMARK} / at the end of the road");
    // No landmark at all gives an empty phrase, unlike a landmark that cannot be phrased.
    table.current.natural_guidance.reset();
    EXPECT_EQ(fill("[{LANDMARK}]"), "[]");
}

// ---------------------------------------------------------- immediately, again

TEST_F(PhraseTest, ImmediatelyComesFromTheSecondManeuver) {
    // A value on the first maneuver alone has no effect; {IMMEDIATELY} reads the second.
    table.current.immediately = "nav.variable.immediately";
    EXPECT_EQ(fill("[{IMMEDIATELY}]"), "[]");
    table.next.emplace().immediately = "nav.variable.immediately";
    EXPECT_EQ(fill("[{IMMEDIATELY}]"), "[immediately]");
    // An id without a row keeps the placeholder rather than falling back to silence.
    table.next->immediately = "nav.variable.soon";
    EXPECT_EQ(fill("[{IMMEDIATELY}]"), "[{IMMEDIATELY}]");
}

struct AgainCase {
    std::optional<Word> move;
    std::optional<Word> next_move;
    // An empty string means that the moves do not repeat a bearing; std::nullopt would mean a
    // repeat without a text for it.
    std::optional<std::string> expected;
};

class Again : public PhraseTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(Again, SameBearingInBothMoves) {
    // The en-GB tables have no such row, so the cases that expect "again" need it added first.
    english.variables().set_text("nav.variable.again", "again");
    table.current.turn_information = turn("nav.clause.TURN_KEEP.move", GetParam().move);
    table.next.emplace().turn_information = turn("nav.clause.TURN_KEEP.move", GetParam().next_move);
    EXPECT_EQ(_get_again_phrase(table, english.tables().variables), GetParam().expected);
}

// Only the bearing has to agree, not the whole move: "turnslightlyright" and "thirdright" both go
// right and give "again". A move missing on either side gives the empty phrase.
INSTANTIATE_TEST_SUITE_P(
    Moves, Again,
    ::testing::Values(
        AgainCase{"nav.variable.MOVE.turnleft", "nav.variable.MOVE.keepleft", "again"},
        AgainCase{"nav.variable.MOVE.turnslightlyright", "nav.variable.MOVE.thirdright", "again"},
        AgainCase{"nav.variable.MOVE.keepmiddle", "nav.variable.MOVE.keepmiddle", "again"},
        AgainCase{"nav.variable.MOVE.continuestraight", "nav.variable.MOVE.continuestraight",
                  "again"},
        AgainCase{"nav.variable.MOVE.turnleft", "nav.variable.MOVE.turnright", ""},
        AgainCase{"nav.variable.MOVE.continuestraight", std::nullopt, ""},
        AgainCase{std::nullopt, "nav.variable.MOVE.turnleft", ""}));

TEST_F(PhraseTest, AgainNeedsBothTurnsAndItsRow) {
    table.current.turn_information =
        turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.turnleft");
    EXPECT_EQ(fill("[{AGAIN}]"), "[]");
    table.next.emplace();
    EXPECT_EQ(fill("[{AGAIN}]"), "[]");
    // Now both turns go left and the phrase is wanted, so the result changes from empty to a
    // placeholder left in place.
    table.next->turn_information = turn("nav.clause.TURN_KEEP.move", "nav.variable.MOVE.keepleft");
    // en-GB has no row for the again phrase.
    EXPECT_EQ(fill("[{AGAIN}]"), "[{AGAIN}]");
}

}  // namespace
}  // namespace routespeak
