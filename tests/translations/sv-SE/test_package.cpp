// sv-SE: the decimal comma, the pronoun of the waypoint, and the rows the
// language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

TEST(SvSeHooks, DistanceHasTheDecimalComma) {
    expect_distances("sv-SE", {
        {"0.5", "kilometers", "0,5 kilometer"},
        {"0.75", "kilometers", "0,75 kilometer"},
        {"300", "meters", "300 meter"},
        {"1.2.3", "meters", "1,2.3 meter"},
        {"0.3", "miles", "0,3 engelska mil"},
        {"1", "mile", "1 engelsk mil"},
        {"200", "yards", "200 yard"},
        {"5.", "meters", "5. meter"},
        {"0.5", "furlongs", "0,5"}});
}

TEST(SvSeHooks, PronounAgreesWithTheWaypoint) {
    expect_rewrites("sv-SE", {
        {"Du är framme vid vägpunkten. Det ligger på vänster sida.",
         "Du är framme vid vägpunkten. Den ligger på vänster sida."},
        {"Du är framme vid målet. Det ligger på vänster sida.",
         "Du är framme vid målet. Det ligger på vänster sida."},
        {"Framme vid vägpunkten. Det ligger här. Sedan vägpunkten. Det ligger där.",
         "Framme vid vägpunkten. Den ligger här. Sedan vägpunkten. Den ligger där."},
        // Any ASCII punctuation mark before the blank becomes the full stop.
        {"Vid vägpunkten! Det ligger här.", "Vid vägpunkten. Den ligger här."},
        {"Vid vägpunkten, Det ligger här.", "Vid vägpunkten. Den ligger här."},
        // Near misses stay as they are.
        {"Vid vägpunkten. det ligger här.", "Vid vägpunkten. det ligger här."},
        {"Vid vägpunkten.  Det ligger här.", "Vid vägpunkten.  Det ligger här."},
        {"Och sedan är du framme vid vägpunkten.", "Och sedan är du framme vid vägpunkten."},
        {"Vid vägpunkten. Detta är allt.", "Vid vägpunkten. Detta är allt."},
        {"Vid vägpunkten. Detå.", "Vid vägpunkten. Detå."},
        {"Vid vägpunktens Det ligger här.", "Vid vägpunktens Det ligger här."},
        {"Vid vägpunkten\u2026 Det ligger här.", "Vid vägpunkten\u2026 Det ligger här."},
        {"Vid vägpunkten. Det", "Vid vägpunkten. Den"},
        // Never inside a placeholder's parameter or a phoneme span.
        {"Kör <AUDIO:vägpunkten. Det.wav> nu.", "Kör <AUDIO:vägpunkten. Det.wav> nu."},
        {"In på <BEGIN_PHONEME:x>vägpunkten. Det<END_PHONEME>. Det ligger här.",
         "In på <BEGIN_PHONEME:x>vägpunkten. Det<END_PHONEME>. Det ligger här."},
        {"Vid vägpunkten. Det<PAUSE:300> ligger här.", "Vid vägpunkten. Den<PAUSE:300> ligger här."},
        {"Vid vägpunkten<PAUSE:300> Det ligger här.", "Vid vägpunkten<PAUSE:300> Det ligger här."}});
}

// Whole events, spoken in the ssml format.
TEST(SvSeSentences, AreSpokenExactly) {
    expect_events("sv-SE", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Om 200 meter är du framme vid målet. Det ligger på höger sida."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Om 200 meter är du framme vid vägpunkten. Den ligger på vänster sida."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Om en halv engelsk mil, sväng till vänster."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "6.5"}})",
         "Om sex och en halv engelska mil, sväng till vänster."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT",
            "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS",
            "dist_to_unit_string": "300"}, "maneuver_2": {"id": "END", "street_road_class": "STREET",
            "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
         "Om 300 meter, ta den andra avfarten i rondellen och sedan är du framme vid målet."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(SvSeTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("sv-SE", {
        {"skin", "language", "Swedish"},
        {"skin", "language_id", "39"},
        {"skin", "language_loc", "Svenska"},
        {"skin", "LocalizedType", "talsyntes"},
        {"skin", "language_code", "sv-SE"},
        {"skin", "ngLangCode", "swe"},
        {"skin", "marc_code", "SWE"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "på {ROUTE} i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "in på {ROUTE} i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "i riktning mot {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "in på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "på {STREET} i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "in på {STREET} i riktning mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "på {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "in på {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "kör i {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "kör i {LANE} och {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "feet"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometer"},
        {"variables", "nav.variable.UNIT.meters", "meter"},
        {"variables", "nav.variable.UNIT.mile", "engelsk mil"},
        {"variables", "nav.variable.UNIT.miles", "engelska mil"},
        {"variables", "nav.variable.UNIT.yards", "yard"},
        {"variables", "nav.variable.GOAL.destination", "målet"},
        {"variables", "nav.variable.GOAL.waypoint", "vägpunkten"},
        {"variables", "nav.variable.HIGHWAY.regular", "motorvägen"},
        {"variables", "nav.variable.HIGHWAY.urban", "tätortsmotorvägen"},
        {"variables", "nav.variable.immediately", "direkt"},
        {"variables", "nav.variable.MOVE.turnleft", "sväng till vänster"},
        {"variables", "nav.variable.MOVE.keepleft", "håll till vänster"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "ta den första avfarten"},
        {"variables", "nav.variable.LANE.left.1", "vänster fil"},
        {"variables", "nav.variable.LANE.left.2", "de två vänstra filerna"},
        {"variables", "nav.variable.SIDE.left", "på vänster sida"},
        {"variables", "nav.variable.DISTANCE.quartermile", "en kvarts engelsk mil"},
        {"variables", "nav.variable.DISTANCE.halfmile", "en halv engelsk mil"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "tre fjärdedels engelsk mil"},
    });
}

}  // namespace
}  // namespace routespeak
