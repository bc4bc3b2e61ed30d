// ro-RO: the decimal comma, the destination word in its definite form where
// the sentence needs it, whole events, and the rows the package's tables
// must hold exactly.
#include <gtest/gtest.h>

#include "translations/it-IT/romance_events.hpp"
#include "translations/ro-RO/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;
using namespace testing::romance_events;

TEST(RoRoHooks, AreTheDecimalCommaAndTheGoalAgreement) {
    expect_hooks("ro-RO", {.distance = &lang::decimal_comma_distance,
                           .sentence = &ro_ro::apply_language_specific_mods});
}

// The hook never fits the unit word to the number.
TEST(RoRoHooks, DistanceHasTheDecimalComma) {
    expect_distances("ro-RO", {
        {"0.3", "miles", "0,3 mile"},
        {"1.5", "kilometers", "1,5 kilometri"},
        {"800", "meters", "800 metri"},
        {"1", "kilometer", "1 kilometru"},
        {"1", "kilometers", "1 kilometri"},
        {"0.5", "mile", "0,5 milă"},
        {".5", "meters", ".5 metri"},
        {"500", "feet", "500 picioare"},
        {"200", "yards", "200 yarzi"}});
}

TEST(RoRoHooks, GiveTheDestinationItsDefiniteForm) {
    expect_rewrites("ro-RO", {
        // Where each rewrite applies, and where it does not.
        {"Ați ajuns. destinație aici. destinație", "Ați ajuns. Destinația aici. Destinația"},
        {"veți ajunge la destinație dumneavoastră", "veți ajunge la destinația dumneavoastră"},
        {"Ați ajuns la destinație.", "Ați ajuns la destinație."},
        {"Gata.  destinație", "Gata.  destinație"},
        {"destinație în stânga", "destinație în stânga"},
        {"Gata. punctul intermediar", "Gata. punctul intermediar"},
        {"la punctul intermediar dumneavoastră", "la punctul intermediar dumneavoastră"},
        {"la destinație, în stânga dumneavoastră", "la destinație, în stânga dumneavoastră"},
        {"la destinație  dumneavoastră", "la destinație  dumneavoastră"},
        {"pe Str. destinație 5", "pe Str. Destinația 5"},
        // The rules applied by hand to new inputs: both in one sentence, at its
        // end and before a placeholder.
        {"Apoi. destinație la destinație dumneavoastră.", "Apoi. Destinația la destinația dumneavoastră."},
        {"Bun. destinație", "Bun. Destinația"},
        {"Bun. destinație<AUDIO:a.wav>", "Bun. Destinația<AUDIO:a.wav>"},
        // A longer word after the full stop is no destination word: the text
        // alone would turn "destinației" into "Destinațiai".
        {"Gata. destinației", "Gata. destinației"},
        {"Gata. destinației noi", "Gata. destinației noi"},
        {"Gata. destinațieă", "Gata. destinațieă"},
        // Near misses: another letter for ț (cedilla U+0163), a capital, no blank.
        {"Gata. destinaţie", "Gata. destinaţie"},
        {"Gata. Destinație", "Gata. Destinație"},
        {"Gata.destinație", "Gata.destinație"},
        // Placeholders, their parameters and phoneme spans are never rewritten.
        {"<AUDIO:. destinație.wav> la destinație dumneavoastră", "<AUDIO:. destinație.wav> la destinația dumneavoastră"},
        {"pe <BEGIN_PHONEME:x>Piața. destinație<END_PHONEME>. destinație", "pe <BEGIN_PHONEME:x>Piața. destinație<END_PHONEME>. Destinația"},
        {"<BEGIN_PHONEME_DEFAULT>la destinație dumneavoastră<END_PHONEME>", "<BEGIN_PHONEME_DEFAULT>la destinație dumneavoastră<END_PHONEME>"},
    });
}

// Whole events, spoken in the ssml format: "imediat" right after "și apoi",
// no comma after a route without a signpost, the destination in its definite
// form before "dumneavoastră" only, and the waypoint as written.
TEST(RoRoSentences, AreSpokenExactly) {
    expect_events("ro-RO", {
        {kHalfMile, "Peste o jumătate de milă, virați la stânga."},
        {kTwoAndAHalfMiles, "Peste două mile și jumătate, virați la stânga."},
        {kHalfOfOneMile, "Peste 0,5 milă, virați la stânga."},
        {kExitTowardsRoute, "Peste 1,5 kilometri, păstrați stânga pentru a lua ieșirea 9 spre A34."},
        {kRoundaboutThenCloseTurn, "La sensul giratoriu, virați pe a doua ieșire și apoi imediat virați la dreapta."},
        {kRoundaboutThenTurn, "La sensul giratoriu, virați pe a doua ieșire și apoi virați la dreapta."},
        {kRoundaboutThenWaypoint, "La sensul giratoriu, virați pe a treia ieșire și apoi veți ajunge la punctul intermediar dumneavoastră."},
        {kDestinationOnTheRight, "Peste 800 metri, veți ajunge la destinație, în dreapta dumneavoastră."},
        {kAtWaypoint, "Ați ajuns la punctul intermediar dumneavoastră."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(RoRoTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("ro-RO", {
        {"skin", "language", "Romanian"},
        {"skin", "language_id", "42"},
        {"skin", "language_loc", "Română"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "ro-RO"},
        {"skin", "ngLangCode", "rum"},
        {"skin", "marc_code", "RUM"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "pe {ROUTE} spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "pe {ROUTE} spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "spre {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "pe {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "pe {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "pe {STREET} spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "pe {STREET} spre {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "pe {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "pe {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "folosiți {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "folosiți {LANE} și {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "picioare"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometru"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometri"},
        {"variables", "nav.variable.UNIT.meters", "metri"},
        {"variables", "nav.variable.UNIT.mile", "milă"},
        {"variables", "nav.variable.UNIT.miles", "mile"},
        {"variables", "nav.variable.UNIT.yards", "yarzi"},
        {"variables", "nav.variable.DISTANCE.quartermile", "un sfert de milă"},
        {"variables", "nav.variable.DISTANCE.halfmile", "o jumătate de milă"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "trei sferturi de milă"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "o milă și jumătate"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "două mile și jumătate"},
        {"variables", "nav.variable.immediately", "imediat"},
        {"variables", "nav.variable.HIGHWAY.regular", "autostradă"},
        {"variables", "nav.variable.HIGHWAY.urban", "autostradă"},
        {"variables", "nav.variable.SIDE.left", "în stânga dumneavoastră"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "virați pe prima ieșire"},
        {"variables", "nav.variable.GOAL.destination", "destinație"},
        {"variables", "nav.variable.GOAL.waypoint", "punctul intermediar"},
        {"variables", "nav.variable.DISTANCE.9andhalfmiles", "nouă mile și jumătate"},
        {"variables", "nav.variable.SIDE.right", "în dreapta dumneavoastră"},
        {"variables", "nav.variable.SIDE.front", "în fața dumneavoastră"},
        {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Intrați în sensul giratoriu."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "La sensul giratoriu, {TAKE_NTH_EXIT} și apoi {IMMEDIATELY} {NEXT_TURN_KEEP}."},
    });
}

}  // namespace
}  // namespace routespeak
