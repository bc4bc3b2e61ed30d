// pl-PL hooks: numeral rules, the decimal comma after "Za", "ulica" and the
// comma a street move leaves before a full stop.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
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
};

TEST(PlPlRows, HoldTheirBytes) { testing::expect_fixed_texts("pl-PL", kFixedTexts); }

TEST(PlPlRows, FeminineTwoFlagsAreBooleans) {
    const nlohmann::json variables = testing::source_table("pl-PL", "variables");
    for (const char* unit : {"feet", "mile", "miles"}) {
        EXPECT_EQ(variables.at(std::string("nav.variable.DISTANCE.") + unit + ".female_two"), true) << unit;
    }
    for (const char* unit : {"kilometer", "kilometers", "meters", "yards"}) {
        EXPECT_FALSE(variables.contains(std::string("nav.variable.DISTANCE.") + unit + ".female_two")) << unit;
    }
}

TEST(PlPlHooks, AreRegistered) {
    testing::expect_hooks("pl-PL", {.distance = testing::own, .sentence = testing::own});
}

TEST(PlPlDistance, AgreesWithTheNumber) {
    testing::expect_distances("pl-PL", {
        // one
        {"1", "kilometers", "1 kilometr"}, {"1", "miles", "jedną milę"},
        {"1", "meters", "1 metr"}, {"1", "feet", "jedną stopa"},
        {"1", "mile", "jedną milę"}, {"1.0", "kilometer", "1 kilometr"},
        // the feminine two, not in the teens
        {"2", "miles", "dwie mile"}, {"22", "miles", "20 dwie mile"},
        {"122", "miles", "120 dwie mile"}, {"102", "feet", "100 dwie stopy"},
        {"1002", "miles", "1000 dwie mile"}, {"12", "miles", "12 mil"},
        {"112", "miles", "112 mil"},
        // no record: the plain word after 2, 3 and 4
        {"2", "kilometers", "2 kilometry"}, {"4", "meters", "4 metry"},
        {"22", "kilometers", "22 kilometry"}, {"3", "miles", "3 mile"},
        {"34", "yards", "34 jardy"},
        // the genitive
        {"5", "kilometers", "5 kilometrów"}, {"11", "kilometers", "11 kilometrów"},
        {"21", "kilometers", "21 kilometrów"}, {"0", "kilometers", "0 kilometrów"},
        {"150", "meters", "150 metrów"}, {"14", "feet", "14 stóp"},
        // fractions
        {"0.5", "kilometers", "0.5 kilometra"}, {"1.25", "kilometers", "1.25 kilometra"},
        {"0.3", "miles", "0.3 mili"}, {"0.5", "yards", "0.5 jarda"},
        {"2.50", "kilometers", "2.5 kilometra"}, {"0.5", "mile", "0.5 mili"},
        // no decimal number: as given, with the plain word; no row: the number alone
        {"abc", "kilometers", "abc kilometry"}, {"-1", "meters", "-1 metry"},
        {"5", "furlongs", "5"},
    });
}

