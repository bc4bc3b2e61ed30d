// da-DK: the decimal comma, the definite destination word, and the rows the
// language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The hook changes just the decimal point. The unit word comes from its row as it stands, and
// since the kilometer and kilometers rows both say "kilometer", 0.5 and 1 are spoken with the same
// word. Nothing here depends on the size of the number.
TEST(DaDkHooks, DistanceHasTheDecimalComma) {
    // A point becomes a comma when it has digits on both sides. In "1.2.3" the first match takes
    // "1.2" and the search goes on behind it, at ".3", where no digit is left in front of the
    // point, so the result is "1,2.3". For the same reason ".5" stays as given. Text that already
    // has a comma passes through, and an unknown unit leaves no trailing blank behind the number.
    expect_distances("da-DK", {
        {"0.5", "kilometers", "0,5 kilometer"},
        {"1.25", "kilometers", "1,25 kilometer"},
        {"1", "kilometer", "1 kilometer"},
        {"300", "meters", "300 meter"},
        {"2", "miles", "2 miles"},
        {"0.3", "miles", "0,3 miles"},
        {"500", "feet", "500 feet"},
        {"1.2.3", "meters", "1,2.3 meter"},
        {".5", "meters", ".5 meter"},
        {"0,5", "kilometers", "0,5 kilometer"},
        // A unit without a row: the distance text alone.
        {"0.5", "furlongs", "0,5"}});
}

// The goal row holds the bare lower-case "mål", which fits in the middle of a sentence after
// "dit". Where a frame puts the same word at the start of a second sentence, it needs the definite
// form and a capital. The hook therefore looks at the words around it: a full stop, one blank, the
// lower-case word and another blank. "Målet" then takes its place.
TEST(DaDkHooks, DestinationOpeningALaterSentenceIsDefinite) {
    // Each near miss breaks one part of that condition: no full stop before the word at the very
    // start of the text, a capital already there, a full stop or comma right after the word, two
    // blanks, or a longer word such as "målet". The first rows show that each hit in a sentence is
    // replaced, not just the first. In the last row "St. mål Vej" lies inside the phoneme span and
    // is kept, while the ". mål " that follows the closing mark becomes ". Målet ".
    expect_rewrites("da-DK", {
        {"Drej til højre. mål er foran dig.", "Drej til højre. Målet er foran dig."},
        {"Du er fremme. mål er på din venstre side. Du er fremme. mål er foran dig.",
         "Du er fremme. Målet er på din venstre side. Du er fremme. Målet er foran dig."},
        // Near misses stay as they are.
        {"Tag den første frakørsel i rundkørslen, hvorefter du vil nå dit mål.",
         "Tag den første frakørsel i rundkørslen, hvorefter du vil nå dit mål."},
        {"mål er foran dig.", "mål er foran dig."},
        {"Drej til højre. Mål er foran dig.", "Drej til højre. Mål er foran dig."},
        {"Drej til højre. mål. Nu.", "Drej til højre. mål. Nu."},
        {"Drej til højre. mål, nu.", "Drej til højre. mål, nu."},
        {"Drej til højre.  mål er foran dig.", "Drej til højre.  mål er foran dig."},
        {"Drej til højre. målet er foran dig.", "Drej til højre. målet er foran dig."},
        {"Drej til højre. waypoint er foran dig.", "Drej til højre. waypoint er foran dig."},
        // Never inside a placeholder's parameter or a phoneme span.
        {"Kør. <AUDIO:a. mål .wav> Kør.", "Kør. <AUDIO:a. mål .wav> Kør."},
        {"Drej ind på <BEGIN_PHONEME:x>St. mål Vej<END_PHONEME>. mål er foran dig.",
         "Drej ind på <BEGIN_PHONEME:x>St. mål Vej<END_PHONEME>. Målet er foran dig."}});
}

