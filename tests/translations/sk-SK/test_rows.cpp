// sk-SK: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins 51 rows of the sk-SK tables, each given as table, key and exact text, for the single test
// below to check. The texts are the raw pieces that sentences are built from, so some stand in a
// form that differs from the spoken one. The highway row holds "diaľnicu" while a sentence says
// "po diaľnici", and the move row "sa držte vľavo" becomes "držte sa vľavo" after "a". The size is
// written by hand: a row beyond 51 does not compile, while a removed row leaves an empty one at
// the end, so change the number with the list.
constexpr std::array<testing::FixedRow, 51> kRows = {{
    {"skin", "language", "Slovak"},
    {"skin", "language_id", "40"},
    {"skin", "language_loc", "Slovenčina"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "sk-SK"},
    {"skin", "ngLangCode", "slo"},
    {"skin", "marc_code", "SLO"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "smerom na {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "na {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na {STREET} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "na {STREET} smerom na {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "použite {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "použite {LANE} a {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.DISTANCE.quartermile", "štvrť míle"},
    {"variables", "nav.variable.DISTANCE.halfmile", "pol míle"},
    {"variables", "nav.variable.DISTANCE.threequartersmile", "tri štvrtiny míle"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "jeden a pol míle"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "dva a pol míle"},
    {"variables", "nav.variable.DISTANCE.3andhalfmiles", "tri a pol míle"},
    {"variables", "nav.variable.DISTANCE.4andhalfmiles", "štyri a pol míle"},
    {"variables", "nav.variable.DISTANCE.5andhalfmiles", "päť a pol míle"},
    {"variables", "nav.variable.DISTANCE.6andhalfmiles", "šesť a pol míle"},
    {"variables", "nav.variable.DISTANCE.7andhalfmiles", "sedem a pol míle"},
    {"variables", "nav.variable.DISTANCE.8andhalfmiles", "osem a pol míle"},
    {"variables", "nav.variable.DISTANCE.9andhalfmiles", "deväť a pol míle"},
    {"variables", "nav.variable.HIGHWAY.regular", "diaľnicu"},
    {"variables", "nav.variable.HIGHWAY.urban", "mestskú diaľnicu"},
    {"variables", "nav.variable.MOVE.keepleft", "sa držte vľavo"},
    {"variables", "nav.variable.MOVE.keepmiddle", "sa držte uprostred"},
    {"variables", "nav.variable.MOVE.keepright", "sa držte vpravo"},
    {"variables", "nav.variable.UNIT.feet", "stôp"},
    {"variables", "nav.variable.UNIT.feet.uptofour", "stopy"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometrov"},
    {"variables", "nav.variable.UNIT.kilometers.uptofour", "kilometre"},
    {"variables", "nav.variable.UNIT.meters", "metrov"},
    {"variables", "nav.variable.UNIT.meters.uptofour", "metre"},
    {"variables", "nav.variable.UNIT.mile", "míľu"},
    {"variables", "nav.variable.UNIT.miles", "míľ"},
    {"variables", "nav.variable.UNIT.miles.uptofour", "míle"},
    {"variables", "nav.variable.UNIT.yards", "yardov"},
    {"variables", "nav.variable.UNIT.yards.uptofour", "yardy"},
}};

// The comparison is by bytes, so accents, blanks and placeholder names such as {ROUTE} count as
// much as the words. A unit can have up to three forms here: "kilometer" for one, "kilometre"
// under the uptofour key and "kilometrov" for the rest. Several keys share one text on purpose, as
// street.on and street.onto both hold "na {STREET}", and each still needs its own row. A change of
// wording in the package must be made in this list too, and in the sentence tests that speak it.
TEST(SkSkRows, HoldTheirBytes) { testing::expect_rows("sk-SK", kRows); }

}  // namespace
}  // namespace routespeak
