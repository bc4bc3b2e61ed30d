// tr-TR: the decimal comma, the doubled words removed from the finished
// sentence, and the rows the language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Checks the Turkish package from its smallest piece to the whole sentence: first the distance
// text, then the rewrite applied to finished sentences, then complete host events, and last the
// stored rows. The pieces depend on each other. Words from the goal, highway and direction rows
// can meet a word in the surrounding text that says the same again, and the rewrite takes out the
// doubling before the sentence is spoken. The shared helpers do the loading and comparing, so the
// tests hold only input and expected output.
TEST(TrTrHooks, DistanceHasTheDecimalComma) {
    // Only the first point becomes a comma, so "1.2.3" gives "1,2.3"; the number is treated as
    // text and need not be valid. A unit without a row, such as furlongs, leaves the number alone
    // with no blank after it, but the comma is still set: "0,5".
    expect_distances("tr-TR", {
        {"0.5", "kilometers", "0,5 kilometre"},
        {"25", "meters", "25 metre"},
        {"1", "mile", "1 mil"},
        {"300", "yards", "300 yarda"},
        {"0.5", "mile", "0,5 mil"},
        {"150", "feet", "150 fit"},
        {"1.2.3", "meters", "1,2.3 metre"},
        {"0.5", "furlongs", "0,5"}});
}

// A row holds the sentence before and after the rewrite. Which of two doubled words survives
// depends on the pair. The goal word "hedef" gives way to the inflected form after it, "otoyola"
// stays and "yoluna" goes, and "istikametinde" gives way to "istikametine" but wins over
// "yönünde".
TEST(TrTrHooks, RepeatedWordsAreRemoved) {
    // Matching is exact: a capital "Hedef", two blanks between the words or "otoyol" without its
    // ending leave the text as it was. "ara" is kept, so "ara hedef hedefinize" becomes "ara
    // hedefinize" and a waypoint is still told from the destination. One sentence can hold several
    // pairs, and each is reduced. Text inside a tag or between the phoneme tags is passed over,
    // yet the same pair after the closing tag is still rewritten, even when the name before it
    // lies within the span.
    expect_rewrites("tr-TR", {
        {"hedef hedefinize", "hedefinize"},
        {"ara hedef hedefinize", "ara hedefinize"},
        {"hedef hedefi ", "hedefiniz "},
        {"ara hedef hedefi ", "ara hedefiniz "},
        // The goal word before the sentence's own possessive form: one
        // ending, never "hedefinizniz".
        {"hedef hedefiniz sağınızda.", "hedefiniz sağınızda."},
        {"ara hedef hedefiniz solunuzda.", "ara hedefiniz solunuzda."},
        {"hedef hedefine", "hedefinizne"},
        {"otoyola yoluna", "otoyola"},
        {"kentsel otoyola yoluna", "kentsel otoyola"},
        {"Merkez istikametinde istikametine", "Merkez istikametine"},
        {"Merkez istikametinde yönünde", "Merkez istikametinde"},
        {"hedef hedefinize ulaştınız, ardından ara hedef hedefinize ulaşacaksınız.",
         "hedefinize ulaştınız, ardından ara hedefinize ulaşacaksınız."},
        // Near misses stay as they are.
        {"Hedef hedefinize", "Hedef hedefinize"},
        {"hedef  hedefinize", "hedef  hedefinize"},
        {"otoyol yoluna", "otoyol yoluna"},
        {"Merkez istikametinde doğru", "Merkez istikametinde doğru"},
        // Never inside a placeholder's parameter or a phoneme span.
        {"<AUDIO:hedef hedefi.wav> hedef hedefinize",
         "<AUDIO:hedef hedefi.wav> hedefinize"},
        {"<BEGIN_PHONEME:x>Ana otoyola yoluna<END_PHONEME> otoyola yoluna",
         "<BEGIN_PHONEME:x>Ana otoyola yoluna<END_PHONEME> otoyola"},
        {"<BEGIN_PHONEME:x>Merkez<END_PHONEME> istikametinde yönünde",
         "<BEGIN_PHONEME:x>Merkez<END_PHONEME> istikametinde"}});
}

// Whole events, spoken in the ssml format.
TEST(TrTrSentences, AreSpokenExactly) {
    // An ACTION at the destination speaks in the past, "ulaştınız", and leaves out the 50 meters,
    // while a DISTANCE to a stopover speaks of the future, "ulaşacaksınız". At 2.5 miles the
    // sentence only says to stay on the road and the left turn isn't mentioned. Its first letter
    // is the dotted İ, which plain ASCII upper-casing of "i" would not give. The last event sets
    // dist_to 500 beside the string "0.5", which shows that the string is what is spoken and that
    // it gets the comma.
    expect_events("tr-TR", {
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 50, "dist_unit": "METERS", "dist_to_unit_string": "50"}})",
         "Sağınızdaki hedefinize ulaştınız."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "200 metre sonra ara hedefinize ulaşacaksınız."},
        // A mile phrase opens the sentence with its own capital.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
         "İki buçuk mil boyunca yola devam edin."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "ENTER_HIGHWAY",
            "street_road_class": "STREET", "next_street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT",
            "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "0.5"}})",
         "0,5 metre sonra otoyola girin."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(TrTrTables, HoldTheFixedRowsExactly) {
    // Several of these words are also the input of the rewrite rows above: "hedef" and "ara
    // hedef", "otoyola" and "kentsel otoyola", and the "istikametinde" that ends the signpost
    // clauses. Changing one of them calls for a look at the rewrite and its test as well. The
    // highway words are stored with their case ending already on, which is why "yoluna" after them
    // is a doubling. Singular and plural ids share one word, as with "kilometre" and "mil".
    expect_fixed_texts("tr-TR", {
        {"skin", "language", "Turkish"},
        {"skin", "language_id", "49"},
        {"skin", "language_loc", "Türkçe"},
        {"skin", "LocalizedType", "konuşma sentezi"},
        {"skin", "language_code", "tr-TR"},
        {"skin", "ngLangCode", "tur"},
        {"skin", "marc_code", "TUR"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} üzerinde {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE} yoluna doğru {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} üzerinde"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} yoluna doğru"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} üzerinde {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} istikametine doğru {SIGNPOST} istikametinde"},
        {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} üzerinde"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} istikametine doğru"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} kullanın"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} kullanın ve {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.GOAL.destination", "hedef"},
        {"variables", "nav.variable.GOAL.waypoint", "ara hedef"},
        {"variables", "nav.variable.HIGHWAY.regular", "otoyola"},
        {"variables", "nav.variable.HIGHWAY.urban", "kentsel otoyola"},
        {"variables", "nav.variable.UNIT.feet", "fit"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometre"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometre"},
        {"variables", "nav.variable.UNIT.meters", "metre"},
        {"variables", "nav.variable.UNIT.mile", "mil"},
        {"variables", "nav.variable.UNIT.miles", "mil"},
        {"variables", "nav.variable.UNIT.yards", "yarda"},
    });
}

}  // namespace
}  // namespace routespeak
