// uk-UA hooks: the unit form by the number, and the street word rewrite in
// its three stages.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// Checks the Ukrainian package from its stored rows through its two own hooks to complete
// sentences. The unit rows come in several forms, and the distance hook picks one by the number.
// The street clauses put "вулицею" or "на вулицю" before the name, and the sentence hook then
// settles the clash when the name brings a type word of its own. The event test at the end runs
// rows and hooks together, so a changed row can show up there as well as in the row test.
constexpr testing::FixedText kFixedTexts[] = {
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
};

// The forms of one unit may share a text, as "фута" does for feet.fractional and feet.uptofour,
// but their ids are checked one by one. The singular ids mile and kilometer appear only as plain
// rows, without .fractional, .singular or .uptofour beside them, which matters for the distance
// hook.
TEST(UkUaRows, HoldTheirBytes) { testing::expect_fixed_texts("uk-UA", kFixedTexts); }

TEST(UkUaHooks, AreRegistered) {
    // Distance and sentence are marked as the package's own, and no other hook is named. This
    // checks the registration alone; what the two hooks do is checked by the tests below, so a
    // change to either one is likely to touch both places.
    testing::expect_hooks("uk-UA", {.distance = testing::own, .sentence = testing::own});
}

// The number decides which unit row is read. A fraction takes .fractional, as in "0,3 милі". A
// whole number above 1 that ends in 1 takes .singular, as 21, 31 and 101 do, and 2, 3, 22 and 122
// take .uptofour. The teens are the exception: 11, 12, 111 and 112 take the plain plural row
// although their last digits are 1 and 2, so the last two digits have to be looked at. 0 and 25
// take the plural row too.
TEST(UkUaDistance, TakesTheFormOfTheNumber) {
    // The number itself is also rewritten: the point becomes a comma and a closing zero is
    // dropped, so "2.50" meters is "2,5 метра" and still counts as a fraction. With a singular id
    // the form comes from the plural unit, so "21" with kilometer reads kilometers.singular, and
    // "0.5" with mile reads miles.fractional. "1" with mile needs no such step and reads the mile
    // row directly. "abc" is no number, so it is passed through and takes the plain row. An
    // unknown unit leaves the number with no blank after it.
    testing::expect_distances("uk-UA", {
        {"0.5", "kilometers", "0,5 кілометра"}, {"0.25", "meters", "0,25 метра"},
        {"1.5", "kilometers", "1,5 кілометра"}, {"0.3", "miles", "0,3 милі"},
        {"21", "kilometers", "21 кілометр"}, {"101", "meters", "101 метр"},
        {"1", "kilometer", "1 кілометр"}, {"1", "kilometers", "1 кілометрів"},
        {"2", "miles", "2 милі"}, {"22", "kilometers", "22 кілометри"},
        {"122", "yards", "122 ярди"}, {"11", "kilometers", "11 кілометрів"},
        {"12", "kilometers", "12 кілометрів"}, {"111", "kilometers", "111 кілометрів"},
        {"112", "kilometers", "112 кілометрів"}, {"25", "kilometers", "25 кілометрів"},
        {"0", "kilometers", "0 кілометрів"}, {"31", "feet", "31 фут"},
        {"3", "feet", "3 фута"}, {"2.50", "meters", "2,5 метра"},
        {"1", "mile", "1 миля"},
        // A singular unit id with a number that chooses a record: the plural
        // unit's row, never a missing one.
        {"0.5", "mile", "0,5 милі"}, {"1.5", "kilometer", "1,5 кілометра"},
        {"21", "kilometer", "21 кілометр"}, {"2", "mile", "2 милі"},
        // No decimal number: as given; no row: the number alone.
        {"abc", "meters", "abc метрів"}, {"3", "furlongs", "3"},
    });
}

