// A package is read and checked whole when it loads: a defect of its data
// fails the load with a PackageError naming the file and the key, never a
// driver's first call, and never reaches a sentence as a mark.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/fixture_package.hpp"

namespace routespeak {
namespace {

using nlohmann::json;
using testing::FixturePackage;

// Each lambda in the table captures nothing, so it converts to a plain function pointer and a row
// needs no more than constants. The document goes in by reference so that a change can also
// replace it whole, as NoPhrases does with an empty object.
struct Defect {
    const char* name;
    const char* file;              // the package file that is changed
    void (*change)(json& content); // what is done to it
    // Empty when just the file is compared, as in the rows for config/rules.json;
    // expect_load_fails then skips the key.
    const char* key;               // the key the error names
};

// A row makes one change to a package that otherwise stays as the fixture gives it, so the error
// can be put down to that change. The phrase and clause tables are held to their key set from both
// sides: a key taken out fails, and so does a key added. With every phrase gone, one key is still
// expected by name, so the order in which missing phrases are reported matters to NoPhrases.
const Defect kDefects[] = {
    {"UnknownTemplateMark", "translations/en-GB/templates.json",
     [](json& t) { t["nav.gpslost"] = "GPS {NO_SUCH} lost."; }, "nav.gpslost"},
    {"StrayBrace", "translations/en-GB/templates.json",
     [](json& t) { t["nav.newroute"] = "New route} calculated."; }, "nav.newroute"},
    {"MalformedPlatformPlaceholder", "translations/en-GB/templates.json",
     [](json& t) { t["nav.speedsignal"] = "<AUDIO>"; }, "nav.speedsignal"},
    {"EmptyTemplate", "translations/en-GB/templates.json",
     [](json& t) { t["nav.gpslost"] = ""; }, "nav.gpslost"},
    {"AgainWithoutItsPhrase", "translations/en-GB/templates.json",
     [](json& t) { t["nav.gpslost"] = "GPS signal lost {AGAIN}."; }, "nav.gpslost"},
    {"NoPhrases", "translations/en-GB/variables.json", [](json& v) { v = json::object(); },
     "nav.variable.DISTANCE.1andhalfmiles"},
    {"PhraseMissing", "translations/en-GB/variables.json",
     [](json& v) { v.erase("nav.variable.LANE.left.2"); }, "nav.variable.LANE.left.2"},
    {"PhraseNoEngineReads", "translations/en-GB/variables.json",
     [](json& v) { v["nav.variable.LANE.left.20"] = "the left twenty lanes"; },
     "nav.variable.LANE.left.20"},
    {"PhraseWithAMark", "translations/en-GB/variables.json",
     [](json& v) { v["nav.variable.immediately"] = "{IMMEDIATELY}"; }, "nav.variable.immediately"},
    {"ClauseMissing", "translations/en-GB/clauses.json",
     [](json& c) { c.erase("nav.clause.DIRECTION.street.onto"); },
     "nav.clause.DIRECTION.street.onto"},
    {"ClauseUnknown", "translations/en-GB/clauses.json",
     [](json& c) { c["nav.clause.DIRECTION.street.into"] = "into {STREET}"; },
     "nav.clause.DIRECTION.street.into"},
    {"ClauseWithADistance", "translations/en-GB/clauses.json",
     [](json& c) { c["nav.clause.TURN_KEEP.move"] = "{MOVE} in {DISTANCE}"; },
     "nav.clause.TURN_KEEP.move"},
    {"SsmlWithoutAudio", "platform/ssml/variables.json",
     [](json& f) { f.erase("platform_var.AUDIO"); }, "platform_var.AUDIO"},
    {"Tts01WithoutAddress", "platform/tts01/variables.json",
     [](json& f) { f.erase("platform_var.BEGIN_ADDRESS"); }, "platform_var.BEGIN_ADDRESS"},
    {"AudioWithoutItsFile", "platform/raw/variables.json",
     [](json& f) { f["platform_var.AUDIO"] = "\x1b\\audio\\"; }, "platform_var.AUDIO"},
    {"NumberRuleOfText", "config/rules.json",
     [](json& r) { r["lane_count_limit"] = {{"Setting", "many"}}; }, ""},
    {"SwitchOfText", "config/rules.json",
     [](json& r) { r["use_exit_roundabout"] = {{"Setting", "false"}}; }, ""},
    {"ListOfNumbers", "config/rules.json",
     [](json& r) { r["natural_guidance_elements_priority_order"] = {{"Setting", {1, 2}}}; }, ""},
    {"RecordFieldUnknown", "config/rules.json",
     [](json& r) {
         // The JSON library turns a braced list into an object when each element is a pair that
         // starts with a string, so this becomes {"Setting": {"action": "turnkeep", "goal": "x"}}.
         // The {1, 2} in ListOfNumbers has no such pairs and stays an array.
         r["enter_highway_turn_information"] = {{"Setting", {{"action", "turnkeep"}, {"goal", "x"}}}};
     },
     ""},
    {"RecordFieldOfAnotherKind", "config/rules.json",
     [](json& r) { r["arrival_information"] = {{"Setting", {{"side_of_road", "yes"}}}}; }, ""},
    {"NestedSettingOfTheWrongKind", "config/rules.json",
     [](json& r) {
         // Here the boolean sits one level down, at Values.street.Setting, so the load has to
         // check the kind of settings inside a choice by attribute as well as a direct one.
         r["close_distance_limit"] = {{"Attribute", "road_class"},
                                      {"Values", {{"street", {{"Setting", true}}}}}};
     },
     ""},
};

// The manifest's own values, as assignments added at its end.
struct ManifestDefect {
    const char* name;
    // JSON text of one manifest entry, parsed by the test and appended to the array.
    const char* assignment;
    // The entry's name and key joined by a dot, or the name alone for an entry without a key:
    // speed_camera has no second part.
    const char* key;
};

const ManifestDefect kManifestDefects[] = {
    {"UnknownOutputFormat", R"({"name": "voice_settings", "key": "tts_output_format", "value": "mp3"})",
     "voice_settings.tts_output_format"},
    {"LanguageCode", R"({"name": "main_attribute_array", "key": "language_code", "value": "english"})",
     "main_attribute_array.language_code"},
    {"SwitchNeitherTrueNorFalse", R"({"name": "voice_settings", "key": "nguidance", "value": "yes"})",
     "voice_settings.nguidance"},
    {"SpeedCamera", R"({"name": "speed_camera", "value": "maybe"})", "speed_camera"},
};

// A file that can't be opened gives the parser no characters and it throws, so a mistyped path in
// a row ends that test with an error instead of passing unnoticed.
json read(const FixturePackage& fixture, const std::string& file) {
    return json::parse(std::ifstream(fixture.folder() / file));
}

// Catches PackageError alone. Any other exception, such as one from the JSON library, leaves the
// function and fails the test, which holds the loader to its own error type.
void expect_load_fails(const FixturePackage& fixture, const std::string& file,
                       const std::string& key) {
    try {
        VoicePackage::load(fixture.folder());
        ADD_FAILURE() << "loaded";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), file) << e.what();
        // An empty key means "not compared", not "must be empty": a row without a key still passes
        // when the error names one.
        if (!key.empty()) {
            EXPECT_EQ(e.key(), key) << e.what();
        }
    }
}

