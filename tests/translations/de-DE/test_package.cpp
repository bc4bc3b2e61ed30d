// The de-DE voice package as the build assembles it.
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/packages.hpp"

namespace routespeak {
namespace {

using testing::load_package;

// Loads the German voice package and checks what it speaks, from a trigger set on the input table
// to the one text left in the result list. Further tests cover the manifest values, the hooks as
// reached through the package, and the row ids, which must equal those of en-GB. Tests load their
// own package, so settings made in one do not reach another.
std::string speak(VoicePackage& package, const char* trigger) {
    package.input().trigger = trigger;
    package.get_text_output();
    if (package.result_list().size() != 1) {
        // This does not stop the test, so an empty text is returned. For TRAFFIC_WARNER, which
        // expects empty text, this failure is the only sign that no result came.
        ADD_FAILURE() << trigger << ": expected one result, got " << package.result_list().size();
        return {};
    }
    return package.result_list()[0];
}

TEST(DeDePackage, LoadsItsManifest) {
    auto package = load_package("de-DE");
    const InputTable& input = package.input();
    // The lines below dereference this value, so the test must stop here if it is not set.
    ASSERT_TRUE(input.main_attribute_array);
    EXPECT_EQ(input.main_attribute_array->at("language_code"), "de-DE");
    EXPECT_EQ(input.main_attribute_array->at("ngLangCode"), "ger");
    EXPECT_EQ(input.main_attribute_array->at("LocalizedType"), "Sprachsynthese");
    EXPECT_EQ(input.language, "German");
    EXPECT_EQ(input.language_loc, "Deutsch");
    EXPECT_EQ(input.marc_code, "GER");
    EXPECT_EQ(input.id, "29GER");
    EXPECT_EQ(input.description, "voice package for Deutsch");
}

struct NoticeCase {
    const char* trigger;
    const char* expected;
};

class DeDeNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(DeDeNotice, SpeaksInGerman) {
    auto package = load_package("de-DE");
    EXPECT_EQ(speak(package, GetParam().trigger), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, DeDeNotice,
    ::testing::Values(NoticeCase{"GPS_SIGNAL_LOST", "GPS-Signal verloren."},
                      NoticeCase{"GPS_SIGNAL_RESTORED", "GPS-Signal wiederhergestellt."},
                      NoticeCase{"ROUTE_RECALCULATION", "Neue Route berechnet."},
                      NoticeCase{"SAFETY_CAMERA_WARNER", "Achtung, Radarkontrolle voraus."},
                      NoticeCase{"TRAFFIC_WARNER", ""}));

TEST(DeDePackage, SpeedNotices) {
    auto package = load_package("de-DE");
    package.input().audio_files_path_absolute = "/data/audio";
    // The path set above is joined to the file name with a slash. In the literal, \x1b is the
    // escape character, and the backslash after it also ends the hex digits.
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "\x1b\\audio=\"/data/audio/speeding_beep22K.wav\"\\");
    package.input().above_speed_limit = true;
    // The package is still the same one, so the flag set above stays in force and adds the second
    // sentence.
    EXPECT_EQ(speak(package, "SAFETY_CAMERA_WARNER"),
              "Achtung, Radarkontrolle voraus. Bitte prüfen Sie Ihre Geschwindigkeit.");
}

// Goes through the package's own methods, which shows that loading de-DE connects the hooks.
TEST(DeDePackage, UsesTheGermanHooks) {
    auto package = load_package("de-DE");
    EXPECT_EQ(package.distance_phrase("0.5", "nav.variable.UNIT.kilometers"), "0,5 Kilometer");
    EXPECT_EQ(package.apply_sentence_hook("Nach 1 Kilometer |in die Straße Mühlweg| abbiegen."),
              "Nach einem Kilometer in den Mühlweg abbiegen.");
}

std::set<std::string> keys_of(const std::string& language_code, const char* table) {
    std::ifstream in(testing::source_dir() / "data/translations" / language_code / table);
    const nlohmann::json rows = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& [key, value] : rows.items()) {
        // A wrong type is reported with its key, and the loop goes on to find others.
        EXPECT_TRUE(value.is_string()) << language_code << " " << table << " " << key;
        keys.insert(key);
    }
    return keys;
}

TEST(DeDePackage, HoldsTheCommonPhraseAndClauseIds) {
    // Comparing sets ignores row order and catches both missing and extra ids; the texts are not
    // compared.
    EXPECT_EQ(keys_of("de-DE", "variables.json"), keys_of("en-GB", "variables.json"));
    EXPECT_EQ(keys_of("de-DE", "clauses.json"), keys_of("en-GB", "clauses.json"));
}

}  // namespace
}  // namespace routespeak