// The clause gives "на вулицю" and the name may bring "вулиця", "проспект" or a short form, so the
// sentence would name the street type twice. The rewrite drops the clause's word, spells the short
// form out and puts the type word into the case that "на" asks for: "на вулицю Перемоги просп.."
// becomes "на Перемоги проспект.". A name without a type word, such as Хрещатик, keeps the
// clause's word.
TEST(UkUaSentence, IsRewritten) {
    // The double point in "вул.." is the point of the short form followed by the one that ends the
    // sentence; only the latter remains. With a name like "Велика Житомирська вулиця" the
    // adjectives change along with the noun, giving "Велику Житомирську вулицю". After "вулицею"
    // the clause's word stays, so "Шевченка бул.." is only spelled out to "бульвар". The rows with
    // "потім" guard against joining the first street to the type word of the second. Short forms
    // inside tags or phoneme spans stay untouched, even "вул.." in an AUDIO parameter.
    testing::expect_rewrites("uk-UA", {
        // Stages
        {"Поверніть праворуч на вулицю Київська вулиця.", "Поверніть праворуч на Київську вулицю."},
        {"на вулицю Велика Житомирська вулиця.", "на Велику Житомирську вулицю."},
        {"на вулицю Нова Козацька набережна.", "на Нову Козацьку набережну."},
        {"на вулицю Соборна Софійська площа.", "на Соборну Софійську площу."},
        {"на вулицю Хрещатик вул..", "на Хрещатик вулицю."},
        {"на вулицю Перемоги просп..", "на Перемоги проспект."},
        {"на вулицю Шевченка пр-т.", "на Шевченка проспект."},
        {"на вулицю Андріївський уз.", "на Андріївський узвіз."},
        {"на вулицю Андріївський у-з.", "на Андріївський узвіз."},
        {"на вулицю Кудрявський пров..", "на Кудрявський провулок."},
        {"на вулицю Лесі Українки б-р.", "на Лесі Українки бульвар."},
        {"на вулицю Житомирське шос..", "на Житомирське шосе."},
        {"на вулицю Поштова площа.", "на Поштова площу."},
        {"вулицею Шевченка бул..", "вулицею Шевченка бульвар."},
        {"вулицею Хрещатик вул.", "вулицею Хрещатик вул."},
        {"на вулицю Хрещатик.", "на вулицю Хрещатик."},
        {"Тримайтеся правіше на вулицю Хрещатик вулиця.", "Тримайтеся правіше на Хрещатик вулицю."},
        // Nearest street
        // Each type word belongs to the street nearest before it.
        {"на вулицю Хрещатик, потім на вулицю Шевченка проспект.",
            "на вулицю Хрещатик, потім на Шевченка проспект."},
        {"на вулицю Хрещатик вулиця, потім на вулицю Перемоги проспект.",
            "на вулицю Хрещатик вулиця, потім на Перемоги проспект."},
        {"на вулицю Київська вулиця, потім на вулицю Львівська вулиця.",
            "на Київську вулицю, потім на Львівську вулицю."},
        // Protected
        // A phonetic name keeps "вулицю" before it, and no later type word
        // is read as its own.
        {"на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:kɪjiu̯sʲka>Київська вулиця<END_PHONEME><END_LANGUAGE>.",
            "на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:kɪjiu̯sʲka>Київська вулиця<END_PHONEME><END_LANGUAGE>."},
        {"на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:x>Хрещатик<END_PHONEME><END_LANGUAGE>, потім вулицею Лесі Українки вулиця.",
            "на вулицю <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:x>Хрещатик<END_PHONEME><END_LANGUAGE>, потім вулицею Лесі Українки вулиця."},
        {"в напрямку вказівника <BEGIN_PHONEME:вул.>вул.<END_PHONEME>.",
            "в напрямку вказівника <BEGIN_PHONEME:вул.>вул.<END_PHONEME>."},
        {"<AUDIO:x вул..>", "<AUDIO:x вул..>"},
    });
}

// uk-UA sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(UkUaSentences, AreSpokenExactly) {
    // The street event shows how the double point arises: the name "Хрещатик вул." meets the final
    // mark, and the sentence hook turns it into "Хрещатик вулицю.". With 21 the distance hook
    // supplies "метр", but 0.5 miles becomes the phrase "пів милі" instead of a figure. The lanes
    // [1, 1, 0, 0] are spoken as the two left ones, joined to the move by the lane-move clause. An
    // ACTION pair opens with "Зараз" and speaks neither distance. The waypoint event has no turn;
    // its side supplies the closing words.
    testing::expect_events("uk-UA", {
        // Onto the street
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Хрещатик вул.", "language_code": "uk"}]}})",
            "Через 300 метрів поверніть праворуч, щоб виїхати на Хрещатик вулицю."},
        // Twenty one meters
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 21, "dist_unit": "METERS", "dist_to_unit_string": "21", "turn": "QUITE_LEFT"}})",
            "Через 21 метр поверніть ліворуч."},
        // Half mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
            "Через пів милі поверніть праворуч."},
        // Lanes and keep
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Бориспіль", "language_code": "uk"}]}})",
            "Через 200 метрів використовуйте дві ліві смуги і тримайтеся лівіше, щоб виїхати в напрямку вказівника Бориспіль."},
        // Pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
            "Зараз тримайтеся правіше, потім тримайтеся лівіше."},
        // The exit's direction clause without a signpost ends no sentence.
        // Motorway exit without signpost
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "turn": "KEEP_RIGHT", "dist_to": 100, "dist_unit": "METERS", "dist_to_unit_string": "100", "next_route": [{"text": "M06", "language_code": "uk"}]}})",
            "Через 100 метрів тримайтеся правіше, щоб з'їхати з автомагістралі у напрямку маршруту M06 за вказівником."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "RIGHT"}})",
            "Через 200 метрів ви прибудете до проміжного пункту, він буде праворуч."},
    });
}

}  // namespace
}  // namespace routespeak
