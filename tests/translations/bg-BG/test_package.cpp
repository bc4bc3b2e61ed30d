// bg-BG hooks: the gender of a final 1 or 2, "и" before a final 50 and the
// decimal comma; the sentence is left as it is.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// Each row gives a table, a key and the text expected there. The DISTANCE rows carry the gender:
// един and два for feet, kilometers, meters and yards, една and две for the mile words. The
// singular units have a row for 1 but none for 2 here, and the distance cases below show the
// result: "2" with "kilometer" stays "2 километър", while "2" with "kilometers" becomes "два
// километра".
constexpr testing::FixedText kFixedTexts[] = {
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
};

// The distance cases below are built from the same words, for example "един" from
// DISTANCE.1.meters and "метра" from UNIT.meters giving "един метра". A changed word therefore
// shows up in both tests, while a failure in the distance test alone points to the way the number
// is split or joined. A deliberate change of wording has to be made in the package's row, in the
// table above and in the expected phrases.
TEST(BgBgRows, HoldTheirBytes) { testing::expect_fixed_texts("bg-BG", kFixedTexts); }

// All the number wording checked in this file has to come from the distance hook, since no
// sentence rewrite is expected to run afterwards and adjust it. This differs from the ca-ES
// package, whose elision and agreement are done on the finished sentence.
TEST(BgBgHooks, ReplaceTheDistanceHookOnly) {
    // With a designated initializer, members that are not named keep their default values, so this
    // one argument also states what is expected of the other hooks. If the package gains another
    // hook of its own, it has to be named here as well.
    testing::expect_hooks("bg-BG", {.distance = testing::own});
}

