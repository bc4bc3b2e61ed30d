// en-US road number reading.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "translations/mods.hpp"

namespace routespeak {
namespace {

// Checks how US English splits road numbers into spoken groups, and that British English leaves
// them alone. A table of input and output pairs fixes the reading rules. A sweep then moves one
// number through filler text of growing length, and a last test calls the en-GB hooks directly
// with a variable table built on the spot. Both direct tests look the hooks up by language tag and
// stop if there are none.
TEST(RoadNumbers, AreReadInGroups) {
    // The first digit stays on its letters and the rest is read out: A1002 gives "A1", then
    // "double oh" for the two zeros, then "2". A single zero at the end joins the digit before it,
    // so A1230 ends in "30", while five digits end in a pair, as in "45". Three digits are split
    // only without a zero: A123 changes, A120 and I405 do not. A lower-case letter or a blank
    // before the digits prevents the rewrite. An unclosed "<" does not hide the number after it.
    testing::expect_rewrites("en-US", {
        {"A1002", "A1 double oh 2"},
        {"A1000", "A1 double oh 0"},
        {"A1023", "A1 oh 2 3"},
        {"A1203", "A1 2 oh 3"},
        {"A1200", "A1 2 oh 0"},
        {"A1234", "A1 2 3 4"},
        {"A123", "A1 2 3"},
        {"A1230", "A1 2 30"},
        {"A12345", "A1 2 3 45"},
        {"US1234", "US1 2 3 4"},
        {"M25", "M25"},
        {"A100", "A100"},
        {"A102", "A102"},
        {"A120", "A120"},
        {"I405", "I405"},
        {"k1234", "k1234"},
        {"A 1234", "A 1234"},
        {"Take A1234 towards B1002", "Take A1 2 3 4 towards B1 double oh 2"},
        {"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
        // Placeholder parameters and phoneme spans are never rewritten.
        {"on <BEGIN_PHONEME:A1234>eI A1001<END_PHONEME> A1234",
            "on <BEGIN_PHONEME:A1234>eI A1001<END_PHONEME> A1 2 3 4"},
        {"<BEGIN_LANGUAGE:ENU><BEGIN_PHONEME:eI>A1001<END_PHONEME><END_LANGUAGE> A1001",
            "<BEGIN_LANGUAGE:ENU><BEGIN_PHONEME:eI>A1001<END_PHONEME><END_LANGUAGE> A1 double oh 1"},
        {"<AUDIO:X1234.wav>", "<AUDIO:X1234.wav>"},
        {"a <b A1234", "a <b A1 2 3 4"},
    });
}

// A road number is found wherever it stands, the last bytes included.
TEST(RoadNumbers, AreFoundAtEveryOffset) {
    const Mods* mods = find_language_mods("en-US");
    ASSERT_NE(mods, nullptr);
    // Sizes 0 to 40 with each insert position give 861 texts, 4 to 44 bytes long, so the number
    // also stands alone, first and last.
    for (std::size_t size = 0; size <= 40; ++size) {
        // The bound includes size itself, which appends the number; a larger position would make
        // insert throw.
        for (std::size_t at = 0; at <= size; ++at) {
            // Lower-case filler must come back unchanged, and it adds no digit or capital that
            // could join the number.
            std::string text(size, 'x');
            std::string expected = text;
            text.insert(at, "A123");
            expected.insert(at, "A1 2 3");
            // Stops at the first mismatch and prints offset and filler size, enough to rebuild the
            // failing text.
            ASSERT_EQ(mods->apply_language_specific_mods(text), expected) << at << " of " << size;
        }
    }
}

// Same road number as in the en-US table, but here it must come back as written. The distance is
// passed as text and stays text: "0.5" does not turn into "half a", and "1.50" keeps its last
// zero.
TEST(EnGbHooks, AreTheBaseHooks) {
    const Mods* mods = find_language_mods("en-GB");
    ASSERT_NE(mods, nullptr);
    EXPECT_EQ(mods->apply_language_specific_mods("A1234"), "A1234");
    Variables variables;
    // The unit word is supplied here, so the expected phrase does not depend on the rows of the
    // en-GB package.
    variables.set_text("nav.variable.UNIT.kilometers", "kilometres");
    EXPECT_EQ(mods->get_distance_phrase("0.5", "nav.variable.UNIT.kilometers", variables), "0.5 kilometres");
    EXPECT_EQ(mods->get_distance_phrase("1.50", "nav.variable.UNIT.kilometers", variables), "1.50 kilometres");
}

}  // namespace
}  // namespace routespeak
