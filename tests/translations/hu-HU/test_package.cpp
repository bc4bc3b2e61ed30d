// hu-HU: the decimal comma, the three repairs of the finished sentence, and
// the rows the language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The unit word does not change with the number, as Hungarian keeps the singular after a numeral:
// 25 and 0.5 both take the plain form. The suffix needed before "keresztül" is left to the
// sentence hook.
TEST(HuHuHooks, DistanceHasTheDecimalComma) {
    // Just the first point becomes a comma, so "1.2.3" turns into "1,2.3". An unknown unit gives
    // the number alone, with the comma set and no blank after it.
    expect_distances("hu-HU", {
        {"0.5", "kilometers", "0,5 kilométer"},
        {"25", "meters", "25 méter"},
        {"1", "mile", "1 mérföld"},
        {"0.5", "mile", "0,5 mérföld"},
        {"300", "yards", "300 yard"},
        {"1.2.3", "meters", "1,2.3 méter"},
        {"0.5", "furlongs", "0,5"}});
}

// The repairs make up for words that are filled in without regard to their neighbours. The unit
// rows hold the bare form, so "6 kilométer keresztül" needs "-en". The street clauses add "utcán"
// or "utcára" to the name, so a street already called "Kert utca" comes out as "a Kert utca utcán"
// and has to lose one word.
TEST(HuHuHooks, SentenceIsRepaired) {
    // The rows that stay unchanged draw the borders of each repair. The exit number must be digits
    // alone after a small "a": "8A", a capital "A" and a number that already has its point are
    // left as they are, so running the repair again adds no second point. "Utca" with a capital is
    // not taken for the doubled word. A comma or a placeholder between unit and "keresztül" blocks
    // the suffix, whereas extra blanks do not and are reduced to one. "fél mérföld", which has no
    // digits, also stays.
    expect_rewrites("hu-HU", {
        // The unit word before "keresztül".
        {"6 kilométer keresztül", "6 kilométeren keresztül"},
        {"150 méter keresztül", "150 méteren keresztül"},
        {"0,5 kilométer keresztül", "0,5 kilométeren keresztül"},
        {"1.5 kilométer keresztül", "1.5 kilométeren keresztül"},
        {"500 láb keresztül", "500 láben keresztül"},
        {"200 yard keresztül", "200 yarden keresztül"},
        {"6  kilométer  keresztül", "6 kilométeren keresztül"},
        {"fél mérföld keresztül", "fél mérföld keresztül"},
        {"6 kilométer, keresztül", "6 kilométer, keresztül"},
        // The exit number.
        {"a 8 kijáraton", "a 8. kijáraton"},
        {"a 12 kijáraton", "a 12. kijáraton"},
        {"tartson jobbra a 9 kijáraton, majd", "tartson jobbra a 9. kijáraton, majd"},
        {"a 8A kijáraton", "a 8A kijáraton"},
        {"a 8. kijáraton", "a 8. kijáraton"},
        {"A 8 kijáraton", "A 8 kijáraton"},
        // The street word.
        {"a Kert utca utcán", "a Kert utcán"},
        {"a Kert utca utcára", "a Kert utcára"},
        {"a Kert utcán", "a Kert utcán"},
        {"a Kert Utca utcán", "a Kert Utca utcán"},
        // All three in one sentence.
        {"haladjon 2 kilométer keresztül, majd a 3 kijáraton a Fő utca utcára.",
         "haladjon 2 kilométeren keresztül, majd a 3. kijáraton a Fő utcára."},
        // Never inside a placeholder's parameter or a phoneme span; a name
        // under its phonetic form is followed by a placeholder, not a blank.
        {"a <BEGIN_PHONEME:x>Kert utca<END_PHONEME> utcán",
         "a <BEGIN_PHONEME:x>Kert utca<END_PHONEME> utcán"},
        {"<AUDIO:a 8 kijáraton.wav> a 8 kijáraton", "<AUDIO:a 8 kijáraton.wav> a 8. kijáraton"},
        {"6 <PAUSE:30> keresztül", "6 <PAUSE:30> keresztül"}});
}

// Whole events, spoken in the ssml format.
TEST(HuHuSentences, AreSpokenExactly) {
    // The first and third events need the hooks to come out right. "Haladjon tovább 6 kilométeren
    // keresztül" carries the added suffix. In the third, "0.5" gets its comma, and the clause "a
    // {STREET} utcára" filled with "Kert utca" gives "a Kert utca utcára", which is shortened to
    // "a Kert utcára".
    expect_events("hu-HU", {
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "dist_to": 6000, "dist_unit": "KILOMETERS",
            "dist_to_unit_string": "6"}})",
         "Haladjon tovább 6 kilométeren keresztül."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "200 méter után megérkezik a köztes célponthoz, amely a jobb oldalon található."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "next_street": [{"language_code": "hu", "text": "Kert utca"}],
            "dist_to": 500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5"}})",
         "0,5 kilométer után forduljon balra a Kert utcára."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(HuHuTables, HoldTheFixedRowsExactly) {
    // The unit and street rows must keep the wording that the sentence repairs look for. A unit
    // stored with its suffix, or a street clause without "utcán" or "utcára", would change what
    // the hook receives, so change such a row together with the rewrite cases above. Singular and
    // plural unit ids hold the same word but are pinned separately.
    expect_fixed_texts("hu-HU", {
        {"skin", "language", "Hungarian"},
        {"skin", "language_id", "27"},
        {"skin", "language_loc", "Magyar"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "hu-HU"},
        {"skin", "ngLangCode", "hun"},
        {"skin", "marc_code", "HUN"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "a {ROUTE} úton, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "a {ROUTE} útra, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "a {ROUTE} út, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "a {ROUTE} úton"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "a {ROUTE} útra"},
        {"clauses", "nav.clause.DIRECTION.route.the", "a {ROUTE} út"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "a {STREET} utcán, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "a {STREET} utcára, {SIGNPOST} felé"},
        {"clauses", "nav.clause.DIRECTION.street.on", "a {STREET} utcán"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "a {STREET} utcára"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "használja {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "használja {LANE}, és {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "láb"},
        {"variables", "nav.variable.UNIT.kilometer", "kilométer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilométer"},
        {"variables", "nav.variable.UNIT.meters", "méter"},
        {"variables", "nav.variable.UNIT.mile", "mérföld"},
        {"variables", "nav.variable.UNIT.miles", "mérföld"},
        {"variables", "nav.variable.UNIT.yards", "yard"},
    });
}

}  // namespace
}  // namespace routespeak
