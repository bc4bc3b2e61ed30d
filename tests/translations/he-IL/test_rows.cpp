// he-IL: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Each row names a table, a key in it and the exact text, with placeholders such as {ROUTE} still
// unfilled. The size is written out, so a row too many does not compile, but a removed row leaves
// an empty one at the end unless 34 is lowered too. The GOAL.waypoint and UNIT texts are also the
// words that the hook tests expect in their sentences and distances, so a change to one of them
// has to be carried over there. The three DISTANCE rows are whole phrases that already contain
// their unit.
constexpr std::array<testing::FixedRow, 34> kRows = {{
    {"skin", "language", "Hebrew"},
    {"skin", "language_id", "55"},
    {"skin", "language_loc", "עברית"},
    {"skin", "LocalizedType", "סינתזת דיבור"},
    {"skin", "language_code", "he-IL"},
    {"skin", "ngLangCode", "he"},
    {"skin", "marc_code", "HEB"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "על כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "אל כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "על {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "אל {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "כביש {ROUTE} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "לכיוון {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "כביש {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "על {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "אל {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "על {STREET} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "אל {STREET} לכיוון {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "סע ב-{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "סע ב-{LANE} ו-{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.GOAL.destination", "היעד"},
    {"variables", "nav.variable.GOAL.waypoint", "נקודת הציון"},
    {"variables", "nav.variable.UNIT.feet", "רגל"},
    {"variables", "nav.variable.UNIT.kilometer", "קילומטר"},
    {"variables", "nav.variable.UNIT.kilometers", "קילומטרים"},
    {"variables", "nav.variable.UNIT.meters", "מטרים"},
    {"variables", "nav.variable.UNIT.mile", "מייל"},
    {"variables", "nav.variable.UNIT.miles", "מיילים"},
    {"variables", "nav.variable.UNIT.yards", "יארדים"},
    {"variables", "nav.variable.DISTANCE.halfmile", "חצי מייל"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "מייל וחצי"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "שניים וחצי מייל"},
}};

// The array is passed whole, so a new row in kRows is checked without touching this test. Its name
// has internal linkage through the unnamed namespace, which lets another language's test use the
// name kRows as well.
TEST(HeIlRows, HoldTheirBytes) { testing::expect_rows("he-IL", kRows); }

}  // namespace
}  // namespace routespeak
