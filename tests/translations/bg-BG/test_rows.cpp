// bg-BG: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins texts of the Bulgarian package, each entry giving a table, a row id and the expected text,
// and passes the whole array to the shared row check. The clause rows are frames, so their
// placeholders such as {ROUTE} are part of the pinned text and stay unfilled. The array size is
// written out and must change with the list: one entry too many does not compile, while one too
// few leaves an empty entry at the end. The outer braces are for std::array, the inner ones for
// the array it wraps.
constexpr std::array<testing::FixedRow, 41> kRows = {{
    {"skin", "language", "Bulgarian"},
    {"skin", "language_id", "24"},
    {"skin", "language_loc", "български език"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "bg-BG"},
    {"skin", "ngLangCode", "bul"},
    {"skin", "marc_code", "BUL"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "по {ROUTE} в посока {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "по {ROUTE} в посока {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} в посока {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "в посока {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "по {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "по {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "към {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "по {STREET} в посока {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "по {STREET} в посока {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "по {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "по {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "използвайте {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "използвайте {LANE} и {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "фута"},
    {"variables", "nav.variable.UNIT.kilometer", "километър"},
    {"variables", "nav.variable.UNIT.kilometers", "километра"},
    {"variables", "nav.variable.UNIT.meters", "метра"},
    {"variables", "nav.variable.UNIT.mile", "миля"},
    {"variables", "nav.variable.UNIT.miles", "мили"},
    {"variables", "nav.variable.UNIT.yards", "ярда"},
    {"variables", "nav.variable.DISTANCE.1.feet", "един"},
    {"variables", "nav.variable.DISTANCE.2.feet", "два"},
    {"variables", "nav.variable.DISTANCE.1.kilometer", "един"},
    {"variables", "nav.variable.DISTANCE.1.kilometers", "един"},
    {"variables", "nav.variable.DISTANCE.2.kilometers", "два"},
    {"variables", "nav.variable.DISTANCE.1.meters", "един"},
    {"variables", "nav.variable.DISTANCE.2.meters", "два"},
    {"variables", "nav.variable.DISTANCE.1.mile", "една"},
    {"variables", "nav.variable.DISTANCE.1.miles", "една"},
    {"variables", "nav.variable.DISTANCE.2.miles", "две"},
    {"variables", "nav.variable.DISTANCE.1.yards", "един"},
    {"variables", "nav.variable.DISTANCE.2.yards", "два"},
}};

// The UNIT and DISTANCE rows hold the words that test_mods.cpp expects inside whole phrases, so a
// wording changed here has to change there too. "една" goes with миля and мили, "един" with the
// other units; the list has a 2 for the plural units but none for kilometer or mile, which matches
// "2 километър" and "2 миля" there.
TEST(BgBgRows, HoldTheirBytes) { testing::expect_rows("bg-BG", kRows); }

}  // namespace
}  // namespace routespeak
