// el-GR: the decimal comma, the goal word in the nominative where it is the
// subject, and the rows the language's tables must hold exactly.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Each row gives a number as text, a unit name and the phrase expected for them. The unit name
// alone picks the Greek word, singular or plural, without regard to the number: 0.5 with "mile"
// gives the singular μίλι, while 0.5 with "kilometers" gives the plural χιλιόμετρα.
TEST(ElGrHooks, DistanceHasTheDecimalComma) {
    // The last two rows fix the edge cases. Only the first dot turns into a comma, so "1.2.3"
    // becomes "1,2.3". A unit with no Greek word, here "furlongs", leaves just the number, "0,5",
    // with no trailing space and no English word.
    expect_distances("el-GR", {
        {"0.5", "kilometers", "0,5 χιλιόμετρα"},
        {"1.5", "kilometers", "1,5 χιλιόμετρα"},
        {"25", "meters", "25 μέτρα"},
        {"1", "kilometer", "1 χιλιόμετρο"},
        {"0.5", "mile", "0,5 μίλι"},
        {"300", "yards", "300 γιάρδες"},
        {"1.2.3", "meters", "1,2.3 μέτρα"},
        {"0.5", "furlongs", "0,5"}});
}

// The tables hold the goal words in the accusative, προορισμό and ενδιάμεσο σταθμό, which is right
// after στον but wrong after the article Ο. These rows pair a finished sentence with its corrected
// form, where the goal gains its final ς: προορισμό becomes προορισμός, and both words of
// ενδιάμεσο σταθμό change.
TEST(ElGrHooks, GoalIsNominativeAsTheSubject) {
    // A match needs the capital Ο, the goal word and "σας θα βρίσκεται" together; each near miss
    // lacks part of that, such as the capital or the θα. Once a goal word matches, all its
    // occurrences in the row change, but a different goal word later on does not. Text inside a
    // phoneme span does not count as that first match: in the last row the protected προορισμό
    // stays, and ενδιάμεσο σταθμό after the span is still corrected.
    expect_rewrites("el-GR", {
        {"Ο προορισμό σας θα βρίσκεται στα δεξιά σας.", "Ο προορισμός σας θα βρίσκεται στα δεξιά σας."},
        {"Ο ενδιάμεσο σταθμό σας θα βρίσκεται μπροστά σας.",
         "Ο ενδιάμεσος σταθμός σας θα βρίσκεται μπροστά σας."},
        {"Σε 100 μέτρα, θα φτάσετε στον προορισμό σας. Ο προορισμό σας θα βρίσκεται στα αριστερά σας.",
         "Σε 100 μέτρα, θα φτάσετε στον προορισμό σας. Ο προορισμός σας θα βρίσκεται στα αριστερά σας."},
        {"Ο προορισμό σας θα βρίσκεται εδώ. Ο προορισμό σας θα βρίσκεται εκεί.",
         "Ο προορισμός σας θα βρίσκεται εδώ. Ο προορισμός σας θα βρίσκεται εκεί."},
        // The first goal word that changes the sentence is the only one.
        {"Ο προορισμό σας θα βρίσκεται εδώ. Ο ενδιάμεσο σταθμό σας θα βρίσκεται εκεί.",
         "Ο προορισμός σας θα βρίσκεται εδώ. Ο ενδιάμεσο σταθμό σας θα βρίσκεται εκεί."},
        // Near misses stay as they are.
        {"θα φτάσετε στον προορισμό σας.", "θα φτάσετε στον προορισμό σας."},
        {"ο προορισμό σας θα βρίσκεται στα δεξιά σας.", "ο προορισμό σας θα βρίσκεται στα δεξιά σας."},
        {"Ο προορισμό σας βρίσκεται στα δεξιά σας.", "Ο προορισμό σας βρίσκεται στα δεξιά σας."},
        // Never inside a placeholder's parameter or a phoneme span.
        {"<AUDIO:Ο προορισμό σας θα βρίσκεται.wav> εδώ.", "<AUDIO:Ο προορισμό σας θα βρίσκεται.wav> εδώ."},
        {"<BEGIN_PHONEME:x>Ο προορισμό σας θα βρίσκεται<END_PHONEME> Ο ενδιάμεσο σταθμό σας θα βρίσκεται εδώ.",
         "<BEGIN_PHONEME:x>Ο προορισμό σας θα βρίσκεται<END_PHONEME> Ο ενδιάμεσος σταθμός σας θα βρίσκεται εδώ."}});
}

