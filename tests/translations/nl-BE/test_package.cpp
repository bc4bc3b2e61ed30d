// nl-BE: the rows its tables must hold exactly (its hooks, and the rows and
// sentences it shares with nl-NL, are tested in shared/test_dutch_packages.cpp).
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The rows whose texts are fixed, byte for byte.
TEST(NlBeTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("nl-BE", {
        {"skin", "language", "Flemish"},
        {"skin", "language_id", "28"},
        {"skin", "language_loc", "Vlaams"},
        {"skin", "language_code", "nl-BE"},
        {"skin", "marc_code", "019"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "op de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "op {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "op {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "op {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "op {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "neem {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "neem {LANE} en {MOVE}"},
        {"variables", "nav.variable.HIGHWAY.regular", "autoweg"},
        {"variables", "nav.variable.HIGHWAY.urban", "stadsweg"},
        {"variables", "nav.variable.MOVE.turnleft", "ga linksaf"},
        {"variables", "nav.variable.MOVE.keepleft", "houd links aan"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "neem de eerste afrit"},
        {"variables", "nav.variable.LANE.any", "eender welk rijvak"},
        {"variables", "nav.variable.LANE.left.2", "de twee linker rijvakken"},
        {"variables", "nav.variable.SIDE.left", "aan uw linkerkant"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "één en een halve mijl"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "twee en een halve mijl"},
    });
}

}  // namespace
}  // namespace routespeak
