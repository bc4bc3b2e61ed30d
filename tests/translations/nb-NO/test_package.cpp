// nb-NO: the decimal comma, "så" after a turn or keep that follows "og", and
// the rows the language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

TEST(NbNoHooks, DistanceHasTheDecimalComma) {
    expect_distances("nb-NO", {
        {"0.5", "kilometers", "0,5 kilometer"},
        {"0.75", "kilometers", "0,75 kilometer"},
        {"300", "meters", "300 meter"},
        {"1.2.3", "meters", "1,2.3 meter"},
        {"0.3", "miles", "0,3 miles"},
        {"1", "mile", "1 mile"},
        {"500", "feet", "500 fot"},
        {"0.5", "furlongs", "0,5"}});
}

TEST(NbNoHooks, ThenGoesAfterTheVerbOfATurnOrKeepAfterAnd) {
    expect_rewrites("nb-NO", {
        {"ta andre avkjøring i rundkjøringen og sving til venstre .",
         "ta andre avkjøring i rundkjøringen og sving så til venstre ."},
        {"ta andre avkjøring i rundkjøringen og sving til venstre øyeblikkelig.",
         "ta andre avkjøring i rundkjøringen og sving så til venstre øyeblikkelig."},
        {"Sving til venstre og hold til høyre.", "Sving til venstre og hold så til høyre."},
        {"bruk venstre fil og sving til venstre.", "bruk venstre fil og sving så til venstre."},
        {"Ta første avkjøring og sving til høyre og hold til venstre og sving til venstre.",
         "Ta første avkjøring og sving så til høyre og hold så til venstre og sving så til venstre."},
        // An "og" that ends a longer word counts too.
        {"Fortsett rett frem i Prog sving til høyre.", "Fortsett rett frem i Prog sving så til høyre."},
        // Near misses stay as they are.
        {"Sving til venstre og sving skarpt mot venstre.", "Sving til venstre og sving skarpt mot venstre."},
        {"Sving til venstre og sving slakt mot høyre.", "Sving til venstre og sving slakt mot høyre."},
        {"Sving til venstre og hold deg i midten.", "Sving til venstre og hold deg i midten."},
        {"Sving til venstre og ta andre vei til venstre.", "Sving til venstre og ta andre vei til venstre."},
        {"Sving til venstre og fortsett rett frem.", "Sving til venstre og fortsett rett frem."},
        {"sving til venstre, hold til høyre.", "sving til venstre, hold til høyre."},
        {"Og sving til venstre.", "Og sving til venstre."},
        {"Sving til høyre og sving så til venstre.", "Sving til høyre og sving så til venstre."},
        {"Sving til høyre og  sving til venstre.", "Sving til høyre og  sving til venstre."},
        // Never inside a placeholder's parameter or a phoneme span.
        {"Kjør <AUDIO:og sving til.wav> nå.", "Kjør <AUDIO:og sving til.wav> nå."},
        {"Inn på <BEGIN_PHONEME:x>Bog sving til<END_PHONEME> og sving til venstre.",
         "Inn på <BEGIN_PHONEME:x>Bog sving til<END_PHONEME> og sving så til venstre."}});
}

// Whole events, spoken in the ssml format.
// The second event only moves the second maneuver closer: the events are
// spoken one after the other on the same input record.
TEST(NbNoSentences, AreSpokenExactly) {
    expect_events("nb-NO", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT",
            "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS",
            "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET",
            "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 400, "dist_unit": "METERS",
            "dist_to_unit_string": "400"}})",
         "Om 300 meter, ta andre avkjøring i rundkjøringen og sving så til venstre."},
        {R"({"maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET",
            "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 40, "dist_unit": "METERS",
            "dist_to_unit_string": "40"}})",
         "Om 300 meter, ta andre avkjøring i rundkjøringen og sving så til venstre øyeblikkelig."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "lane_information": [1, 0, 0], "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Om en halv mile, bruk venstre fil og sving så til venstre."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "side_of_destination": "LEFT", "dist_to": 200,
            "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Om 200 meter når du veipunktet på venstre side."}},
        Record::kept);
}

