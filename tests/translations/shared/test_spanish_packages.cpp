// The Spanish packages (es-AR, es-ES, es-MX): the unit words, the clauses and
// the goal words all three hold alike. Each package's own rows, hooks and
// sentences are in its own file.
#include <array>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

constexpr std::array<const char*, 3> kSpanish = {"es-AR", "es-ES", "es-MX"};

constexpr FixedText kSpanishRows[] = {
    {"skin", "ngLangCode", "spa"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "en la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "en {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "use {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "use {LANE} y {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "pies"},
    {"variables", "nav.variable.UNIT.kilometer", "kilómetro"},
    {"variables", "nav.variable.UNIT.kilometers", "kilómetros"},
    {"variables", "nav.variable.UNIT.meters", "metros"},
    {"variables", "nav.variable.UNIT.mile", "milla"},
    {"variables", "nav.variable.UNIT.miles", "millas"},
    {"variables", "nav.variable.UNIT.yards", "yardas"},
    {"variables", "nav.variable.immediately", "inmediatamente"},
    {"variables", "nav.variable.GOAL.destination", "destino"},
    {"variables", "nav.variable.GOAL.waypoint", "punto intermedio"},
};

TEST(SpanishPackages, HoldTheSameRows) { expect_shared_fixed_texts(kSpanish, kSpanishRows); }

}  // namespace
}  // namespace routespeak::testing
