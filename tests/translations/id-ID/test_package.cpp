// id-ID: the base distance phrase, the decimal comma after "Setelah", and
// the rows its tables must hold exactly.
#include <gtest/gtest.h>

#include "translations/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

using namespace testing;

// Checks the Indonesian package from its parts up to whole sentences: number and unit, the rewrite
// of a finished sentence, complete host events, and the table rows underneath. The distance phrase
// keeps the decimal point it is given; the comma comes in when the sentence rewrite finds the
// number behind "Setelah". A change to a unit word therefore touches the distance rows, the event
// sentences and the fixed rows together.
TEST(IdIdHooks, DistanceIsTheBasePhrase) {
    // Names just the sentence member, so by the language's rules the other members keep their
    // defaults. The distance rows below then pin what is spoken with that default.
    expect_hooks("id-ID", {.sentence = own});
    // Rows hold the number, the unit key and the phrase. The number passes through unchanged,
    // point included, and the key is swapped for its unit word: "1.5" with "kilometers" gives "1.5
    // kilometer", the same word the singular key has in the table.
    expect_distances("id-ID", {
        {"1.5", "kilometers", "1.5 kilometer"},
        {"0.5", "mile", "0.5 mil"},
        {"1.25", "mile", "1.25 mil"},
        {"500", "meters", "500 meter"},
        {"300", "feet", "300 kaki"},
        {"200", "yards", "200 yard"}});
}

// The rewrite needs "Setelah" with its capital, one blank, digits, a point, digits and then white
// space. It changes the point alone, so the tab in "2.5\tkilometer" survives, and it does not stop
// at the first match: the row with two distances turns 2.5 into 2,5 and 0.75 into 0,75.
TEST(IdIdHooks, DecimalPointAfterSetelahBecomesAComma) {
    // The left side is the sentence handed in, the right side what must come back, so a row with
    // equal sides demands no change. "1.5.3" stays because a second point follows where white
    // space has to stand, and the bare "Setelah 1.5" because the sentence ends there. In the audio
    // row the text inside the placeholder keeps 1.5 while the same words behind it become 1,5.
    expect_rewrites("id-ID", {
        {"Setelah 1.5 kilometer, belok kiri.", "Setelah 1,5 kilometer, belok kiri."},
        {"Setelah 0.5 mil, belok kiri.", "Setelah 0,5 mil, belok kiri."},
        {"Setelah 1.25 mil, belok kiri.", "Setelah 1,25 mil, belok kiri."},
        {"belok kiri. Setelah 2.5\tkilometer, Setelah 0.75 mil", "belok kiri. Setelah 2,5\tkilometer, Setelah 0,75 mil"},
        // Near misses: no point, lower case, two blanks, nothing after the
        // number, a second point.
        {"Setelah 500 meter, belok kiri.", "Setelah 500 meter, belok kiri."},
        {"setelah 1.5 kilometer", "setelah 1.5 kilometer"},
        {"Setelah  1.5 kilometer", "Setelah  1.5 kilometer"},
        {"Setelah 1.5", "Setelah 1.5"},
        {"Setelah 1.5.3 kilometer", "Setelah 1.5.3 kilometer"},
        {"Setelah .5 mil", "Setelah .5 mil"},
        // Placeholders and phoneme spans are never rewritten.
        {"<AUDIO:Setelah 1.5 a.wav> Setelah 1.5 mil",
         "<AUDIO:Setelah 1.5 a.wav> Setelah 1,5 mil"},
        {"ke <BEGIN_PHONEME:x>Setelah 1.5 km<END_PHONEME> lalu",
         "ke <BEGIN_PHONEME:x>Setelah 1.5 km<END_PHONEME> lalu"}});
}

