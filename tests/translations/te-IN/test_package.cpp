// te-IN: the rows whose texts are fixed hold exactly their bytes:
// the manifest values, the clauses and the yards word.
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// Pins the Telugu package's manifest values, its direction and lane clauses, the yards word and
// the speed warner's sound to exact text. A row names a table, an id in that table and the
// expected text, and the single test hands the whole array to a shared helper together with the
// locale. Placeholders such as {ROUTE} stay unfilled here, so they are compared as plain
// characters along with the blanks and commas around them.
constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Telugu"},
    {"skin", "language_id", "61"},
    {"skin", "language_loc", "తెలుగు"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "te-IN"},
    {"skin", "ngLangCode", "tel"},
    {"skin", "marc_code", "tel"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} లో {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE} లోకి {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} లో"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} లోకి"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} లో {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} లోకి {SIGNPOST} వైపు"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} లో"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} లోకి"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} ఉపయోగించండి"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} ఉపయోగించి, {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.yards", "గజాలు"},
    {"templates", "nav.speedsignal", "<AUDIO:speeding_beep22K.wav>"},
};

// New expectations belong in the array, as the test passes it on whole. Small marks matter: only
// the comma in "{ROUTE}, {SIGNPOST} వైపు" tells the route-signpost.towards row from the
// route-signpost.the row.
TEST(TeInRows, HoldTheirBytes) { testing::expect_fixed_texts("te-IN", kFixedTexts); }

}  // namespace
}  // namespace routespeak
