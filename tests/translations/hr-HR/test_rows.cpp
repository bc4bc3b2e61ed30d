// hr-HR: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// The three MOVE texts and GOAL.waypoint are the very phrases that the hook tests feed in, down to
// the spelling "sredne". A changed row here would leave those inputs out of step with what the
// tables supply, so both have to be edited together. Several keys share one text, such as the
// onthe, ontothe and the forms of a route, and each is still listed because each is a row of its
// own. The size is fixed at 35: an extra row does not compile, while a removed one leaves an empty
// row at the end until the number is lowered.
constexpr std::array<testing::FixedRow, 35> kRows = {{
    {"skin", "language", "Croatian"},
    {"skin", "language_id", "54"},
    {"skin", "language_loc", "Hrvatski"},
    {"skin", "LocalizedType", "sinteza govora"},
    {"skin", "language_code", "hr-HR"},
    {"skin", "ngLangCode", "cro"},
    {"skin", "marc_code", "CRO"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "na {ROUTE} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "prema {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "u {STREET} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "u {STREET} u smjeru {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "u {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "u {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "koristite {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "koristite {LANE} i {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.GOAL.waypoint", "međutočka"},
    {"variables", "nav.variable.GOAL.destination", "odredište"},
    {"variables", "nav.variable.MOVE.keepleft", "držite se lijeve trake"},
    {"variables", "nav.variable.MOVE.keepmiddle", "držite se sredne trake"},
    {"variables", "nav.variable.MOVE.keepright", "držite se desne trake"},
    {"variables", "nav.variable.immediately", "odmah"},
    {"variables", "nav.variable.UNIT.feet", "stopa"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometara"},
    {"variables", "nav.variable.UNIT.meters", "metara"},
    {"variables", "nav.variable.UNIT.mile", "milje"},
    {"variables", "nav.variable.UNIT.miles", "milja"},
    {"variables", "nav.variable.UNIT.yards", "jard"},
}};

// The rows are compared as stored, placeholders included. What the hooks later make of them, such
// as "do međutočke" from the waypoint row, belongs in the hook tests and must not be written into
// kRows.
TEST(HrHrRows, HoldTheirBytes) { testing::expect_rows("hr-HR", kRows); }

}  // namespace
}  // namespace routespeak