// Whole events in the ssml format unless the event sets another.
TEST(IdIdSentences, AreSpokenExactly) {
    // The JSON sits in raw strings, so its quotes need no escapes; the expected voice marks do,
    // and "\x1B" ends where the next backslash starts. The spoken number comes from
    // dist_to_unit_string, not from dist_to: 300 does not show in "1,25 mil". Half a mile has a
    // phrase of its own, "setengah mil", with no digits for the comma rule to touch. Orchard Road
    // stands in quotes with its transcription behind it, between marks that switch the language to
    // ENG and back to IDI.
    expect_events("id-ID", {
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 300, "dist_unit": "MILES", "dist_to_unit_string": "1.25"}})",
         "Setelah 1,25 mil, belok kiri."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET", "turn": "QUITE_LEFT",
            "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
         "Setelah setengah mil, belok kiri."},
        // A name whose phonetic language is Indonesian is spoken as written;
        // another one carries its marks, also in tts01.
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
            "next_street": [{"text": "Jalan Sudirman", "language_code": "id"}],
            "next_street_phoneme_nt_sampa": "dZalan sudirman", "next_street_phoneme_nt_sampa_lang": "id"}})",
         "Setelah 1,5 kilometer, belok kanan untuk melaju ke Jalan Sudirman."},
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"},
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
            "turn": "QUITE_RIGHT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
            "next_street": [{"text": "Orchard Road", "language_code": "en"}],
            "next_street_phoneme_nt_sampa": "O:tS@d r@Ud", "next_street_phoneme_nt_sampa_lang": "en"}})",
         "Setelah 1,5 kilometer, belok kanan untuk melaju ke \x1B\\tn=address\\\x1B\\lang=ENG\\\x1B\\toi=nts:"
         "\"Orchard Road\"\\O:tS@d r@Ud\x1B\\toi=orth\\\x1B\\lang=IDI\\\x1B\\tn=normal\\."},
        // The distance of a followed road is not after "Setelah": its point
        // stays.
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION",
            "street_road_class": "STREET", "next_street_road_class": "STREET",
            "dist_to": 4500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "4.5"}})",
         "Ikuti jalan ini sejauh 4.5 kilometer."},
    });
}

// The rows whose texts are fixed, byte for byte.
TEST(IdIdTables, HoldTheFixedRowsExactly) {
    // Rows give table, key and text. Names in braces belong to the text compared, so a renamed
    // placeholder fails here just as a changed word does. Singular and plural keys are held apart
    // although their words agree ("mil" for both mile and miles), since a distance can arrive with
    // either key.
    expect_fixed_texts("id-ID", {
        {"skin", "language", "Indonesian"},
        {"skin", "language_id", "21"},
        {"skin", "language_loc", "Bahasa Indonesia"},
        {"skin", "LocalizedType", "suara sintesis"},
        {"skin", "language_code", "id-ID"},
        {"skin", "ngLangCode", "ind"},
        {"skin", "marc_code", "IND"},
        {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.onthe", "di {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.route.ontothe", "ke {ROUTE}"},
        {"clauses", "nav.clause.DIRECTION.street.on", "di {STREET}"},
        {"clauses", "nav.clause.DIRECTION.street.onto", "ke {STREET}"},
        {"clauses", "nav.clause.DIRECTION.signpost.towards", "ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "di {ROUTE} ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "ke {ROUTE} ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "ke arah {ROUTE}, {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.on", "di {STREET} ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "ke {STREET} ke arah {SIGNPOST}"},
        {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane", "gunakan {LANE}"},
        {"clauses", "nav.clause.TURN_KEEP.lane-move", "gunakan {LANE} dan {MOVE}"},
        {"variables", "nav.variable.UNIT.feet", "kaki"},
        {"variables", "nav.variable.UNIT.kilometer", "kilometer"},
        {"variables", "nav.variable.UNIT.kilometers", "kilometer"},
        {"variables", "nav.variable.UNIT.meters", "meter"},
        {"variables", "nav.variable.UNIT.mile", "mil"},
        {"variables", "nav.variable.UNIT.miles", "mil"},
        {"variables", "nav.variable.UNIT.yards", "yard"},
    });
}

}  // namespace
}  // namespace routespeak
