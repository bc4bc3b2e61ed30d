// pl-PL: the rows whose texts are fixed hold exactly their bytes.
#include <array>

#include "translations/shared/language_package.hpp"

namespace routespeak {
namespace {

// Pins the Polish texts that the hooks and frames build on, then checks separately the flags that
// are not text. The first column names the table; skin keys are bare names, while clause and
// variable keys are full phrase ids. Unit rows work in sets: for the value one,
// DISTANCE.miles.singular and UNIT.miles.singular join to "jedną milę", and the genitive and
// fractional rows serve the other numbers. The array size is written out, so a row added without
// raising 57 does not compile, and a row removed without lowering it leaves an empty entry at the
// end.
constexpr std::array<testing::FixedRow, 57> kRows = {{
    {"skin", "language", "Polish"},
    {"skin", "language_id", "20"},
    {"skin", "language_loc", "polski"},
    {"skin", "LocalizedType", "synteza mowy"},
    {"skin", "language_code", "pl-PL"},
    {"skin", "ngLangCode", "pol"},
    {"skin", "marc_code", "POL"},
    {"clauses", "nav.clause.DIRECTION.route.the", "drogą {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na drodze {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "na drogę {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "drogą {ROUTE}, w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na drodze {ROUTE}, w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na drogę {ROUTE}, w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "w kierunku {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na ulicy {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "w ulicę {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na ulicy {STREET}, w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "w ulicę {STREET}, w kierunku {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "jedź {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "jedź {LANE} i {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "stopy"},
    {"variables", "nav.variable.UNIT.feet.genitive", "stóp"},
    {"variables", "nav.variable.UNIT.feet.fractional", "stopy"},
    {"variables", "nav.variable.UNIT.feet.singular", "stopa"},
    {"variables", "nav.variable.DISTANCE.feet.singular", "jedną"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometr"},
    {"variables", "nav.variable.UNIT.kilometer.genitive", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometer.fractional", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometer.singular", "kilometr"},
    {"variables", "nav.variable.DISTANCE.kilometer.singular", "1"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometry"},
    {"variables", "nav.variable.UNIT.kilometers.genitive", "kilometrów"},
    {"variables", "nav.variable.UNIT.kilometers.fractional", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometers.singular", "kilometr"},
    {"variables", "nav.variable.DISTANCE.kilometers.singular", "1"},
    {"variables", "nav.variable.UNIT.meters", "metry"},
    {"variables", "nav.variable.UNIT.meters.genitive", "metrów"},
    {"variables", "nav.variable.UNIT.meters.fractional", "metra"},
    {"variables", "nav.variable.UNIT.meters.singular", "metr"},
    {"variables", "nav.variable.DISTANCE.meters.singular", "1"},
    {"variables", "nav.variable.UNIT.mile", "mila"},
    {"variables", "nav.variable.UNIT.mile.genitive", "mili"},
    {"variables", "nav.variable.UNIT.mile.fractional", "mili"},
    {"variables", "nav.variable.UNIT.mile.singular", "milę"},
    {"variables", "nav.variable.DISTANCE.mile.singular", "jedną"},
    {"variables", "nav.variable.UNIT.miles", "mile"},
    {"variables", "nav.variable.UNIT.miles.genitive", "mil"},
    {"variables", "nav.variable.UNIT.miles.fractional", "mili"},
    {"variables", "nav.variable.UNIT.miles.singular", "milę"},
    {"variables", "nav.variable.DISTANCE.miles.singular", "jedną"},
    {"variables", "nav.variable.UNIT.yards", "jardy"},
    {"variables", "nav.variable.UNIT.yards.genitive", "jardów"},
    {"variables", "nav.variable.UNIT.yards.fractional", "jarda"},
    {"variables", "nav.variable.UNIT.yards.singular", "jard"},
    {"variables", "nav.variable.DISTANCE.yards.singular", "1"},
}};

// These unit words also appear inside the phrases expected by the distance and sentence tests, so
// a changed text has to be changed there as well.
TEST(PlPlRows, HoldTheirBytes) { testing::expect_rows("pl-PL", kRows); }

// The female_two entries are JSON booleans and can't stand in kRows, whose third column is text.
TEST(PlPlRows, FeminineTwoFlagsAreBooleans) {
    // Read once and used by both loops.
    const nlohmann::json variables = testing::language_table("pl-PL", "variables");
    // The units whose word is feminine. The flag turns 102 feet into "100 dwie stopy". mile and
    // miles have separate keys, because the unit as given is part of the key, so each needs its
    // own flag.
    for (const char* unit : {"feet", "mile", "miles"}) {
        // Comparing with true also checks the type: the string "true" or the number 1 would not be
        // equal. A missing key makes at() throw, which ends the test at that unit, whereas a wrong
        // value is reported and the loop goes on.
        EXPECT_EQ(variables.at(std::string("nav.variable.DISTANCE.") + unit + ".female_two"), true) << unit;
    }
    // For these units the key must be absent altogether; an entry set to false would fail too.
    // Without the flag the digits stay whole, as in "22 kilometry" beside "20 dwie mile".
    for (const char* unit : {"kilometer", "kilometers", "meters", "yards"}) {
        EXPECT_FALSE(variables.contains(std::string("nav.variable.DISTANCE.") + unit + ".female_two")) << unit;
    }
}

}  // namespace
}  // namespace routespeak
