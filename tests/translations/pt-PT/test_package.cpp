// pt-PT: its kilometer words, its own sentences and the rows its tables must
// hold exactly (the hooks and rows it shares with pt-BR are tested in
// shared/test_portuguese_packages.cpp).
#include <gtest/gtest.h>

#include "translations/it-IT/romance_events.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;
using namespace testing::romance_events;

// The kilometer words differ in their accent; the hook never fits the word
// to the number.
TEST(PtPtHooks, DistanceHasTheDecimalComma) {
    expect_distances("pt-PT", {
        {"1.5", "kilometers", "1,5 quilómetros"},
        {"1", "kilometer", "1 quilómetro"},
        {"1", "kilometers", "1 quilómetros"},
        {".5", "kilometers", ".5 quilómetros"}});
}

// Whole events, spoken in the ssml format: "imediatamente" follows the
// second move, and "ponto de" fits the masculine "destino" and the feminine
// "escala" alike.
TEST(PtPtSentences, AreSpokenExactly) {
    expect_events("pt-PT", {
        {kHalfMile, "Dentro de meia milha, vire à esquerda."},
        {kTwoAndAHalfMiles, "Dentro de duas milhas e meia, vire à esquerda."},
        {kHalfOfOneMile, "Dentro de 0,5 milha, vire à esquerda."},
        {kExitTowardsRoute, "Dentro de 1,5 quilómetros, mantenha-se à esquerda para apanhar a saída 9 em direção a A34."},
        {kRoundaboutThenCloseTurn, "Na rotunda, vire na segunda saída e, em seguida, vire à direita imediatamente."},
        {kRoundaboutThenTurn, "Na rotunda, vire na segunda saída e, em seguida, vire à direita."},
        {kRoundaboutThenWaypoint, "Na rotunda, vire na terceira saída e, em seguida, chegará ao seu ponto de escala."},
        {kDestinationOnTheRight, "Dentro de 800 metros, chegará ao seu ponto de destino, à sua direita."},
        {kAtWaypoint, "Chegou ao seu ponto de escala."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(PtPtTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("pt-PT", {
        {"skin", "language", "Portuguese"},
        {"skin", "language_id", "46"},
        {"skin", "language_loc", "Português"},
        {"skin", "language_code", "pt-PT"},
        {"skin", "ngLangCode", "por"},
        {"skin", "marc_code", "POR"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "para a {ROUTE} em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "a {ROUTE} em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "em direção a {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "para a {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na {STREET} em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "para a {STREET} em direção a {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "para a {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "utilize {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "utilize {LANE} e {MOVE}"},
        {"variables", "nav.variable.UNIT.kilometer", "quilómetro"},
        {"variables", "nav.variable.UNIT.kilometers", "quilómetros"},
        {"variables", "nav.variable.GOAL.waypoint", "escala"},
        {"variables", "nav.variable.immediately", "imediatamente"},
        {"variables", "nav.variable.HIGHWAY.urban", "autoestrada urbana"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "vire na primeira saída"},
        {"variables", "nav.variable.LANDMARK.stop", "no sinal de stop"},
        {"variables", "nav.variable.ORIENTATION.east", "este"},
        {"variables", "nav.variable.SIDE.front", "à sua frente"},
        {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre na rotunda."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "Na rotunda, {TAKE_NTH_EXIT} e, em seguida, {NEXT_TURN_KEEP} {IMMEDIATELY}."},
    });
}

}  // namespace
}  // namespace routespeak