// Whole events, spoken in the ssml format.
TEST(ElGrSentences, AreSpokenExactly) {
    // Each row pairs a JSON event with its full sentence, so table texts and rewrites are checked
    // together. The stopover keeps the accusative after στον, while the END event has the goal as
    // subject and needs the nominative. The spoken number follows dist_to_unit_string, not
    // dist_to: "1.5" beside 1500 is read as 1,5 χιλιόμετρα. ACTION events carry a distance of 50
    // that is not spoken, and extra_integer 2 becomes the ordinal δεύτερη.
    expect_events("el-GR", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "RIGHT", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"}})",
         "Σε 200 μέτρα, θα φτάσετε στον ενδιάμεσο σταθμό σας, στα δεξιά σας."},
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "side_of_destination": "LEFT", "dist_to": 50, "dist_unit": "METERS", "dist_to_unit_string": "50"}})",
         "Ο προορισμός σας θα βρίσκεται στα αριστερά σας."},
        // Without a distance the sentence opens with a capital of its own.
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "ROUNDABOUT",
            "street_road_class": "STREET", "extra_integer": 2, "dist_to": 50, "dist_unit": "METERS",
            "dist_to_unit_string": "50"}})",
         "Στον κυκλικό κόμβο πάρτε τη δεύτερη έξοδο."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5"}})",
         "Σε 1,5 χιλιόμετρα, στρίψτε αριστερά."}});
}

// The rows whose texts are fixed, byte for byte.
TEST(ElGrTables, HoldTheFixedRowsExactly) {
    // Each row is a table name, a key and its text. The GOAL rows must stay in the accusative,
    // since sentences place them after στον and the nominative rewrite looks for exactly these
    // forms. The UNIT words are the ones the distance rows above expect, so a change to one must
    // be made in both places. The onthe and ontothe keys share one Greek text but remain separate
    // rows.
    expect_fixed_texts("el-GR", {
        {"skin", "language", "Greek"},
        {"skin", "language_id", "25"},
        {"skin", "language_loc", "ελληνικά"},
        {"skin", "LocalizedType", "announced street names"},
        {"skin", "language_code", "el-GR"},
        {"skin", "ngLangCode", "gre"},
        {"skin", "marc_code", "GRE"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "στον {ROUTE} προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "στον {ROUTE} προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "προς {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "στον {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "στον {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "στην οδό {STREET} προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "στην οδό {STREET} προς {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "στην οδό {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "στην οδό {STREET}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "χρησιμοποιήστε {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "χρησιμοποιήστε {LANE} και {MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"variables", "nav.variable.GOAL.destination", "προορισμό"},
        {"variables", "nav.variable.GOAL.waypoint", "ενδιάμεσο σταθμό"},
        {"variables", "nav.variable.UNIT.feet", "πόδια"},
        {"variables", "nav.variable.UNIT.kilometer", "χιλιόμετρο"},
        {"variables", "nav.variable.UNIT.kilometers", "χιλιόμετρα"},
        {"variables", "nav.variable.UNIT.meters", "μέτρα"},
        {"variables", "nav.variable.UNIT.mile", "μίλι"},
        {"variables", "nav.variable.UNIT.miles", "μίλια"},
        {"variables", "nav.variable.UNIT.yards", "γιάρδες"},
    });
}

}  // namespace
}  // namespace routespeak
