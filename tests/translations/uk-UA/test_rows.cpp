// uk-UA: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Lists the Ukrainian rows whose texts are fixed and hands them in one go to the shared row check,
// which looks them up in the uk-UA package. Each row is a table name, an id and the exact text.
// The array size is written out: one row too many fails to compile, but a row removed without
// lowering 44 leaves a value-initialized row at the end, which is then checked like the others.
// The unit rows come in sets, a plural and its singular, uptofour and fractional forms, from which
// the distance hook picks by the number.
constexpr std::array<testing::FixedRow, 44> kRows = {{
    {"skin", "language", "Ukrainian"},
    {"skin", "language_id", "52"},
    {"skin", "language_loc", "Українець"},
    {"skin", "LocalizedType", "синтез мови"},
    {"skin", "language_code", "uk-UA"},
    {"skin", "ngLangCode", "ukr"},
    {"skin", "marc_code", "UKR"},
    {"clauses", "nav.clause.DIRECTION.route.the", "за маршрутом {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "за маршрутом {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "на маршрут {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "за маршрутом {ROUTE} в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "за маршрутом {ROUTE} в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "на маршрут {ROUTE} в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "у напрямку маршруту {ROUTE} за вказівником {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "вулицею {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "на вулицю {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "вулицею {STREET} в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "на вулицю {STREET} в напрямку вказівника {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "використовуйте {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "використовуйте {LANE} і {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "футів"},
    {"variables", "nav.variable.UNIT.feet.fractional", "фута"},
    {"variables", "nav.variable.UNIT.feet.singular", "фут"},
    {"variables", "nav.variable.UNIT.feet.uptofour", "фута"},
    {"variables", "nav.variable.UNIT.kilometer", "кілометр"},
    {"variables", "nav.variable.UNIT.kilometers", "кілометрів"},
    {"variables", "nav.variable.UNIT.kilometers.fractional", "кілометра"},
    {"variables", "nav.variable.UNIT.kilometers.singular", "кілометр"},
    {"variables", "nav.variable.UNIT.kilometers.uptofour", "кілометри"},
    {"variables", "nav.variable.UNIT.meters", "метрів"},
    {"variables", "nav.variable.UNIT.meters.fractional", "метра"},
    {"variables", "nav.variable.UNIT.meters.singular", "метр"},
    {"variables", "nav.variable.UNIT.meters.uptofour", "метри"},
    {"variables", "nav.variable.UNIT.mile", "миля"},
    {"variables", "nav.variable.UNIT.miles", "миль"},
    {"variables", "nav.variable.UNIT.miles.fractional", "милі"},
    {"variables", "nav.variable.UNIT.miles.singular", "миля"},
    {"variables", "nav.variable.UNIT.miles.uptofour", "милі"},
    {"variables", "nav.variable.UNIT.yards", "ярдів"},
    {"variables", "nav.variable.UNIT.yards.fractional", "ярда"},
    {"variables", "nav.variable.UNIT.yards.singular", "ярд"},
    {"variables", "nav.variable.UNIT.yards.uptofour", "ярди"},
}};

// For feet and miles the uptofour and fractional rows hold the same word, "фута" and "милі", so a
// spoken phrase cannot show which of the two was taken. For kilometers, meters and yards they
// differ, as in "метри" and "метра". This check compares each row under its own id, so a mix-up
// between rows with different texts shows here directly.
TEST(UkUaRows, HoldTheirBytes) { testing::expect_rows("uk-UA", kRows); }

}  // namespace
}  // namespace routespeak
