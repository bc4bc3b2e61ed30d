// it-IT: the decimal comma, the sentence left as the frames fill it, whole
// events, and the rows the package's tables must hold exactly.
#include <gtest/gtest.h>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"
#include "translations/it-IT/romance_events.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;
using namespace testing::romance_events;

// Checks that the Italian package sets its decimal comma while the distance phrase is built and
// then passes the finished sentence on untouched. A number elsewhere in the sentence, such as one
// in a street name, therefore keeps its point. The event test speaks the shared romance events and
// so covers distance, templates and variables together, while the fixed rows hold many of the
// words those sentences are built from.
TEST(ItItHooks, AreTheDecimalCommaAndTheBaseSentenceHook) {
    // The expected distance hook is given as the address of one function, and the sentence member
    // is left at its default. Replacing the function means changing this line as well as the rows
    // below.
    expect_hooks("it-IT", {.distance = &lang::decimal_comma_distance});
}

// The comma needs a digit on both sides of the point: "12.75" becomes "12,75", while ".5" and "5."
// keep the point and are still joined to their unit word. Whole numbers such as "300" pass through
// unchanged.
TEST(ItItHooks, DistanceHasTheDecimalComma) {
    // The unit key decides between singular and plural, not the number: "0.5" with "mile" gives
    // "miglio", but "0.5" with "kilometers" gives "chilometri". "1" comes out as "1 chilometro"
    // because its key is the singular one.
    expect_distances("it-IT", {
        {"0.5", "kilometers", "0,5 chilometri"},
        {"12.75", "kilometers", "12,75 chilometri"},
        {"300", "meters", "300 metri"},
        {".5", "kilometers", ".5 chilometri"},
        {"5.", "kilometers", "5. chilometri"},
        {"0.5", "mile", "0,5 miglio"},
        {"2.25", "miles", "2,25 miglia"},
        {"1", "kilometer", "1 chilometro"},
        {"500", "feet", "500 piedi"},
        {"200", "yards", "200 iarde"}});
}

// Both rows expect their input back, so a cleanup or comma rule added to the sentence hook would
// fail here first.
TEST(ItItHooks, SentenceIsLeftAsTheFramesFillIt) {
    // The first row keeps its two blanks before the full stop, which means that even spacing can't
    // be left to this hook. The second keeps "Via 2.5", where the point belongs to the name and a
    // comma rule run over the whole sentence would alter it.
    expect_rewrites("it-IT", {
        {"voltate a sinistra  .", "voltate a sinistra  ."},
        {"su Via 2.5 <AUDIO:a.wav>", "su Via 2.5 <AUDIO:a.wav>"}});
}

