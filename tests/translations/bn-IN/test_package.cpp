// bn-IN: the rows whose texts are fixed hold exactly their bytes:
// the manifest values, the clauses, the unit words and the word before the half
// miles; the nukta letters are written as escapes, so that the yard word's
// precomposed ya and the mile word's rra with its separate sign can be seen.
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Bengali"},
    {"skin", "language_id", "58"},
    {"skin", "language_loc", "বাঙালি"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "bn-IN"},
    {"skin", "ngLangCode", "ben"},
    {"skin", "marc_code", "ben"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} এ {SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE} এর উপর {SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} এর উপর, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} এ"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} এর উপর"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} এ {SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} এর উপর {SIGNPOST} এর দিকে"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} তে"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} এর উপর"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} ব্যবহার করুন"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} ব্যবহার করে {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "ফিট"},
    {"variables", "nav.variable.UNIT.kilometer", "কিলোমিটার"},
    {"variables", "nav.variable.UNIT.kilometers", "কিলোমিটার"},
    {"variables", "nav.variable.UNIT.meters", "মিটার"},
    {"variables", "nav.variable.UNIT.mile", "মাইল"},
    {"variables", "nav.variable.UNIT.miles", "মাইল"},
    {"variables", "nav.variable.UNIT.yards", "ই\u09dfার্ড"},
    {"variables", "nav.variable.DISTANCE.3andhalfmiles", "সা\u09a1\u09bcে তিন মাইল"},
    {"variables", "nav.variable.DISTANCE.4andhalfmiles", "সা\u09a1\u09bcে চার মাইল"},
    {"variables", "nav.variable.DISTANCE.5andhalfmiles", "সা\u09a1\u09bcে পাঁচ মাইল"},
    {"variables", "nav.variable.DISTANCE.6andhalfmiles", "সা\u09a1\u09bcে ছ\u09df মাইল"},
    {"variables", "nav.variable.DISTANCE.7andhalfmiles", "সা\u09a1\u09bcে সাত মাইল"},
    {"variables", "nav.variable.DISTANCE.8andhalfmiles", "সা\u09a1\u09bcে আট মাইল"},
    {"variables", "nav.variable.DISTANCE.9andhalfmiles", "সা\u09a1\u09bcে ন\u09df মাইল"},
    {"templates", "nav.speedsignal", "<AUDIO:speeding_beep22K.wav>"},
};

TEST(BnInRows, HoldTheirBytes) { testing::expect_fixed_texts("bn-IN", kFixedTexts); }

}  // namespace
}  // namespace routespeak
