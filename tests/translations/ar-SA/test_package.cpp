// ar-SA hooks: the unit row chosen by the number's remainder modulo 100, the
// unit word before the number one, the dual alone for two; the sentence is
// left as the frames fill it.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Arabic (Saudi Arabia)"},
    {"skin", "language_id", "22"},
    {"skin", "language_loc", "العربية (السعودية)"},
    {"skin", "LocalizedType", "أسماء شوارع منطوقة"},
    {"skin", "language_code", "ar-SA"},
    {"skin", "ngLangCode", "ara"},
    {"skin", "marc_code", "ARA"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "في {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "في {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "في {ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "في {ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "نحو {ROUTE}، {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "في {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "في {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "في {STREET} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "في {STREET} نحو {SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "استخدم {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "استخدم {LANE} و {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.kilometer", "كيلومتر"},
    {"variables", "nav.variable.UNIT.kilometers.dual", "كيلومترين"},
    {"variables", "nav.variable.UNIT.kilometers.below10", "كيلومترات"},
    {"variables", "nav.variable.UNIT.kilometers.below100", "كيلومتراً"},
    {"variables", "nav.variable.UNIT.mile", "ميل"},
    {"variables", "nav.variable.UNIT.miles.dual", "ميلين"},
    {"variables", "nav.variable.UNIT.miles.below10", "أميال"},
    {"variables", "nav.variable.UNIT.miles.below100", "ميلاً"},
    {"variables", "nav.variable.UNIT.meter", "متر"},
    {"variables", "nav.variable.UNIT.foot", "قدم"},
    {"variables", "nav.variable.UNIT.yard", "ياردة"},
    {"variables", "nav.variable.DISTANCE.halfmile", "نصف ميل"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "ميلان ونصف"},
};

TEST(ArSaRows, HoldTheirBytes) { testing::expect_fixed_texts("ar-SA", kFixedTexts); }

TEST(ArSaHooks, ReplaceTheDistanceHookOnly) {
    testing::expect_hooks("ar-SA", {.distance = testing::own});
}

TEST(ArSaDistance, TakesTheFormOfTheNumber) {
    testing::expect_distances("ar-SA", {
        // The table
        {"1", "kilometers", "كيلومتر 1"},
        {"1", "kilometer", "كيلومتر 1"},
        {"1", "mile", "ميل 1"},
        {"1", "miles", "ميل 1"},
        {"1", "meters", "متر 1"},
        {"1", "feet", "قدم 1"},
        {"1", "yards", "ياردة 1"},
        {"2", "kilometers", "كيلومترين"},
        {"2", "kilometer", "كيلومترين"},
        {"2", "mile", "ميلين"},
        {"2", "miles", "ميلين"},
        {"2", "meters", "2 متر"},
        {"2", "feet", "2 قدم"},
        {"2", "yards", "2 ياردة"},
        {"3", "kilometers", "3 كيلومترات"},
        {"3", "kilometer", "3 كيلومترات"},
        {"3", "mile", "3 أميال"},
        {"3", "miles", "3 أميال"},
        {"3", "meters", "3 متر"},
        {"3", "feet", "3 قدم"},
        {"3", "yards", "3 ياردة"},
        {"10", "kilometers", "10 كيلومترات"},
        {"10", "kilometer", "10 كيلومترات"},
        {"10", "mile", "10 أميال"},
        {"10", "miles", "10 أميال"},
        {"10", "meters", "10 متر"},
        {"10", "feet", "10 قدم"},
        {"10", "yards", "10 ياردة"},
        {"11", "kilometers", "11 كيلومتراً"},
        {"11", "kilometer", "11 كيلومتراً"},
        {"11", "mile", "11 ميلاً"},
        {"11", "miles", "11 ميلاً"},
        {"11", "meters", "11 متر"},
        {"11", "feet", "11 قدم"},
        {"11", "yards", "11 ياردة"},
        {"100", "kilometers", "100 كيلومتر"},
        {"100", "kilometer", "100 كيلومتر"},
        {"100", "mile", "100 ميل"},
        {"100", "miles", "100 ميل"},
        {"100", "meters", "100 متر"},
        {"100", "feet", "100 قدم"},
        {"100", "yards", "100 ياردة"},
        {"102", "kilometers", "102 كيلومترين"},
        {"102", "kilometer", "102 كيلومترين"},
        {"102", "mile", "102 ميلين"},
        {"102", "miles", "102 ميلين"},
        {"102", "meters", "102 متر"},
        {"102", "feet", "102 قدم"},
        {"102", "yards", "102 ياردة"},
        {"0.5", "kilometers", "0.5 كيلومتر"},
        {"0.5", "kilometer", "0.5 كيلومتر"},
        {"0.5", "mile", "0.5 ميل"},
        {"0.5", "meters", "0.5 متر"},
        {"0.5", "feet", "0.5 قدم"},
        {"0.5", "yards", "0.5 ياردة"},
        {"2.5", "kilometers", "2.5 كيلومتراً"},
        {"2.5", "kilometer", "2.5 كيلومتراً"},
        {"2.5", "meters", "2.5 متر"},
        {"2.5", "feet", "2.5 قدم"},
        {"2.5", "yards", "2.5 ياردة"},
        {"1.5", "kilometers", "1.5 كيلومتراً"},
        {"3.5", "kilometers", "3.5 كيلومترات"},
        {"10.5", "kilometers", "10.5 كيلومتراً"},
        {"0", "kilometers", "0 كيلومتر"},
        {"101", "kilometers", "101 كيلومتر"},
        {"103", "kilometers", "103 كيلومترات"},
        {"111", "kilometers", "111 كيلومتراً"},
        {"0.5", "mile", "0.5 ميل"},
        // More numbers
        {"1.0", "kilometers", "كيلومتر 1"},
        {"2.0", "miles", "ميلين"},
        {"12", "kilometers", "12 كيلومتراً"},
        {"99", "miles", "99 ميلاً"},
        {"110", "kilometers", "110 كيلومترات"},
        {"102.5", "kilometers", "102.5 كيلومتراً"},
        {"200.5", "kilometers", "200.5 كيلومتر"},
        {"1.25", "kilometers", "1.25 كيلومتراً"},
        {"2", "yard", "2 ياردة"},
        {"1", "meter", "متر 1"},
        {"3", "foot", "3"},
        // No number or no unit
        {"abc", "kilometers", "abc كيلومتر"},
        {"1,5", "miles", "1,5 ميل"},
        {"", "meters", " متر"},
        {"5", "furlongs", "5"},
        {"x", "furlongs", "x"},
    });
}

TEST(ArSaSentence, IsLeftAsFilled) {
    testing::expect_rewrites("ar-SA", {
        // Unchanged
        {"بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34، .", "بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34، ."},
        {"<AUDIO:a.wav> بعد 0.5 كيلومتر،  .", "<AUDIO:a.wav> بعد 0.5 كيلومتر،  ."},
    });
}

// ar-SA sentences end to end: the unit word by the number, the dual alone, the Arabic comma that
// stays, the feminine goal words, a phonetic name in the tts01 form.
TEST(ArSaSentences, AreSpokenExactly) {
    testing::expect_events("ar-SA", {
        // Two right lanes towards asign
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "lane_information": [0, 1, 1], "signpost_direction": [{"text": "Karaj", "language_code": "en"}]}})",
            "بعد كيلومترين، استخدم المسارين الأيمنين لسلوك المخرج نحو Karaj."},
        // Two and ahalf miles
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 4000, "dist_unit": "MILES", "dist_to_unit_string": "2.5"}})",
            "تابع السير على الطريق لمسافة ميلان ونصف."},
        // Phonetic name in tts01
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "voice_settings": {"tts_output_format": "tts01"}, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "LIGHT_RIGHT", "dist_to": 250, "dist_unit": "METERS", "dist_to_unit_string": "250", "next_street": [{"text": "Rue de Rivoli", "language_code": "fr"}], "next_street_phoneme_nt_sampa": "\"Ry d@ Ri.\"vOli", "next_street_phoneme_nt_sampa_lang": "fr"}})",
            "بعد 250 متر، انعطف قليلاً إلى اليمين في \\tn=address\\\\lang=FRF\\\\toi=nts:\"Rue de Rivoli\"\\\"Ry d@ Ri.\"vOli\\toi=orth\\\\lang=GFA\\\\tn=normal\\."},
    });
}

}  // namespace
}  // namespace routespeak
