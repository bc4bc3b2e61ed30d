// es-MX: road numbers read by the speech engine, its fixed rows and
// sentences.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// Covers the Mexican package, whose sentence hook reshapes road numbers instead of choosing
// between "y" and "e". A table of rewrites gives the rule, and a hook check shows that distances
// keep their decimal point. Fixed rows and whole events follow, the events proving that the
// rewrite reaches a route name once it has been placed in a sentence, yet leaves a phonetic
// transcription alone.
TEST(EsMxRoadNumbers, StandApartFromTheirLetter) {
    // A capital letter directly before digits is set apart by a blank, and B is also spelled "Be":
    // S10 gives "S 10", B12 gives "Be 12". For B the digits may also follow after blanks or a tab,
    // which shrink to one blank. Only the last letter counts, so AB12 becomes "ABe 12" with the A
    // still attached. Small letters, the accented "Á" and a hyphen before the digits prevent the
    // rewrite, and so does a B with no digits.
    testing::expect_rewrites("es-MX", {
        {"hacia la S10", "hacia la S 10"},
        {"la M40 y la D2", "la M 40 y la D 2"},
        {"L-3 y N-23", "L-3 y N-23"},
        {"s10", "s10"},
        {"Á10", "Á10"},
        {"B12", "Be 12"},
        {"B 12", "Be 12"},
        {"B   12", "Be 12"},
        {"B\t12", "Be 12"},
        {"AB12", "ABe 12"},
        {"CB 4", "CBe 4"},
        {"b12", "b12"},
        {"B-12", "B-12"},
        {"B", "B"},
        {"En 300 metros", "En 300 metros"},
        {"<PAUSE:30>", "<PAUSE:30>"},
        // Placeholders, their parameters and phoneme spans are never edited.
        {"<AUDIO:B12.wav>", "<AUDIO:B12.wav>"},
        {"hacia <BEGIN_PHONEME:a.\"B4il>B4<END_PHONEME> y la B4",
            "hacia <BEGIN_PHONEME:a.\"B4il>B4<END_PHONEME> y la Be 4"},
        {"hacia <BEGIN_PHONEME:B4>a.\"B4il<END_PHONEME> B4",
            "hacia <BEGIN_PHONEME:B4>a.\"B4il<END_PHONEME> Be 4"},
        {"<BEGIN_PHONEME_DEFAULT>S10<END_PHONEME> S10",
            "<BEGIN_PHONEME_DEFAULT>S10<END_PHONEME> S 10"},
    });
}

TEST(EsMxPackage, KeepsTheBaseDistanceHook) {
    // The distance member is not named, so it takes its default value, in contrast to es-ES, which
    // names both hooks.
    testing::expect_hooks("es-MX", {.sentence = testing::own});
    auto package = testing::load_package("es-MX");
    // Backs up the hook check with a result: the point stays, where es-AR and es-ES would say
    // "1,5". The accented unit word comes from the package's own row.
    EXPECT_EQ(package.distance_phrase("1.5", "nav.variable.UNIT.kilometers"), "1.5 kilómetros");
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kEsMxRows[] = {
    {"skin", "language", "Spanish (Mexico)"},
    {"skin", "language_id", "09"},
    {"skin", "language_loc", "Español (México)"},
    {"skin", "LocalizedType", "voz sintética"},
    {"skin", "language_code", "es-MX"},
    {"skin", "marc_code", "083"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "en la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "sobre la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "hacia la {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "sobre la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "en {STREET} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "sobre {STREET} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "sobre {STREET}"},
    {"variables", "nav.variable.MOVE.turnleft", "gire a la izquierda"},
    {"variables", "nav.variable.MOVE.secondleft", "tome la segunda a la izquierda"},
    {"variables", "nav.variable.MOVE.continuestraight", "continúe en línea recta"},
    {"variables", "nav.variable.MOVE.keepmiddle", "manténgase al centro"},
    {"variables", "nav.variable.LANDMARK.stop", "en la señal de alto"},
    {"variables", "nav.variable.SIDE.front", "enfrente de usted"},
    {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre a la rotonda."},
    {"templates", "nav.-.exitroundabout.-.-.makeuturn.-.-", "{TAKE_NTH_EXIT} en la rotonda y después {IMMEDIATELY} gire en U."},
};

// Values such as "09" and "083" are text, and their leading zeros are part of the match, so they
// must not be stored as numbers. The U-turn template has "y después {IMMEDIATELY}": the
// conjunction always meets "después", so this package needs no rule for "e". Some rows differ from
// es-AR by a single word, such as "Entre a la rotonda", and copying rows between the packages
// would break one of the tests.
TEST(EsMxPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("es-MX", kEsMxRows); }

// The expected sentences join a template's "y siga" with the direction rows that begin with
// "sobre", as in "y siga sobre la Be 4".
TEST(EsMxSentences, AreSpokenExactly) {
    // B4 appears twice on purpose of contrast: as plain text it is spoken "Be 4", but with a
    // transcription both the quoted name and the phonetic string keep "B4", since a blank inside
    // them would alter what the engine receives. That output has no language switch, the
    // transcription being Spanish like the package. Half a mile is worded "media milla" instead of
    // with a number. In the last event "inmediatamente" stands before the move, where es-ES puts
    // it at the end.
    testing::expect_events("es-MX", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_route": [{"text": "B4", "language_code": "es"}]}})",
            "En 300 metros, gire a la derecha y siga sobre la Be 4."},
        // Mexican names get the Spanish abbreviation rules.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "500", "next_street": [{"text": "Unid. Hab. Norte", "language_code": "es"}]}})",
            "En 500 metros, gire a la izquierda y siga sobre Unidad Habitacional Norte."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
            "En media milla, gire a la izquierda."},
        // A phonetic transcription keeps its bytes.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_route": [{"text": "B4", "language_code": "es"}], "next_route_phoneme_nt_sampa": "a.\"B4il", "next_route_phoneme_nt_sampa_lang": "es"}})",
            "En 300 metros, gire a la derecha y siga sobre la \x1b\\tn=address\\\x1b\\toi=nts:\"B4\"\\a.\"B4il\x1b\\toi=orth\\\x1b\\tn=normal\\."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
            "En 200 metros, gire a la izquierda y después inmediatamente gire a la derecha."},
    });
}

}  // namespace
}  // namespace routespeak
