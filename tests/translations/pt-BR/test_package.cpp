// pt-BR: its own sentences and the rows its tables must hold exactly (the
// hooks and rows it shares with pt-PT are tested in
// shared/test_portuguese_packages.cpp).
#include <gtest/gtest.h>

#include "translations/it-IT/romance_events.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;
using namespace testing::romance_events;

TEST(PtBrHooks, DistanceHasTheDecimalComma) {
    expect_distances("pt-BR", {
        {"1.5", "kilometers", "1,5 quilômetros"},
        {"1", "kilometer", "1 quilômetro"}});
}

// Whole events, spoken in the ssml format: "logo" stands between "e" and
// "em seguida"; both goal words are masculine.
TEST(PtBrSentences, AreSpokenExactly) {
    expect_events("pt-BR", {
        {kHalfMile, "Em meia milha, vire à esquerda."},
        {kHalfOfOneMile, "Em 0,5 milha, vire à esquerda."},
        {kExitTowardsRoute, "Em 1,5 quilômetros, mantenha-se à esquerda para pegar a saída 9 sentido A34."},
        {kRoundaboutThenCloseTurn, "Na rotatória, pegue a segunda saída e logo em seguida vire à direita."},
        {kRoundaboutThenTurn, "Na rotatória, pegue a segunda saída e em seguida vire à direita."},
        {kRoundaboutThenWaypoint, "Na rotatória, pegue a terceira saída e em seguida você chegará ao seu ponto intermediário."},
        {kDestinationOnTheRight, "Em 800 metros, seu destino estará à sua direita."},
        {kAtWaypoint, "Você chegou ao seu ponto intermediário."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(PtBrTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("pt-BR", {
        {"skin", "language", "Portuguese (Brazil)"},
        {"skin", "language_id", "45"},
        {"skin", "language_loc", "Português (Brasil)"},
        {"skin", "language_code", "pt-BR"},
        {"skin", "ngLangCode", "pot"},
        {"skin", "marc_code", "BRA"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "a {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "sentido {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na {STREET} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "na {STREET} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "na {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "use {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "use {LANE} e {MOVE}"},
        {"variables", "nav.variable.UNIT.kilometer", "quilômetro"},
        {"variables", "nav.variable.UNIT.kilometers", "quilômetros"},
        {"variables", "nav.variable.GOAL.waypoint", "ponto intermediário"},
        {"variables", "nav.variable.immediately", "logo"},
        {"variables", "nav.variable.HIGHWAY.urban", "via expressa"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "pegue a primeira saída"},
        {"variables", "nav.variable.LANDMARK.stop", "na placa de pare"},
        {"variables", "nav.variable.ORIENTATION.east", "leste"},
        {"variables", "nav.variable.SIDE.front", "na sua frente"},
        {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre na rotatória."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "Na rotatória, {TAKE_NTH_EXIT} e {IMMEDIATELY} em seguida {NEXT_TURN_KEEP}."},
    });
}

}  // namespace
}  // namespace routespeak