class PackageDefect : public ::testing::TestWithParam<Defect> {};

// The file is read, changed and written back before the load, since the loader takes a folder and
// not a document. Dumping sorts the keys and escapes control characters, so the raw escape byte in
// AudioWithoutItsFile is still valid JSON on disk.
TEST_P(PackageDefect, FailsTheLoad) {
    FixturePackage fixture("en-GB");
    json content = read(fixture, GetParam().file);
    GetParam().change(content);
    fixture.write(GetParam().file, content.dump());
    expect_load_fails(fixture, GetParam().file, GetParam().key);
}

// The row's name becomes the end of the test's name, as in
// Tables/PackageDefect.FailsTheLoad/StrayBrace. GoogleTest wants these names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, PackageDefect, ::testing::ValuesIn(kDefects),
                         [](const auto& info) { return std::string(info.param.name); });

class ManifestValue : public ::testing::TestWithParam<ManifestDefect> {};

TEST_P(ManifestValue, FailsTheLoadAsThePackages) {
    FixturePackage fixture("en-GB");
    json skin = read(fixture, "skin.json");
    // The manifest must be an array for this to work. The new entry comes after those the fixture
    // already has, so it can give a value to a name that was assigned earlier.
    skin.push_back(json::parse(GetParam().assignment));
    fixture.write("skin.json", skin.dump());
    expect_load_fails(fixture, "skin.json", GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Manifest, ManifestValue, ::testing::ValuesIn(kManifestDefects),
                         [](const auto& info) { return std::string(info.param.name); });

// The phrases a language's own hooks read, and the common ones it does
// without, are listed next to its tables; a list that is no list fails.
TEST(PackageLoad, ReadsTheLanguagesOwnPhraseList) {
    FixturePackage arabic("ar-SA");
    // Loading once with the list in place shows that the fixture is good, so the failure below
    // comes from removing keys.json and nothing else.
    EXPECT_NO_THROW(VoicePackage::load(arabic.folder()));
    arabic.remove("translations/ar-SA/keys.json");
    // The error names the phrase table and not the removed list: keys.json may be absent, but the
    // Arabic phrases then no longer fit what is expected of them.
    expect_load_fails(arabic, "translations/ar-SA/variables.json", "");

    FixturePackage english("en-GB");
    // The value is a single text where a list is needed, and now the error does name keys.json,
    // with the key that holds the text.
    english.write("translations/en-GB/keys.json", R"({"extra": "nav.variable.again"})");
    expect_load_fails(english, "translations/en-GB/keys.json", "extra");
}

// What a package may leave out is not a defect: a template row (that id
// speaks nothing) and the phrases of the higher roundabout exits (those
// exits are announced as the roundabout alone).
TEST(PackageLoad, RowsAPackageMayLeaveOut) {
    FixturePackage fixture("en-GB");
    json templates = read(fixture, "translations/en-GB/templates.json");
    templates.erase("nav.gpslost");
    fixture.write("translations/en-GB/templates.json", templates.dump());
    json variables = read(fixture, "translations/en-GB/variables.json");
    variables.erase("nav.variable.TAKENTHEXIT.12");
    fixture.write("translations/en-GB/variables.json", variables.dump());
    // This load is a check too: a PackageError for either removed row would end the test here.
    auto package = VoicePackage::load(fixture.folder());
    package.input().trigger = "GPS_SIGNAL_LOST";
    package.get_text_output();
    // One empty text, not an empty list: the call did write, it just had nothing to say.
    EXPECT_EQ(package.result_list(), std::vector<std::string>{""});
}

}  // namespace
}  // namespace routespeak
