// nl-NL: the rows its tables must hold exactly (its hooks, and the rows and
// sentences it shares with nl-BE, are tested in shared/test_dutch_packages.cpp).
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// The rows whose texts are fixed, byte for byte.
TEST(NlNlTables, HoldTheFixedRowsExactly) {
    expect_fixed_texts("nl-NL", {
        {"skin", "language", "Dutch"},
        {"skin", "language_id", "38"},
        {"skin", "language_loc", "Nederlands"},
        {"skin", "language_code", "nl-NL"},
        {"skin", "marc_code", "DUT"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "aan de {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "aan {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "naar {STREET} richting {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "aan {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "naar {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "gebruik {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "gebruik {LANE} en {MOVE}"},
        {"variables", "nav.variable.HIGHWAY.regular", "snelweg"},
        {"variables", "nav.variable.HIGHWAY.urban", "stedelijke autosnelweg"},
        {"variables", "nav.variable.MOVE.turnleft", "linksaf slaan"},
        {"variables", "nav.variable.MOVE.keepleft", "links aanhouden"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "de eerste afslag nemen"},
        {"variables", "nav.variable.LANE.any", "elke baan"},
        {"variables", "nav.variable.LANE.left.2", "de twee linkerbanen"},
        {"variables", "nav.variable.SIDE.left", "aan de linkerkant"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "anderhalve mijl"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "tweeënhalve mijl"},
    });
}

}  // namespace
}  // namespace routespeak
