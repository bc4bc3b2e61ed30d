// ru-RU: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins 29 rows of the ru-RU skin, clauses and variables tables, which expect_rows looks up by key
// in the JSON files of the source tree. The UNIT rows are also the plain words that the distance
// cases in test_mods.cpp expect, such as километров after 21, so a change here affects those too.
// Keep the array size equal to the number of rows: one row too many does not compile, and one too
// few leaves null pointers that expect_rows would read as text.
constexpr std::array<testing::FixedRow, 29> kRows = {{
    {"skin", "language", "Russian"},
    {"skin", "language_id", "47"},
    {"skin", "language_loc", "русский"},
    {"skin", "LocalizedType", "синтез речи"},
    {"skin", "language_code", "ru-RU"},
    {"skin", "ngLangCode", "rus"},
    {"skin", "marc_code", "RUS"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "по {ROUTE} в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "на {ROUTE} в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "по {ROUTE} в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "в направлении {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "по {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "на {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "по {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "по {STREET} в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "на {STREET} в направлении {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "по {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "на {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "используйте {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "используйте {LANE} и {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "футов"},
    {"variables", "nav.variable.UNIT.kilometer", "километр"},
    {"variables", "nav.variable.UNIT.kilometers", "километров"},
    {"variables", "nav.variable.UNIT.meters", "метров"},
    {"variables", "nav.variable.UNIT.mile", "милю"},
    {"variables", "nav.variable.UNIT.miles", "миль"},
    {"variables", "nav.variable.UNIT.yards", "ярдов"},
}};

// The array converts to the span that expect_rows takes. A row that is missing or not a string
// ends the check at once, since ASSERT returns from the helper, and the rows after it go
// unchecked; a row with a different text is reported and the loop goes on.
TEST(RuRuRows, HoldTheirBytes) { testing::expect_rows("ru-RU", kRows); }

}  // namespace
}  // namespace routespeak