// A whole number ending in 1 or 2 is split so that only the last digit becomes a word: 21 meters
// gives "20 и един метра", and 1002 miles gives "1000 и две мили". Numbers ending in 11 or 12 stay
// in digits, as 111 and 112 show. The split also needs a DISTANCE row for that digit and unit: 21
// with "kilometer" is split, 22 with "kilometer" is not. A final 50 needs no such row, so 150
// becomes "100 и 50" with every unit tried, but a bare 50 has nothing before it to join and stays
// "50".
TEST(BgBgDistance, SpeaksTheNumeral) {
    // Each case holds the number as text, the unit key and the whole phrase. The unit word follows
    // the key and not the number, so "1" with "kilometers" gives "един километра" and "1" with
    // "kilometer" gives "един километър". A fraction switches off both the gender words and the
    // "и": 21.5 becomes "21,5" and 150.5 becomes "150,5", although their whole parts would be
    // split on their own. Zero and 10 also pass through as digits.
    testing::expect_distances("bg-BG", {
        // By unit
        {"1", "kilometers", "един километра"},
        {"1", "meters", "един метра"},
        {"1", "kilometer", "един километър"},
        {"1", "feet", "един фута"},
        {"1", "yards", "един ярда"},
        {"1", "mile", "една миля"},
        {"1", "miles", "една мили"},
        {"2", "kilometers", "два километра"},
        {"2", "meters", "два метра"},
        {"2", "kilometer", "2 километър"},
        {"2", "feet", "два фута"},
        {"2", "yards", "два ярда"},
        {"2", "mile", "2 миля"},
        {"2", "miles", "две мили"},
        {"12", "kilometers", "12 километра"},
        {"12", "meters", "12 метра"},
        {"12", "kilometer", "12 километър"},
        {"12", "feet", "12 фута"},
        {"12", "yards", "12 ярда"},
        {"12", "mile", "12 миля"},
        {"12", "miles", "12 мили"},
        {"21", "kilometers", "20 и един километра"},
        {"21", "meters", "20 и един метра"},
        {"21", "kilometer", "20 и един километър"},
        {"21", "feet", "20 и един фута"},
        {"21", "yards", "20 и един ярда"},
        {"21", "mile", "20 и една миля"},
        {"21", "miles", "20 и една мили"},
        {"22", "kilometers", "20 и два километра"},
        {"22", "meters", "20 и два метра"},
        {"22", "kilometer", "22 километър"},
        {"22", "feet", "20 и два фута"},
        {"22", "yards", "20 и два ярда"},
        {"22", "mile", "22 миля"},
        {"22", "miles", "20 и две мили"},
        {"150", "kilometers", "100 и 50 километра"},
        {"150", "meters", "100 и 50 метра"},
        {"150", "kilometer", "100 и 50 километър"},
        {"150", "feet", "100 и 50 фута"},
        {"150", "yards", "100 и 50 ярда"},
        {"150", "mile", "100 и 50 миля"},
        {"150", "miles", "100 и 50 мили"},
        {"250", "kilometers", "200 и 50 километра"},
        {"250", "meters", "200 и 50 метра"},
        {"250", "kilometer", "200 и 50 километър"},
        {"250", "feet", "200 и 50 фута"},
        {"250", "yards", "200 и 50 ярда"},
        {"250", "mile", "200 и 50 миля"},
        {"250", "miles", "200 и 50 мили"},
        {"0.5", "kilometers", "0,5 километра"},
        {"0.5", "meters", "0,5 метра"},
        {"0.5", "kilometer", "0,5 километър"},
        {"0.5", "feet", "0,5 фута"},
        {"0.5", "yards", "0,5 ярда"},
        {"0.5", "mile", "0,5 миля"},
        {"1.5", "kilometers", "1,5 километра"},
        {"1.5", "meters", "1,5 метра"},
        {"1.5", "kilometer", "1,5 километър"},
        {"1.5", "feet", "1,5 фута"},
        {"1.5", "yards", "1,5 ярда"},
        {"2.5", "kilometers", "2,5 километра"},
        {"2.5", "meters", "2,5 метра"},
        {"2.5", "kilometer", "2,5 километър"},
        {"2.5", "feet", "2,5 фута"},
        {"2.5", "yards", "2,5 ярда"},
        // Edge cases
        {"50", "meters", "50 метра"}, {"1050", "meters", "1000 и 50 метра"},
        {"101", "meters", "100 и един метра"}, {"111", "meters", "111 метра"},
        {"112", "meters", "112 метра"}, {"10", "meters", "10 метра"},
        {"0", "meters", "0 метра"}, {"2", "mile", "2 миля"},
        {"22", "mile", "22 миля"}, {"21.5", "kilometers", "21,5 километра"},
        {"150.5", "kilometers", "150,5 километра"}, {"1002", "miles", "1000 и две мили"},
        {"13", "meters", "13 метра"}, {"350", "feet", "300 и 50 фута"},
        // No decimal number: as given; no row: the number part alone.
        {"abc", "meters", "abc метра"}, {"21", "furlongs", "21"},
    });
}

// The table of texts by unit.

// bg-BG sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(BgBgSentences, AreSpokenExactly) {
    // The spoken number comes from dist_to_unit_string, not from dist_to: the second event has
    // 1000 in dist_to but "1" in the string, and is spoken "един километър". Half a mile is a
    // phrase of its own, "половин миля", where the decimal comma alone would give "0,5". The pair
    // has the ACTION trigger, so it opens with "Сега" and speaks neither the 20 nor the 400
    // meters. The raw string literals let the JSON keep its quotes unescaped.
    testing::expect_events("bg-BG", {
        // On the street
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 150, "dist_unit": "METERS", "dist_to_unit_string": "150", "turn": "QUITE_RIGHT", "next_street": [{"text": "Витошка", "language_code": "bg"}]}})",
            "След 100 и 50 метра завийте надясно, за да поемете по Витошка."},
        // One kilometer
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "KILOMETER", "dist_to_unit_string": "1", "turn": "QUITE_LEFT"}})",
            "След един километър завийте наляво."},
        // Half mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
            "След половин миля завийте надясно."},
        // Pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
            "Сега дръжте се вдясно, след това дръжте се вляво."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "След 200 метра ще пристигнете в междинната точка, която е отляво."},
    });
}

}  // namespace
}  // namespace routespeak