TEST(PlPlSentence, IsRewritten) {
    testing::expect_rewrites("pl-PL", {
        // Decimal comma
        {"Za 0.5 kilometra skręć w prawo.", "Za 0,5 kilometra skręć w prawo."},
        {"Za 1.25 kilometra", "Za 1,25 kilometra"},
        {"Za  0.5 kilometra", "Za  0.5 kilometra"},
        {"za 0.5 kilometra", "za 0.5 kilometra"},
        {"Jedź prosto przez 4.5 kilometra.", "Jedź prosto przez 4.5 kilometra."},
        {"Za 0.5kilometra", "Za 0.5kilometra"},
        {"Za 300 metrów skręć w lewo.", "Za 300 metrów skręć w lewo."},
        // Street word
        {"na ulicy ulica Długa.", "na ulicy  Długa."},
        {"w ulicę Długa ulica, w kierunku Centrum.", "w ulicę Długa , w kierunku Centrum."},
        {"w ulicę Ulica Długa.", "w ulicę Ulica Długa."},
        {"w ulicę Przyulicanka.", "w ulicę Przynka."},
        // A name under its phonetic form keeps every letter.
        {"w ulicę <BEGIN_ADDRESS><BEGIN_PHONEME:ulica Długa>u.li.tsa<END_PHONEME>"
            "<END_ADDRESS> ulica.",
            "w ulicę <BEGIN_ADDRESS><BEGIN_PHONEME:ulica Długa>u.li.tsa<END_PHONEME>"
            "<END_ADDRESS> ."},
        {"<BEGIN_LANGUAGE:PLP><BEGIN_PHONEME:ulica>ulica Długa<END_PHONEME><END_LANGUAGE>",
            "<BEGIN_LANGUAGE:PLP><BEGIN_PHONEME:ulica>ulica Długa<END_PHONEME><END_LANGUAGE>"},
        {"<AUDIO:ulica.wav>", "<AUDIO:ulica.wav>"},
        // Move comma
        {"Teraz skręć w drugą przecznicę w lewo,.", "Teraz skręć w drugą przecznicę w lewo."},
        {"skręć w trzecią przecznicę w prawo, .", "skręć w trzecią przecznicę w prawo."},
        {"w lewo,, a potem skręć w prawo.", "w lewo, a potem skręć w prawo."},
        {"w lewo, , aby zjechać", "w lewo, aby zjechać"},
        {"w lewo, w ulicę Długa.", "w lewo, w ulicę Długa."},
        {"Za 0.5 kilometra", "Za 0,5 kilometra"},
    });
}

// pl-PL sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(PlPlSentences, AreSpokenExactly) {
    testing::expect_events("pl-PL", {
        // Street word of the name
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5", "turn": "QUITE_RIGHT", "next_street": [{"text": "ulica Długa", "language_code": "pl"}]}})",
            "Za 0,5 kilometra skręć w prawo i wjedź w ulicę Długa."},
        // Phonetic name keeps its letters
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "ulica Mostecka", "language_code": "pl"}], "next_street_phoneme_nt_sampa": "u.li.tsa", "next_street_phoneme_nt_sampa_lang": "pl"}, "voice_settings": {"tts_output_format": "tts01"}})",
            "Za 1,5 kilometra skręć w lewo i wjedź w ulicę \x1b\\tn=address\\\x1b\\toi=nts:\"ulica Mostecka\"\\u.li.tsa\x1b\\toi=orth\\\x1b\\tn=normal\\."},
        // Ssml name keeps its letters
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "turn": "QUITE_LEFT", "next_street": [{"text": "ulica Mostecka", "language_code": "pl"}], "next_street_phoneme_nt_sampa": "u.li.tsa", "next_street_phoneme_nt_sampa_lang": "pl"}, "voice_settings": {"tts_output_format": "ssml"}})",
            "Za 1,5 kilometra skręć w lewo i wjedź w ulicę <lang xml:lang=\"PLP\"><phoneme alphabet=\"nts\" ph=\"u.li.tsa\" orthmode=\"ignorepunct\">ulica Mostecka</phoneme></lang>."},
        // Feminine two
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 31, "dist_unit": "FEET", "dist_to_unit_string": "102", "turn": "QUITE_RIGHT"}})",
            "Za 100 dwie stopy skręć w prawo."},
        // One mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
            "Za jedną milę skręć w prawo."},
        // Mile phrase
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "2.5", "turn": "QUITE_RIGHT"}})",
            "Za dwie i pół mili skręć w prawo."},
        // Lanes and keep
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
            "Za 200 metrów jedź jednym z dwóch lewych pasów i trzymaj się lewej strony i wjedź w kierunku Oxford."},
        // Keep pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
            "Teraz trzymaj się prawej strony, a potem od razu trzymaj się lewej strony."},
        // Arrival on the side
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
            "Dotarłeś do celu. Znajduje się po prawej stronie."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "Za 200 metrów dotrzesz do punktu pośredniego po lewej stronie."},
    });
}

}  // namespace
}  // namespace routespeak
