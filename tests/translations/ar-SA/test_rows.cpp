// ar-SA: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Lists the fixed ar-SA texts as table, key and expected text, and has them checked in a single
// test. Placeholders such as {ROUTE} belong to the text and must match too. Kilometre and mile
// have four rows each (singular, dual, below10, below100), the forms the distance cases expect,
// while metre, foot and yard have one. The array size is written out, so it has to change with the
// rows: too many fail to compile, and too few leave blank rows at the end.
constexpr std::array<testing::FixedRow, 35> kRows = {{
    {"skin", "language", "Arabic (Saudi Arabia)"},
    {"skin", "language_id", "22"},
    {"skin", "language_loc", "العربية (السعودية)"},
    {"skin", "LocalizedType", "أسماء شوارع منطوقة"},
    {"skin", "language_code", "ar-SA"},
    {"skin", "ngLangCode", "ara"},
    {"skin", "marc_code", "ARA"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "في {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "في {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "في {ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "في {ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "نحو {ROUTE}، {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "في {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "في {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "في {STREET} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "في {STREET} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "استخدم {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "استخدم {LANE} و {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.kilometer", "كيلومتر"},
    {"variables", "nav.variable.UNIT.kilometers.dual", "كيلومترين"},
    {"variables", "nav.variable.UNIT.kilometers.below10", "كيلومترات"},
    {"variables", "nav.variable.UNIT.kilometers.below100", "كيلومتراً"},
    {"variables", "nav.variable.UNIT.mile", "ميل"},
    {"variables", "nav.variable.UNIT.miles.dual", "ميلين"},
    {"variables", "nav.variable.UNIT.miles.below10", "أميال"},
    {"variables", "nav.variable.UNIT.miles.below100", "ميلاً"},
    {"variables", "nav.variable.UNIT.meter", "متر"},
    {"variables", "nav.variable.UNIT.foot", "قدم"},
    {"variables", "nav.variable.UNIT.yard", "ياردة"},
    {"variables", "nav.variable.DISTANCE.halfmile", "نصف ميل"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "ميلان ونصف"},
}};

// The whole table goes to the shared helper along with the language code, so pinning another text
// takes only a new row and the new size. Some keys share a text on purpose of the table, such as
// the onthe and ontothe pairs; each is still listed under its own key.
TEST(ArSaRows, HoldTheirBytes) { testing::expect_rows("ar-SA", kRows); }

}  // namespace
}  // namespace routespeak
