// ca-ES: the decimal comma, the nine rewrites, its fixed rows and sentences.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

// The distance hook only changes the decimal point and adds the unit word. It does not turn 1 into
// a word: "1" with "kilometer" stays "1 quilòmetre" here, and "un" appears later, when the
// sentence rewrite sees "de 1 quilòmetre". Keeping the two steps apart matters, because the
// rewrite looks for the digit as well as for "un" and "una".
TEST(CaEsDistance, HasADecimalComma) {
    // Only the first point is replaced, so "1.2.3" becomes "1,2.3". The number is handled as text
    // and not parsed and printed again, which is why "0.30" keeps its final zero as "0,30". A unit
    // without a row, such as "furlongs", leaves the number alone with no space after it, yet the
    // comma is still applied.
    testing::expect_distances("ca-ES", {
        {"1.5", "kilometers", "1,5 quilòmetres"},
        {"300", "meters", "300 metres"},
        {"1", "kilometer", "1 quilòmetre"},
        {"0.30", "miles", "0,30 milles"},
        {"1.2.3", "meters", "1,2.3 metres"},
        {"0.5", "furlongs", "0,5"},
    });
}

// The rewrites repair places where a fixed frame meets a phrase it does not suit. Frames with "a
// la vostra {NEXT_GOAL}" fit the feminine "destinació", but the masculine "punt intermig" needs
// "al vostre". Frames with "{IMMEDIATELY} {NEXT_TURN_KEEP}" put the adverb before the verb, so it
// is moved behind the verb. Elision joins "de" to a following 1, "un" or "una", whether that came
// from a distance or from a street name such as "Plaça de 1 de Maig".
TEST(CaEsRewrites, FitTheFrameToThePhrase) {
    // Elision needs a lowercase "de", one of the three number forms and then a space: "de 10
    // metres", "de 1,5 quilòmetres" and a final "de 1" all stay. The Mercède case guards the
    // word-start check against UTF-8: the letter before "de" is not ASCII, and a check that knows
    // only ASCII letters would see a boundary there and produce "Mercèd'una". A control tag does
    // count as a boundary, as after <PAUSE:10>. The adverb moves past exactly one word, and a
    // double space, as an empty {IMMEDIATELY} leaves, blocks the move.
    testing::expect_rewrites("ca-ES", {
        // Elision
        {"després de 1 quilòmetre", "després d'un quilòmetre"},
        // The number is spoken "un" whatever the unit, as the rule gives it.
        {"després de 1 milla", "després d'un milla"},
        {"després de un quart de milla", "després d'un quart de milla"},
        {"després de una milla i mitja", "després d'una milla i mitja"},
        {"al llarg de 1 quilòmetre", "al llarg d'un quilòmetre"},
        {"de 1 quilòmetre", "d'un quilòmetre"},
        {"Plaça de 1 de Maig", "Plaça d'un de Maig"},
        {"<PAUSE:10>de 1 km", "<PAUSE:10>d'un km"},
        // Near misses stay.
        {"després de 10 metres", "després de 10 metres"},
        {"després de 1,5 quilòmetres", "després de 1,5 quilòmetres"},
        {"De 1 quilòmetre", "De 1 quilòmetre"},
        {"després de mitja milla", "després de mitja milla"},
        {"després de dues milles i mitja", "després de dues milles i mitja"},
        {"de 1", "de 1"},
        // "de" must start a word.
        {"per Zona Verde 1 Nord", "per Zona Verde 1 Nord"},
        {"per Verde un carrer", "per Verde un carrer"},
        {"per Mercède una plaça", "per Mercède una plaça"},
        // Goal agreement
        {"La punt intermig és a la dreta.", "El punt intermig és a la dreta."},
        {"haureu arribat a la vostra punt intermig.", "haureu arribat al vostre punt intermig."},
        {"haureu arribat a la vostra destinació.", "haureu arribat a la vostra destinació."},
        {"la punt intermig", "la punt intermig"},
        // Word order
        {"i després immediatament gireu a la dreta", "i després gireu immediatament a la dreta"},
        {"i després immediatament continueu recte", "i després continueu immediatament recte"},
        {"i després immediatament seguiu pel mig", "i després seguiu immediatament pel mig"},
        {"i després immediatament useu el carril", "i després useu immediatament el carril"},
        {"i després immediatament  gireu a la dreta", "i després immediatament  gireu a la dreta"},
        {"i després  gireu a la dreta", "i després  gireu a la dreta"},
        // Placeholders, their parameters and phoneme spans are never edited.
        {"per <BEGIN_PHONEME:de 1 x>Carrer de 1 Maig<END_PHONEME> de 1 km",
            "per <BEGIN_PHONEME:de 1 x>Carrer de 1 Maig<END_PHONEME> d'un km"},
        {"<AUDIO:de 1 .wav>.", "<AUDIO:de 1 .wav>."},
    });
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kCaEsRows[] = {
    {"skin", "language", "Catalan"},
    {"skin", "language_id", "62"},
    {"skin", "language_loc", "Català"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "ca-ES"},
    {"skin", "ngLangCode", "cat"},
    {"skin", "marc_code", "cat"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "per la {ROUTE} en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "per la {ROUTE} en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "en direcció a la {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "per la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "per la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "a {STREET} en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "per {STREET} en direcció a {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "per {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "per {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "useu {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "useu {LANE} i {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "peus"},
    {"variables", "nav.variable.UNIT.kilometer", "quilòmetre"},
    {"variables", "nav.variable.UNIT.kilometers", "quilòmetres"},
    {"variables", "nav.variable.UNIT.meters", "metres"},
    {"variables", "nav.variable.UNIT.mile", "milla"},
    {"variables", "nav.variable.UNIT.miles", "milles"},
    {"variables", "nav.variable.UNIT.yards", "iardes"},
    {"variables", "nav.variable.DISTANCE.quartermile", "un quart de milla"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "una milla i mitja"},
    {"variables", "nav.variable.GOAL.destination", "destinació"},
    {"variables", "nav.variable.GOAL.waypoint", "punt intermig"},
    {"variables", "nav.variable.immediately", "immediatament"},
    {"variables", "nav.variable.MOVE.turnleft", "gireu a l'esquerra"},
    {"variables", "nav.variable.MOVE.continuestraight", "continueu recte"},
    {"variables", "nav.variable.MOVE.keepmiddle", "seguiu pel mig"},
    {"templates", "nav.-.enterroundabout.-.-.arrive.-.goal", "entreu a la rotonda i haureu arribat a la vostra {NEXT_GOAL}."},
    {"templates", "nav.-.exitroundabout.-.-.arrive.-.goal", "{TAKE_NTH_EXIT} a la rotonda i haureu arribat a la vostra {NEXT_GOAL}."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "{TAKE_NTH_EXIT} a la rotonda i després {IMMEDIATELY} {NEXT_TURN_KEEP}."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.direction", "{TAKE_NTH_EXIT} a la rotonda i després {IMMEDIATELY} {NEXT_TURN_KEEP} {NEXT_DIRECTION}."},
    {"templates", "nav.speedsignal", "<AUDIO:speeding_beep22K.wav>."},
    {"templates", "nav.-.enterroundabout.-.-.-.-.-", "entreu a la rotonda."},
};

// Several of these rows are the input that the rewrites above expect. The roundabout templates
// keep the feminine "a la vostra" and the adverb before the verb, and the quarter mile and
// mile-and-a-half rows begin with "un" and "una", so that "de" can elide before them. When such a
// row is reworded, check the matching rewrite cases too, because a rule that no longer finds its
// words leaves the sentence as it is.
TEST(CaEsPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("ca-ES", kCaEsRows); }

// These events run the hooks one after the other. For "1" with KILOMETER, the distance step gives
// "1 quilòmetre", the frame puts "de" before it, and the rewrite makes "d'un quilòmetre". For
// "0.25" with MILES, the quarter-mile row replaces number and unit together, and the same elision
// then gives "d'un quart de milla". "mitja milla" starts with none of the elided forms, so its
// "de" stays whole.
TEST(CaEsSentences, AreSpokenExactly) {
    // The number spoken is the one in dist_to_unit_string; dist_to stays at 1000 while the string
    // goes from "1" to "1.5", "0.25" and "0.5". In the speed signal, the expected path is
    // audio_files_path_absolute, a slash and the file name from the template row. In the
    // roundabout events, extra_integer picks the ordinal: 3 gives "tercera" and 2 gives "segona".
    // The last event has two verbs after the adverb, and only the first is moved in front of it:
    // "useu immediatament el carril de l'esquerra i seguiu per l'esquerra".
    testing::expect_events("ca-ES", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETER", "dist_to_unit_string": "1"}})",
            "Després d'un quilòmetre, gireu a l'esquerra."},
        // The speed signal: the full stop follows the audio control text.
        {R"({"trigger": "SPEED_WARNER", "audio_files_path_absolute": "/data/audio", "voice_settings": {"tts_output_format": "raw"}})",
            "\x1b\\audio=\"/data/audio/speeding_beep22K.wav\"\\."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5"}})",
            "Després de 1,5 quilòmetres, gireu a l'esquerra."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.25"}})",
            "Després d'un quart de milla, gireu a l'esquerra."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
            "Després de mitja milla, gireu a l'esquerra."},
        // A Spanish name gets the Spanish abbreviation rules in the Catalan package too.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 1000, "dist_unit": "METERS", "dist_to_unit_string": "300", "next_street": [{"text": "Calle 5 S", "language_code": "es"}]}})",
            "Després de 300 metres, gireu a la dreta i continueu per Calle 5 Sur."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 3, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
            "Després de 300 metres, agafeu la tercera sortida a la rotonda i després arribareu al vostre punt intermig."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
            "Després de 300 metres, agafeu la segona sortida a la rotonda i després gireu immediatament a la dreta."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "lane_information": [1, 0, 0]}})",
            "Després de 300 metres, agafeu la segona sortida a la rotonda i després useu immediatament el carril de l'esquerra i seguiu per l'esquerra."},
    });
}

}  // namespace
}  // namespace routespeak