// Whole events, spoken in the ssml format.
TEST(DaDkSentences, AreSpokenExactly) {
    // The first two events differ in the goal. For END the frame yields ". mål er" and the hook
    // makes it "Målet"; for STOPOVER the word is "waypoint", which the hook does not touch, so it
    // stays in lower case after the full stop. The other three share a dist_to of 300, so their
    // wording comes from dist_to_unit_string and the unit. Half miles have phrases of their own:
    // "0.5" becomes "en halv mile" and "2.5" becomes "to og en halv miles". Kilometers have none
    // here, and "1.5" is spoken with digits and a comma.
    expect_events("da-DK", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Om 200 meter er du fremme. Målet er på din højre side."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Om 200 meter er du fremme. waypoint er på din venstre side."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Om en halv mile, drej til venstre."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
         "Om to og en halv miles, drej til venstre."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5"}})",
         "Om 1,5 kilometer, drej til venstre."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(DaDkTables, HoldTheFixedRowsExactly) {
    // Each entry names a table, a row id and the full text. Some rows depend on each other. The
    // goal "mål" has to stay bare and in lower case, because the roundabout template puts it after
    // "dit" and the sentence hook searches for exactly that spelling; with "Målet" in the row, the
    // template would say "dit Målet". The side phrases carry their own preposition, as in "på din
    // venstre side", so a frame that uses them must not add one.
    expect_fixed_texts("da-DK", {
        {"skin", "language", "Danish"},
        {"skin", "language_id", "37"},
        {"skin", "language_loc", "dansk"},
        {"skin", "LocalizedType", "talesyntese"},
        {"skin", "language_code", "da-DK"},
        {"skin", "ngLangCode", "dan"},
        {"skin", "marc_code", "DAN"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "på {ROUTE} mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "ind på {ROUTE} mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "mod {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "ind på {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "på {STREET} mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "ind på {STREET} mod {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "på {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "ind på {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "brug {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "brug {LANE} og {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "feet"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometer"},
        {"variables", "nav.variable.UNIT.meters", "meter"},
        {"variables", "nav.variable.UNIT.mile", "mile"},
        {"variables", "nav.variable.UNIT.miles", "miles"},
        {"variables", "nav.variable.UNIT.yards", "yards"},
        {"variables", "nav.variable.DISTANCE.quartermile", "en kvart mile"},
        {"variables", "nav.variable.DISTANCE.halfmile", "en halv mile"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "trekvart mile"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "én og en halv miles"},
        {"variables", "nav.variable.DISTANCE.9andhalfmiles", "ni og en halv miles"},
        {"variables", "nav.variable.HIGHWAY.regular", "motorvejen"},
        {"variables", "nav.variable.HIGHWAY.urban", "motorvejen"},
        {"variables", "nav.variable.immediately", "straks"},
        {"variables", "nav.variable.SIDE.left", "på din venstre side"},
        {"variables", "nav.variable.SIDE.front", "foran dig"},
        {"variables", "nav.variable.MOVE.turnleft", "drej til venstre"},
        {"variables", "nav.variable.MOVE.keepright", "hold til højre"},
        {"variables", "nav.variable.MOVE.secondleft", "tag anden vej til venstre"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "tag den første frakørsel"},
        {"variables", "nav.variable.LANE.any", "enhver vejbane"},
        {"variables", "nav.variable.LANE.left.1", "den venstre vejbane"},
        {"variables", "nav.variable.LANE.left.2", "de venstre to vejbaner"},
        {"variables", "nav.variable.LANDMARK.light", "ved trafiklyset"},
        {"variables", "nav.variable.LANDMARK.nextlight", "ved det næste trafiklys"},
        {"variables", "nav.variable.LANDMARK.endofroad", "ved enden af vejen"},
        {"variables", "nav.variable.GOAL.destination", "mål"},
        {"variables", "nav.variable.GOAL.waypoint", "waypoint"},
        {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Kør ind i rundkørslen."},
        {"templates", "nav.-.exitroundabout.-.-.arrive.-.goal", "{TAKE_NTH_EXIT} i rundkørslen, hvorefter du vil nå dit {NEXT_GOAL}."},
    });
}

}  // namespace
}  // namespace routespeak
