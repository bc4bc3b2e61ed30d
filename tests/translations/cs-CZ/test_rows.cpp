// cs-CZ: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins the Czech package's manifest values, clauses, unit words and keep phrases as they are
// stored, before any hook runs. The bars around the street clauses are therefore expected here,
// though they must not reach the spoken text: the rewrite needs them to find the street name. The
// unit rows likewise hold one word each, such as "kilometrů", from which the distance hook departs
// for numbers like 2. The keep phrases start with "se", and the rewrite turns the order round
// after "a".
constexpr std::array<testing::FixedRow, 32> kRows = {{
    {"skin", "language", "Czech"},
    {"skin", "language_id", "36"},
    {"skin", "language_loc", "čeština"},
    {"skin", "LocalizedType", "syntéza řeči"},
    {"skin", "language_code", "cs-CZ"},
    {"skin", "ngLangCode", "cze"},
    {"skin", "marc_code", "CZE"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "do {ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "směr {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "do {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "|na {STREET}| směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "|do {STREET}| směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "|na {STREET}|"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "|do {STREET}|"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "použijte {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "použijte {LANE} a {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "stop"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometr"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometrů"},
    {"variables", "nav.variable.UNIT.meters", "metrů"},
    {"variables", "nav.variable.UNIT.mile", "míli"},
    {"variables", "nav.variable.UNIT.miles", "mil"},
    {"variables", "nav.variable.UNIT.yards", "yardů"},
    {"variables", "nav.variable.MOVE.keepleft", "se držte vlevo"},
    {"variables", "nav.variable.MOVE.keepmiddle", "se držte uprostřed"},
    {"variables", "nav.variable.MOVE.keepright", "se držte vpravo"},
}};

// Removing the bars or reordering "se držte" in the data fails here first, and would also leave
// the hooks without the text they match. The array's length is fixed at 32 and has to change
// together with the rows.
TEST(CsCzRows, HoldTheirBytes) { testing::expect_rows("cs-CZ", kRows); }

}  // namespace
}  // namespace routespeak