// Whole events, spoken in the ssml format: no comma after a route without
// a signpost, no blank left by an empty "immediatamente", and "alla vostra"
// before both goal words, which are feminine.
TEST(ItItSentences, AreSpokenExactly) {
    // The two half-mile events differ in dist_unit alone: MILES with "0.5" takes the phrase "mezzo
    // miglio", MILE with "0.5" goes through the distance hook and gives "0,5 miglio". At the
    // roundabout, extra_integer picks the exit, 2 for "seconda" and 3 for "terza". The second turn
    // is 40 meters on in one event and 900 in the other, and just the near one gains
    // "immediatamente". The highway exit names the next route, A34, and not the current one, M40.
    expect_events("it-IT", {
        {kHalfMile, "Tra mezzo miglio, voltate a sinistra."},
        {kTwoAndAHalfMiles, "Tra due miglia e mezzo, voltate a sinistra."},
        {kHalfOfOneMile, "Tra 0,5 miglio, voltate a sinistra."},
        {kExitTowardsRoute, "Tra 1,5 chilometri, tenete la sinistra per prendere l'uscita 9 verso A34."},
        {kRoundaboutThenCloseTurn, "Alla rotonda prendete la seconda uscita, in seguito voltate a destra immediatamente."},
        {kRoundaboutThenTurn, "Alla rotonda prendete la seconda uscita, in seguito voltate a destra."},
        {kRoundaboutThenWaypoint, "Alla rotonda prendete la terza uscita, in seguito sarete arrivati alla vostra tappa."},
        {kDestinationOnTheRight, "Tra 800 metri, arriverete alla vostra destinazione, sulla destra."},
        {kAtWaypoint, "Siete arrivati alla vostra tappa."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(ItItTables, HoldTheFixedRowsExactly) {
    // Italian wording ties several of these rows together. The arrival template has "alla vostra"
    // written into it, so a new goal word must suit that article, as "destinazione" and "tappa"
    // do. Articles and elisions sit inside the values ("l'autostrada", "la superstrada", "prendete
    // l'ottava uscita"), so a template that uses them must not add its own. The template ending in
    // "{NEXT_TURN_KEEP} {IMMEDIATELY}." has a blank before its last placeholder, the one that must
    // not be heard or written when the word is left out.
    expect_fixed_texts("it-IT", {
        {"skin", "language", "Italian"},
        {"skin", "language_id", "33"},
        {"skin", "language_loc", "Italiano"},
        {"skin", "LocalizedType", "sintesi vocale"},
        {"skin", "language_code", "it-IT"},
        {"skin", "ngLangCode", "ita"},
        {"skin", "marc_code", "ITA"},
        {"clauses", "nav.clause.DIRECTION.route.the", "la {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "sulla {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "sulla {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} verso {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "sulla {ROUTE} verso {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "sulla {ROUTE} verso {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "verso {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "verso {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "su {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "su {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "su {STREET} verso {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "su {STREET} verso {SIGNPOST}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "usate {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "usate {LANE} e {MOVE}"},
        {"variables", "nav.variable.UNIT.meters", "metri"},
        {"variables", "nav.variable.UNIT.kilometer", "chilometro"},
        {"variables", "nav.variable.UNIT.kilometers", "chilometri"},
        {"variables", "nav.variable.UNIT.feet", "piedi"},
        {"variables", "nav.variable.UNIT.yards", "iarde"},
        {"variables", "nav.variable.UNIT.mile", "miglio"},
        {"variables", "nav.variable.UNIT.miles", "miglia"},
        {"variables", "nav.variable.DISTANCE.quartermile", "un quarto di miglio"},
        {"variables", "nav.variable.DISTANCE.halfmile", "mezzo miglio"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "tre quarti di miglio"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "un miglio e mezzo"},
        {"variables", "nav.variable.immediately", "immediatamente"},
        {"variables", "nav.variable.GOAL.destination", "destinazione"},
        {"variables", "nav.variable.GOAL.waypoint", "tappa"},
        {"variables", "nav.variable.HIGHWAY.regular", "l'autostrada"},
        {"variables", "nav.variable.HIGHWAY.urban", "la superstrada"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "prendete la prima uscita"},
        {"variables", "nav.variable.TAKENTHEXIT.8", "prendete l'ottava uscita"},
        {"variables", "nav.variable.MOVE.turnleft", "voltate a sinistra"},
        {"variables", "nav.variable.LANE.left.1", "la corsia sinistra"},
        {"variables", "nav.variable.LANE.left.2", "le due corsie a sinistra"},
        {"variables", "nav.variable.LANDMARK.light", "al semaforo"},
        {"variables", "nav.variable.LANDMARK.nextlight", "al prossimo semaforo"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "due miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.3andhalfmiles", "tre miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.4andhalfmiles", "quattro miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.5andhalfmiles", "cinque miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.6andhalfmiles", "sei miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.7andhalfmiles", "sette miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.8andhalfmiles", "otto miglia e mezzo"},
        {"variables", "nav.variable.DISTANCE.9andhalfmiles", "nove miglia e mezzo"},
        {"templates", "nav.-.enterroundabout.-.-.arrive.-.goal", "Entrate nella rotonda, in seguito sarete arrivati alla vostra {NEXT_GOAL}."},
        {"templates", "nav.-.exitroundabout.-.-.-.-.-", "Alla rotonda {TAKE_NTH_EXIT}."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "Alla rotonda {TAKE_NTH_EXIT}, in seguito {NEXT_TURN_KEEP} {IMMEDIATELY}."},
    });
}

}  // namespace
}  // namespace routespeak
