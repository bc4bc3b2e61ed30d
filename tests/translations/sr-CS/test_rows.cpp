// sr-CS: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins 29 rows of the sr-CS tables as table, key and exact text, which the test below compares
// with the package. The kilometer and mile rows hold "kilometra" and "milje", the same words the
// distance hook speaks for numbers between 1 and 5, so a change to either also alters distances
// such as "2 kilometra" and "3 milje". The size is fixed by hand: too many rows fail to compile,
// too few leave empty ones at the end.
constexpr std::array<testing::FixedRow, 29> kRows = {{
    {"skin", "language", "Serbian"},
    {"skin", "language_id", "56"},
    {"skin", "language_loc", "Srpski"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "sr-CS"},
    {"skin", "ngLangCode", "srp"},
    {"skin", "marc_code", "SRP"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na putu {ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "ka putu {ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "prema putu {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na putu {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "ka putu {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na ulici {STREET} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "ka ulici {STREET} prema {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na ulici {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "ka ulici {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "koristite {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "koristite {LANE} i {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "stopa"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometara"},
    {"variables", "nav.variable.UNIT.meters", "metara"},
    {"variables", "nav.variable.UNIT.mile", "milje"},
    {"variables", "nav.variable.UNIT.miles", "milja"},
    {"variables", "nav.variable.UNIT.yards", "jardi"},
}};

// Bytes are compared, so the case of the codes matters: "srp" and "SRP" are two different values.
// The clause texts must keep their placeholders spelled as they are, and their order too, since
// {ROUTE} or {STREET} comes before {SIGNPOST} in each clause that has both.
TEST(SrCsRows, HoldTheirBytes) { testing::expect_rows("sr-CS", kRows); }

}  // namespace
}  // namespace routespeak
