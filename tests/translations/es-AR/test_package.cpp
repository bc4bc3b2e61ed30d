// es-AR: the Spanish hooks (decimal comma, "y" or "e"), its fixed rows and
// sentences.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "translations/spanish_mods.hpp"

namespace routespeak {
namespace {

using testing::mods_of;

// Pins the Argentine package from its smallest parts up to whole sentences. The distance and
// conjunction rules are checked first through tables of input and output, then the choice of "y"
// or "e" is checked directly on single words. After that come the fixed table rows and finally
// host events, where rows and hooks act together: a template may hold an "e" that the sentence
// hook turns into "y" once the words around it are known.
TEST(SpanishDistance, HasADecimalComma) {
    // Only the first point is replaced, and only between two digits: "1.2.3" becomes "1,2.3", and
    // ".5" keeps its point because no digit stands before it. The number is not parsed or rounded,
    // so "2.50" keeps its zero. Singular and plural are separate units with their own rows, hence
    // "0,5 milla" beside "0,3 millas".
    testing::expect_distances("es-AR", {
        {"0.3", "miles", "0,3 millas"},
        {"1.5", "kilometers", "1,5 kilómetros"},
        {"300", "meters", "300 metros"},
        {"0.5", "mile", "0,5 milla"},
        // Digits come out as the host wrote them.
        {"2.50", "kilometers", "2,50 kilómetros"},
        {"1.2.3", "meters", "1,2.3 metros"},
        {".5", "meters", ".5 metros"},
        // A unit without a row: the distance alone.
        {"0.5", "furlongs", "0,5"},
    });
}

// The rule works both ways: "y" becomes "e" before a word in i or hi, and "e" becomes "y" before
// other words. A conjunction counts only in lower case with white space on both sides and a word
// after it, so one at the start of the text, after a comma, or before a full stop or placeholder
// stays.
TEST(SpanishConjunction, FitsTheWordAfterIt) {
    // The match on the next word is by plain letters: "Hita" counts as hi, but "HITA" and the
    // accented "Íñigo" do not and get "y". In "a e y Isla" the "e" is followed by the word "y" and
    // becomes "y"; that second "y" has then been used as a word, so it is not changed before
    // "Isla". The double blank in "rotonda e  después" is what an empty placeholder leaves in a
    // template, and it shrinks to one.
    testing::expect_rewrites("es-AR", {
        {"Madrid y Ibiza", "Madrid e Ibiza"},
        {"Madrid y isla", "Madrid e isla"},
        {"Madrid e Toledo", "Madrid y Toledo"},
        // "hi" calls for "e", also where it opens a diphthong, as the rule says.
        {"Fuego y hielo", "Fuego e hielo"},
        {"Fuego e hielo", "Fuego e hielo"},
        {"Calle y Hita", "Calle e Hita"},
        {"Calle e HITA", "Calle y HITA"},
        {"Calle e Íñigo", "Calle y Íñigo"},
        {"Salida e 5", "Salida y 5"},
        {"Salida e Hospital", "Salida y Hospital"},
        // White space around a rewritten conjunction becomes one blank each side.
        {"Calle  y\tIsla", "Calle e Isla"},
        {"rotonda e  después gire en U.", "rotonda y después gire en U."},
        {"rotonda e inmediatamente después gire en U.",
            "rotonda e inmediatamente después gire en U."},
        // The word after a conjunction is no conjunction itself.
        {"a e y Isla", "a y y Isla"},
        // Near misses stay as written, white space included.
        {"Calle Y Isla", "Calle Y Isla"},
        {"Calle E  Toledo", "Calle E  Toledo"},
        {"y Isla", "y Isla"},
        {"Calle,y Isla", "Calle,y Isla"},
        {"Calle e  .", "Calle e  ."},
        {"Calle e", "Calle e"},
        {"Calle e <PAUSE:300>", "Calle e <PAUSE:300>"},
        {"Calle ye Isla", "Calle ye Isla"},
        // Placeholders, their parameters and phoneme spans are never edited.
        {"hacia <BEGIN_PHONEME:\"ka.Le i \"i.sla>Calle y Isla<END_PHONEME> y Isla",
            "hacia <BEGIN_PHONEME:\"ka.Le i \"i.sla>Calle y Isla<END_PHONEME> e Isla"},
        {"<BEGIN_PHONEME_DEFAULT>Fuego e Tierra<END_PHONEME>",
            "<BEGIN_PHONEME_DEFAULT>Fuego e Tierra<END_PHONEME>"},
        {"<AUDIO:a y i.wav>", "<AUDIO:a y i.wav>"},
    });
}

// The helper takes the word alone and returns it with the conjunction in front, its own spelling
// and case untouched.
TEST(SpanishHooks, ChooseTheConjunctionByTheWord) {
    using routespeak::spanish::handle_spanish_and_word;
    EXPECT_EQ(handle_spanish_and_word("Ibiza"), "e Ibiza");
    EXPECT_EQ(handle_spanish_and_word("hierro"), "e hierro");
    // An h alone does not decide it; the letter after it must be i.
    EXPECT_EQ(handle_spanish_and_word("Hospital"), "y Hospital");
    // A one-letter word has no second letter to compare, so it falls to "y".
    EXPECT_EQ(handle_spanish_and_word("h"), "y h");
    EXPECT_EQ(handle_spanish_and_word("7"), "y 7");
}

// The rows the package's tables fix, byte for byte.
constexpr testing::FixedText kEsArRows[] = {
    {"skin", "language", "Spanish (Argentina)"},
    {"skin", "language_id", "26"},
    {"skin", "language_loc", "Español (Argentina)"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "es-AR"},
    {"skin", "marc_code", "ARG"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "en la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "para tomar la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "hacia la {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "hacia la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "en {STREET} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "para tomar {STREET} hacia {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "hacia {STREET}"},
    {"variables", "nav.variable.MOVE.turnleft", "doble a la izquierda"},
    {"variables", "nav.variable.MOVE.continuestraight", "siga en línea recta"},
    {"variables", "nav.variable.LANDMARK.stop", "en la señal de Pare"},
    {"variables", "nav.variable.HIGHWAY.urban", "autopista urbana"},
    {"variables", "nav.variable.SIDE.front", "enfrente suyo"},
    {"templates", "nav.-.exitroundabout.-.-.makeuturn.-.-", "{TAKE_NTH_EXIT} en la rotonda e {IMMEDIATELY} después gire en U."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "{TAKE_NTH_EXIT} en la rotonda e {IMMEDIATELY} después {NEXT_TURN_KEEP}."},
    {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.direction", "{TAKE_NTH_EXIT} en la rotonda e {IMMEDIATELY} después {NEXT_TURN_KEEP} {NEXT_DIRECTION}."},
    {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre en la rotonda."},
};

// The roundabout templates store "e {IMMEDIATELY} después". That "e" is right when the placeholder
// is filled with "inmediatamente"; when it is empty, the sentence hook has to turn it into "y".
// Editing these rows or the conjunction rule therefore affects the other. The comparison covers
// accents and placeholder names too.
TEST(EsArPackage, HoldsItsFixedRows) { testing::expect_fixed_texts("es-AR", kEsArRows); }

TEST(EsArSentences, AreSpokenExactly) {
    // The first event needs both hooks: "1.5" gets its comma, and the "y" inside the street name
    // becomes "e" before Irigoyen, so names are rewritten along with the template text. The two
    // roundabout events show both outcomes of the stored "e": at 40 metres it stays before
    // "inmediatamente", at 900 metres it becomes "y después". In the last event the stop sign
    // takes the place of the distance, so 150 metres is not spoken.
    testing::expect_events("es-AR", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "next_street": [{"text": "Av. Rivadavia y Irigoyen", "language_code": "es"}]}})",
            "En 1,5 kilómetros, doble a la izquierda hacia Av. Rivadavia e Irigoyen."},
        // A close second maneuver after a roundabout: "e inmediatamente después".
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
            "En 300 metros, tome la segunda salida en la rotonda e inmediatamente después doble a la derecha."},
        // A far one: "y después".
        {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "UTURN", "street_road_class": "STREET", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
            "En 300 metros, tome la segunda salida en la rotonda y después gire en U."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 150, "dist_unit": "METERS", "dist_to_unit_string": "150", "natural_guidance": {"stop_sign": {"count": 1, "importance": 10, "dist_to_first_element": 60}}}})",
            "Doble a la derecha en la próxima señal de Pare."},
    });
}

}  // namespace
}  // namespace routespeak
