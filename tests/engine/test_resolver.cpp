// The template resolver and the clean-up of a realized sentence.
#include <gtest/gtest.h>

#include "prompt/realization.hpp"

namespace routespeak {
namespace {

// Checks the two steps that make a sentence from a template: _substitute_placeholders puts texts
// in place of "{NAME}" marks, and _cleanup then sets the first capital and tidies blanks and full
// stops. The table's fields hold phrase ids, not texts, and the text comes from the row of that id
// in variables. SetUp gives three rows but sets only the exit number field, so a test that wants
// another placeholder filled sets its field before it calls fill.
struct ResolverTest : ::testing::Test {
    Variables variables;
    TextTable clauses;
    PromptTable table;

    void SetUp() override {
        variables.set_text("nav.variable.TAKENTHEXIT.2", "take the second exit");
        variables.set_text("nav.variable.GOAL.destination", "destination");
        variables.set_text("nav.variable.SIDE.left", "on your left");
        table.current.roundabout_exit_number = "nav.variable.TAKENTHEXIT.2";
    }

    std::string fill(std::string_view tmpl) {
        const Substitutes s{variables, clauses, "ssml", "clauses.json"};
        return _substitute_placeholders(tmpl, table, s, &kBaseMods);
    }
};

TEST_F(ResolverTest, FillsPhraseIdFields) {
    EXPECT_EQ(_cleanup(fill("{TAKE_NTH_EXIT} at the roundabout.")),
              "Take the second exit at the roundabout.");
}

TEST_F(ResolverTest, UnknownNamesAndMissingRowsStayAsWritten) {
    // Three ways to find nothing: the exit field names an id that has no row, the goal has a row
    // but its field is unset, and the NEXT_ names have no second content to read.
    table.current.roundabout_exit_number = "nav.variable.TAKENTHEXIT.13";
    EXPECT_EQ(fill("{TAKE_NTH_EXIT} now {UNKNOWN} {GOAL} {NEXT_GOAL} {NEXT_SIDE}"),
              "{TAKE_NTH_EXIT} now {UNKNOWN} {GOAL} {NEXT_GOAL} {NEXT_SIDE}");
}

TEST_F(ResolverTest, BracesThatAreNoPlaceholderAreText) {
    // In the doubled braces only the inner pair forms a placeholder, so the outer two stay around
    // the filled text. Small letters, digits, blanks, an empty name or a missing "}" make the
    // brace plain text.
    EXPECT_EQ(fill("{lower} {12} { X} {{TAKE_NTH_EXIT}} {} {A"),
              "{lower} {12} { X} {take the second exit} {} {A");
}

TEST_F(ResolverTest, InsertedValuesAreNotScannedAgain) {
    // The goal's text looks like a placeholder that could be filled. A second scan would give "on
    // your left on your left".
    variables.set_text("nav.variable.GOAL.destination", "{SIDE}");
    table.current.goal = "nav.variable.GOAL.destination";
    table.current.side_of_road = "nav.variable.SIDE.left";
    EXPECT_EQ(fill("{GOAL} {SIDE}"), "{SIDE} on your left");
}

TEST_F(ResolverTest, PlatformPlaceholdersAndMarksPassThrough) {
    EXPECT_EQ(fill("<AUDIO:beep.wav> |{TAKE_NTH_EXIT}|"), "<AUDIO:beep.wav> |take the second exit|");
}

TEST_F(ResolverTest, NextFieldsComeFromTheSecondContent) {
    table.next.emplace();
    table.next->goal = "nav.variable.GOAL.destination";
    // "{GOAL}" stays although the second content has a goal: the two contents do not stand in for
    // each other.
    EXPECT_EQ(fill("{NEXT_GOAL}/{GOAL}"), "destination/{GOAL}");
}

struct CleanupCase {
    const char* in;
    const char* out;
};

class Cleanup : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(Cleanup, CapitalBlanksAndFullStops) { EXPECT_EQ(_cleanup(GetParam().in), GetParam().out); }

// Only a letter in the very first byte is capitalised, so " turn" and the two-byte "ü" stay small.
// A run of two or more blank characters becomes one blank, while a single tab stays, even before a
// full stop. Blanks before a full stop go completely, as in "a . ." to "A..".
INSTANTIATE_TEST_SUITE_P(
    Cases, Cleanup,
    ::testing::Values(CleanupCase{"turn left.", "Turn left."},
                      CleanupCase{"turn left. then right.", "Turn left. then right."},
                      CleanupCase{" turn  left .", " turn left."},
                      CleanupCase{"<BEGIN_PHONEME:a  b .>x", "<BEGIN_PHONEME:a b.>x"},
                      CleanupCase{"\xc3\xbc ber", "\xc3\xbc ber"},
                      CleanupCase{"a\tb\t\n c", "A\tb c"},
                      CleanupCase{"a . .", "A.."},
                      CleanupCase{"", ""},
                      CleanupCase{"end  ", "End "},
                      CleanupCase{"a  b  c .", "A b c."},
                      CleanupCase{"x \t y  .z\t.", "X y.z\t."}));

// A change at every offset of texts a few scan widths long, the last bytes
// included.
TEST(Cleanup, FindsAChangeAtEveryOffset) {
    // The filler is a capital X, so the capital rule changes nothing and the expected text differs
    // only at the inserted place. With size 3 and offset 1, "X  XX" must become "X XX". The last
    // three rows must come out unchanged.
    const CleanupCase changes[] = {{"  ", " "}, {" .", "."},  {"\t\r", " "},
                                   {" ", " "},  {"\t", "\t"}, {"\xc3\xbc.", "\xc3\xbc."}};
    for (const CleanupCase& change : changes) {
        for (std::size_t size = 0; size <= 48; ++size) {
            for (std::size_t at = 0; at <= size; ++at) {
                std::string text(size, 'X');
                text.insert(at, change.in);
                std::string expected(size, 'X');
                expected.insert(at, change.out);
                ASSERT_EQ(_cleanup(text), expected) << "at " << at << " of " << size;
            }
        }
    }
}

}  // namespace
}  // namespace routespeak