// The rows whose texts are fixed, byte for byte.
TEST(NbNoTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("nb-NO", {
        {"skin", "language", "Norwegian"},
        {"skin", "language_id", "44"},
        {"skin", "language_loc", "Norsk"},
        {"skin", "LocalizedType", "talesyntese"},
        {"skin", "language_code", "nb-NO"},
        {"skin", "ngLangCode", "nor"},
        {"skin", "marc_code", "NOR"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "på {ROUTE} mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "inn på {ROUTE} mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "mot {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "inn på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "på {STREET} mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "inn på {STREET} mot {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "på {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "inn på {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "bruk {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "bruk {LANE} og {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "fot"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometer"},
        {"variables", "nav.variable.UNIT.meters", "meter"},
        {"variables", "nav.variable.UNIT.mile", "mile"},
        {"variables", "nav.variable.UNIT.miles", "miles"},
        {"variables", "nav.variable.UNIT.yards", "yard"},
        {"variables", "nav.variable.MOVE.continuestraight", "fortsett rett frem"},
        {"variables", "nav.variable.MOVE.keepleft", "hold til venstre"},
        {"variables", "nav.variable.MOVE.keepmiddle", "hold deg i midten"},
        {"variables", "nav.variable.MOVE.keepright", "hold til høyre"},
        {"variables", "nav.variable.MOVE.secondleft", "ta andre vei til venstre"},
        {"variables", "nav.variable.MOVE.secondright", "ta andre vei til høyre"},
        {"variables", "nav.variable.MOVE.thirdleft", "ta tredje vei til venstre"},
        {"variables", "nav.variable.MOVE.thirdright", "ta tredje vei til høyre"},
        {"variables", "nav.variable.MOVE.turnleft", "sving til venstre"},
        {"variables", "nav.variable.MOVE.turnright", "sving til høyre"},
        {"variables", "nav.variable.MOVE.turnsharplyleft", "sving skarpt mot venstre"},
        {"variables", "nav.variable.MOVE.turnsharplyright", "sving skarpt mot høyre"},
        {"variables", "nav.variable.MOVE.turnslightlyleft", "sving slakt mot venstre"},
        {"variables", "nav.variable.MOVE.turnslightlyright", "sving slakt mot høyre"},
        {"variables", "nav.variable.GOAL.destination", "bestemmelsesstedet"},
        {"variables", "nav.variable.GOAL.waypoint", "veipunktet"},
        {"variables", "nav.variable.HIGHWAY.regular", "motorveien"},
        {"variables", "nav.variable.HIGHWAY.urban", "bymotorveien"},
        {"variables", "nav.variable.immediately", "øyeblikkelig"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "ta første avkjøring"},
        {"variables", "nav.variable.LANE.left.1", "venstre fil"},
        {"variables", "nav.variable.LANE.left.2", "de to filene til venstre"},
        {"variables", "nav.variable.DISTANCE.quartermile", "en kvart mile"},
        {"variables", "nav.variable.DISTANCE.halfmile", "en halv mile"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "tre kvart mile"},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "{TAKE_NTH_EXIT} i rundkjøringen og {NEXT_TURN_KEEP} {IMMEDIATELY}."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.direction", "{TAKE_NTH_EXIT} i rundkjøringen og {NEXT_TURN_KEEP} {IMMEDIATELY} {NEXT_DIRECTION}."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.direction-landmark", "{TAKE_NTH_EXIT} i rundkjøringen og {NEXT_TURN_KEEP} {NEXT_LANDMARK} {NEXT_DIRECTION}."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.landmark", "{TAKE_NTH_EXIT} i rundkjøringen og {NEXT_TURN_KEEP} {NEXT_LANDMARK}."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.tocontinue.direction", "{TAKE_NTH_EXIT} i rundkjøringen og {NEXT_TURN_KEEP} for å fortsette {NEXT_DIRECTION}."},
    });
}

}  // namespace
}  // namespace routespeak
