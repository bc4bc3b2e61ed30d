// The French packages (fr-FR, fr-CA): the direction clauses, unit words and
// exit phrases both hold alike, and the events both speak, each in its own
// words. Each package's own rows, hooks and sentences are in its own file.
#include <array>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

// Checks the two French packages against one table of texts and one table of events. The codes
// here drive both tests: the row test holds each package to the same texts, while the event test
// pairs each code with the sentence at the same position in a case. The order of this array is
// therefore part of the data, and swapping the codes would hold fr-CA to the fr-FR sentences.
constexpr std::array<const char*, 2> kFrench = {"fr-FR", "fr-CA"};

// A row belongs here only while both packages have the same text for it. The word for mile does
// not qualify, since the events below expect "demi-mile" in fr-FR and "demi-mille" in fr-CA. Names
// in braces are placeholders and part of the text, so they must stay as spelled.
constexpr FixedText kFrenchRows[] = {
    {"clauses", "nav.clause.DIRECTION.route.the", "la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "sur la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "sur la {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "la {ROUTE} en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "sur la {ROUTE} en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "sur la {ROUTE} en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "en direction de la {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "sur {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "sur {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "sur {STREET} en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "sur {STREET} en direction de {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.meters", "mètres"},
    {"variables", "nav.variable.UNIT.kilometer", "kilomètre"},
    {"variables", "nav.variable.UNIT.kilometers", "kilomètres"},
    {"variables", "nav.variable.UNIT.feet", "pieds"},
    {"variables", "nav.variable.immediately", "immédiatement"},
    {"variables", "nav.variable.GOAL.destination", "destination"},
    {"variables", "nav.variable.HIGHWAY.regular", "l'autoroute"},
    {"variables", "nav.variable.TAKENTHEXIT.1", "prenez la première sortie"},
    {"variables", "nav.variable.MOVE.turnleft", "tournez à gauche"},
    {"variables", "nav.variable.LANE.left.2", "les deux voies de gauche"},
    {"templates", "nav.-.exitroundabout.-.-.-.-.-", "{TAKE_NTH_EXIT} au rond-point."},
};

// Both packages are compared with the one table, so rewording a text in only one of them fails
// here. Such a row has to leave the shared table and be fixed for each package separately.
TEST(FrenchPackages, HoldTheSameRows) { expect_shared_fixed_texts(kFrench, kFrenchRows); }

// Whole events: the sentence of fr-FR, then of fr-CA.
constexpr SharedEventCase<2> kFrenchEvents[] = {
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "0.5"}})",
        {"Après 0,5 kilomètres, tournez à gauche.",
         "Après 0,5 kilomètres, tournez à gauche."}},
    // Mile phrases hold no digit; a fraction of the singular mile is none.
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
        {"Après un demi-mile, tournez à gauche.",
         "Après un demi-mille, tournez à gauche."}},
    {R"({"trigger": "DISTANCE", "maneuver_count": 2, "maneuver_1": {"id": "ROUNDABOUT", "street_road_class": "STREET", "extra_integer": 3, "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}, "maneuver_2": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS", "dist_to_unit_string": "80"}})",
        {"Après 300 mètres, prenez la troisième sortie au rond-point puis vous atteindrez votre point d'étape.",
         "Après 300 mètres, au rond-point, prenez la troisième sortie. Vous arriverez ensuite à votre étape."}},
};

// The kilometre case keeps the digits and takes a decimal comma, "0.5" becoming "0,5", while the
// same "0.5" in miles becomes a phrase without digits. In the roundabout case extra_integer 3
// selects "troisième sortie", and the second maneuver is joined with "puis" in fr-FR but starts a
// new sentence in fr-CA.
TEST(FrenchPackages, SpeakTheSameEvents) { expect_shared_events(kFrench, kFrenchEvents); }

}  // namespace
}  // namespace routespeak::testing
