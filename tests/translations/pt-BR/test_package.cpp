// pt-BR: its own sentences and the rows its tables must hold exactly (the
// hooks it shares with pt-PT are tested there).
#include <gtest/gtest.h>

#include "translations/shared/package_cases.hpp"

namespace routespeak {
namespace {

using namespace testing;

VoicePackage& brazilian() {
    static VoicePackage package = load_package("pt-BR");
    return package;
}

TEST(PtBrHooks, DistanceHasTheDecimalComma) {
    expect_distances(brazilian(), {
        {"1.5", "nav.variable.UNIT.kilometers", "1,5 quilômetros"},
        {"1", "nav.variable.UNIT.kilometer", "1 quilômetro"}});
}

// Whole events, spoken in the ssml format.
TEST(PtBrSentences, AreSpokenExactly) {
    expect_sentences(brazilian(), {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Em meia milha, vire à esquerda."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILE", "dist_to_unit_string": "0.5"}})",
         "Em 0,5 milha, vire à esquerda."},
        // A highway exit towards a route without a signpost: no comma after the route.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "turn": "KEEP_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5", "exit_name": [{"text": "9", "language_code": "en"}], "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})",
         "Em 1,5 quilômetros, mantenha-se à esquerda para pegar a saída 9 sentido A34."},
        // "Logo" stands between "e" and "em seguida"; when it is empty no blank is left.
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})",
         "Na rotatória, pegue a segunda saída e logo em seguida vire à direita."},
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 2, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_RIGHT", "dist_to": 900, "dist_unit": "METERS", "dist_to_unit_string": "900"}})",
         "Na rotatória, pegue a segunda saída e em seguida vire à direita."},
        // Both goal words are masculine.
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 3, "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}, "maneuver_2": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
         "Na rotatória, pegue a terceira saída e logo em seguida você chegará ao seu ponto intermediário."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 800, "dist_unit": "METERS", "dist_to_unit_string": "800", "side_of_destination": "RIGHT"}})",
         "Em 800 metros, você chegará ao seu destino, à sua direita."},
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10"}})",
         "Você chegou ao seu ponto intermediário."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(PtBrTables, HoldTheFixedRowsExactly) {
    expect_rows("pt-BR", {
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "na {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "a {ROUTE} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "sentido {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "na {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "a {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "na {STREET} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "na {STREET} sentido {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "na {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "na {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "use {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "use {LANE} e {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "pés"},
        {"variables", "nav.variable.UNIT.kilometer", "quilômetro"},
        {"variables", "nav.variable.UNIT.kilometers", "quilômetros"},
        {"variables", "nav.variable.UNIT.meters", "metros"},
        {"variables", "nav.variable.UNIT.mile", "milha"},
        {"variables", "nav.variable.UNIT.miles", "milhas"},
        {"variables", "nav.variable.UNIT.yards", "jardas"},
        {"variables", "nav.variable.DISTANCE.quartermile", "um quarto de milha"},
        {"variables", "nav.variable.DISTANCE.halfmile", "meia milha"},
        {"variables", "nav.variable.DISTANCE.threequartersmile", "três quartos de milha"},
        {"variables", "nav.variable.DISTANCE.1andhalfmiles", "uma milha e meia"},
        {"variables", "nav.variable.DISTANCE.2andhalfmiles", "duas milhas e meia"},
        {"variables", "nav.variable.GOAL.destination", "destino"},
        {"variables", "nav.variable.GOAL.waypoint", "ponto intermediário"},
        {"variables", "nav.variable.immediately", "logo"},
        {"variables", "nav.variable.HIGHWAY.regular", "autoestrada"},
        {"variables", "nav.variable.HIGHWAY.urban", "via expressa"},
        {"variables", "nav.variable.TAKENTHEXIT.1", "pegue a primeira saída"},
        {"variables", "nav.variable.DISTANCE.9andhalfmiles", "nove milhas e meia"},
        {"variables", "nav.variable.LANDMARK.stop", "na placa de pare"},
        {"variables", "nav.variable.ORIENTATION.east", "leste"},
        {"variables", "nav.variable.SIDE.front", "na sua frente"},
        {"templates", "nav.-.enterroundabout.-.-.-.-.-", "Entre na rotatória."},
        {"templates", "nav.-.exitroundabout.-.-.turnkeep.-.-", "Na rotatória, {TAKE_NTH_EXIT} e {IMMEDIATELY} em seguida {NEXT_TURN_KEEP}."},
    });
}

TEST(PtBrPackage, LoadsItsManifest) {
    expect_manifest("pt-BR", {"Portuguese (Brazil)", "45", "Português (Brasil)", "síntese de fala", "pot", "BRA"});
}

}  // namespace
}  // namespace routespeak
