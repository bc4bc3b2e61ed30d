// fa-IR: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Holds the Farsi package to fixed table texts: each row gives a table, a key and the value
// expected there, and one test passes the whole array to expect_rows with the language code. Bytes
// matter more than looks. Three of the ontothe and onto values contain the no-break space U+00A0
// while street.onto has a plain blank, and route-signpost.ontothe begins with a blank. The
// waypoint value contains U+200C, and the hook tests show that the spelling without it is not
// matched, so an edit to that row can switch off the sentence repair.
constexpr std::array<testing::FixedRow, 36> kRows = {{
    {"skin", "language", "Farsi"},
    {"skin", "language_id", "53"},
    {"skin", "language_loc", "فارسی"},
    {"skin", "LocalizedType", "نام خیابان را اعلام کرد"},
    {"skin", "language_code", "fa-IR"},
    {"skin", "ngLangCode", "fas"},
    {"skin", "marc_code", "FAS"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "در {ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", " به\u00a0سمت {ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "به سمت {ROUTE}، {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "در {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "به\u00a0سمت {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "در {STREET} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "به\u00a0سمت {STREET} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "در {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "به سمت {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "از {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "از {LANE} و {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.GOAL.waypoint", "نقطه جهت\u200cیابی"},
    {"variables", "nav.variable.GOAL.destination", "مقصد"},
    {"variables", "nav.variable.LANE.left.1", "خط سمت چپ"},
    {"variables", "nav.variable.LANE.right.1", "خط سمت راست"},
    {"variables", "nav.variable.LANE.any", "هر خط عبور دلخواه"},
    {"variables", "nav.variable.UNIT.feet", "فوت"},
    {"variables", "nav.variable.UNIT.kilometer", "کیلومتر"},
    {"variables", "nav.variable.UNIT.kilometers", "کیلومتر"},
    {"variables", "nav.variable.UNIT.meters", "متر"},
    {"variables", "nav.variable.UNIT.mile", "مایل"},
    {"variables", "nav.variable.UNIT.miles", "مایل"},
    {"variables", "nav.variable.UNIT.yards", "یارد"},
    {"variables", "nav.variable.LANE.left.2", "دو خط سمت چپ"},
    {"variables", "nav.variable.DISTANCE.halfmile", "نیم مایل"},
}};

// Array size and list must agree: too many rows fail to compile, while too few leave
// value-initialized rows at the end that go to expect_rows with the others. The 36 are 7 skin, 15
// clause and 14 variable rows.
TEST(FaIrRows, HoldTheirBytes) { testing::expect_rows("fa-IR", kRows); }

}  // namespace
}  // namespace routespeak
