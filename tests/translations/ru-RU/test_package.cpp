// ru-RU hooks: the unit word after a number over 1 and under 5, and the
// street rows.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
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
};

TEST(RuRuRows, HoldTheirBytes) { testing::expect_fixed_texts("ru-RU", kFixedTexts); }

TEST(RuRuHooks, AreRegistered) {
    testing::expect_hooks("ru-RU", {.distance = testing::own, .sentence = testing::own});
}

TEST(RuRuDistance, DeclinesByTheUnitWord) {
    testing::expect_distances("ru-RU", {
        {"2", "kilometers", "2 километра"}, {"1.5", "kilometers", "1,5 километра"},
        {"4.5", "kilometers", "4,5 километра"}, {"5", "kilometers", "5 километров"},
        {"21", "kilometers", "21 километров"}, {"0.5", "kilometers", "0,5 километров"},
        {"1", "kilometers", "1 километров"}, {"1", "kilometer", "1 километр"},
        {"3", "miles", "3 мили"}, {"1.2", "miles", "1,2 мили"},
        {"0.3", "miles", "0,3 миль"}, {"0.5", "mile", "0,5 милю"},
        {"3", "meters", "3 метров"}, {"150", "meters", "150 метров"},
        {"500", "feet", "500 футов"}, {"3", "yards", "3 ярдов"},
        {"4.99", "kilometers", "4,99 километра"}, {"2.50", "kilometers", "2,5 километра"},
        // No decimal number: as given, the plain word; no row: the number alone.
        {"abc", "kilometers", "abc километров"}, {"3", "furlongs", "3"},
    });
}

TEST(RuRuSentence, IsRewritten) {
    testing::expect_rewrites("ru-RU", {
        // Accusative
        {"на улица Ленина", "на улицу Ленина"},
        {"на набережная Фонтанки", "на набережную Фонтанки"},
        {"на Тверская улица", "на Тверскую улицу"},
        {"на Большая Садовая улица", "на Большую Садовую улицу"},
        {"на Красная площадь", "на Красную площадь"},
        {"на Малая Конюшенная площадь", "на Малую Конюшенную площадь"},
        {"на Английская набережная", "на Английскую набережную"},
        {"на Малая Невская набережная", "на Малую Невскую набережную"},
        {"на Невский пр-т", "на Невский проспект"},
        // Both maneuvers' phrases, when one row serves both.
        {"Поверните направо на Тверская улица, затем сразу поверните налево на Садовая улица.",
            "Поверните направо на Тверскую улицу, затем сразу поверните налево на Садовую улицу."},
        // Abbreviation
        {"в направлении Невский пр-т", "в направлении Невский проспект"},
        {"в направлении Васильевский остров пр-т", "в направлении Васильевский остров проспект"},
        {"в направлении ул. Ленина", "в направлении улицы Ленина"},
        {"в направлении пр. Мира", "в направлении проспекта Мира"},
        {"в направлении наб. Мойки", "в направлении набережной Мойки"},
        {"в направлении ш. Энтузиастов", "в направлении шоссе Энтузиастов"},
        {"в направлении пл. Восстания", "в направлении площади Восстания"},
        // A name glued to the abbreviation gets its blank; punctuation does not.
        {"в направлении ул.Ленина.", "в направлении улицы Ленина."},
        {"в направлении пл.Восстания, затем", "в направлении площади Восстания, затем"},
        {"в направлении ул., затем", "в направлении улицы, затем"},
        {"в направлении ш.", "в направлении шоссе"},
        // First row only
        // A street and its signpost: the street row comes first.
        {"на Тверская улица в направлении ул. Ленина",
            "на Тверскую улицу в направлении ул. Ленина"},
        {"на Тверская улица, затем на Красная площадь",
            "на Тверскую улицу, затем на Красная площадь"},
        // Unchanged
        {"по Тверская улица", "по Тверская улица"},
        {"в направлении Центр", "в направлении Центр"},
        {"На круговом перекрестке", "На круговом перекрестке"},
        {"На Тверская улица", "На Тверская улица"},
        {"на Малая Большая Садовая улица", "на Малая Большая Садовая улица"},
        {"на  Тверская улица", "на  Тверская улица"},
        // Only the ending "ая" is a row's adjective.
        {"на Верхняя Лебяжья набережная", "на Верхняя Лебяжья набережная"},
        // "на" that ends a longer word starts no row.
        {"по Пушкина улица", "по Пушкина улица"},
        {"сторона Тверская улица", "сторона Тверская улица"},
        {"в направлении улица", "в направлении улица"},
        // Protected
        // The name under its phonetic form and the tts01 name parameter stay.
        {"на <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:tvʲerskaja ulʲitsa>Тверская улица<END_PHONEME><END_LANGUAGE>.",
            "на <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:tvʲerskaja ulʲitsa>Тверская улица<END_PHONEME><END_LANGUAGE>."},
        {"на <BEGIN_ADDRESS><BEGIN_PHONEME:Тверская улица>tvʲerskaja<END_PHONEME><END_ADDRESS>.",
            "на <BEGIN_ADDRESS><BEGIN_PHONEME:Тверская улица>tvʲerskaja<END_PHONEME><END_ADDRESS>."},
        {"в направлении ул.<BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:lʲenʲina>Ленина<END_PHONEME><END_LANGUAGE>.",
            "в направлении улицы <BEGIN_LANGUAGE:RUR><BEGIN_PHONEME:lʲenʲina>Ленина<END_PHONEME><END_LANGUAGE>."},
        {"на Тверская<PAUSE:30>Ямская улица", "на Тверская<PAUSE:30>Ямскую улицу"},
    });
}

// ru-RU sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(RuRuSentences, AreSpokenExactly) {
    testing::expect_events("ru-RU", {
        // Onto the street
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_RIGHT", "next_street": [{"text": "Тверская улица", "language_code": "ru"}]}})",
            "Через 300 метров поверните направо, чтобы выехать на Тверскую улицу."},
        // Two kilometers
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT"}})",
            "Через 2 километра поверните налево."},
        // Half mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT"}})",
            "Через полмили поверните направо."},
        // Signpost abbreviation
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "ул.Ленина", "language_code": "ru"}]}})",
            "Через 200 метров используйте две левые полосы и держитесь левее, чтобы выехать в направлении улицы Ленина."},
        // Pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 400, "dist_unit": "METERS", "dist_to_unit_string": "400", "turn": "KEEP_LEFT"}})",
            "Сейчас держитесь правее, затем держитесь левее."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "RIGHT"}})",
            "Через 200 метров вы прибудете в промежуточный пункт, он будет справа."},
    });
}

}  // namespace
}  // namespace routespeak
