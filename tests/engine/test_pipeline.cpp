// The host's view: loading, one call after another, what result_list holds.
#include <gtest/gtest.h>

#include "support/fixture_package.hpp"

namespace routespeak {
namespace {

using testing::FixturePackage;
using testing::load_package;

// Sets the trigger alone, so every other input stays as the last call left it. If the call writes
// nothing, the text returned is that of an earlier call, and at(0) throws if there was none; tests
// that care check last_call_wrote() as well.
std::string speak(VoicePackage& package, const char* trigger) {
    package.input().trigger = trigger;
    package.get_text_output();
    return package.result_list().at(0);
}

// Covers a trigger that isn't recognised and one that is absent. In both cases the list keeps its
// single earlier entry: nothing is added, cleared or thrown.
TEST(Pipeline, UnrecognisedTriggerKeepsTheEarlierSentence) {
    auto package = load_package("en-GB");
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "GPS signal lost.");
    package.input().trigger = "range";  // wrong case: no trigger class
    package.get_text_output();
    EXPECT_FALSE(package.last_call_wrote());
    EXPECT_EQ(package.result_list(), std::vector<std::string>{"GPS signal lost."});
    package.input().trigger.reset();
    package.get_text_output();
    EXPECT_EQ(package.result_list(), std::vector<std::string>{"GPS signal lost."});
}

// RANGE is a known trigger, but maneuver_1 was never set, so the earlier sentence stays. This
// differs from a notice without a template, which overwrites the list with an empty text.
TEST(Pipeline, InstructionTriggerWithoutManeuverWritesNothing) {
    auto package = load_package("en-GB");
    speak(package, "GPS_SIGNAL_RESTORED");
    package.input().trigger = "RANGE";
    package.get_text_output();
    EXPECT_FALSE(package.last_call_wrote());
    EXPECT_EQ(package.result_list().at(0), "GPS signal restored.");
}

// Read before any call, so these values come from loading alone. Switches are held as the texts
// "true" and "false", not as booleans.
TEST(Pipeline, ManifestSetsDefaultsAndIdentity) {
    auto package = load_package("en-GB");
    const InputTable& input = package.input();
    EXPECT_EQ(input.marc_code, "ENG");
    EXPECT_EQ(input.id, "01ENG");
    EXPECT_EQ(input.description, "voice package for English (UK)");
    EXPECT_EQ(input.main_attribute_array->at("language_code"), "en-GB");
    EXPECT_EQ(input.voice_settings->at("nguidance"), "true");
    // Other tests rely on this: emplace leaves an existing entry alone, so AudioPathAndOutputForms
    // could not set its format that way if the manifest already gave one.
    EXPECT_EQ(input.voice_settings->count("tts_output_format"), 0u);
    EXPECT_EQ(input.speed_camera, "true");
    EXPECT_EQ(input.speed_warner, "true");
}

TEST(Pipeline, SpeedSwitchesSilenceOnlyTheirNotice) {
    auto package = load_package("en-GB");
    package.input().speed_warner = "false";
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "");
    // A silenced notice counts as written, with an empty text. That sets it apart from an
    // unrecognised trigger, which leaves the old sentence standing.
    EXPECT_TRUE(package.last_call_wrote());
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "GPS signal lost.");
    package.input().speed_camera = "false";
    EXPECT_EQ(speak(package, "SAFETY_CAMERA_WARNER"), "");
    package.input().speed_camera.reset();
    // An absent switch means on: after the reset the camera notice is spoken again, just as with
    // "true".
    EXPECT_EQ(speak(package, "SAFETY_CAMERA_WARNER"), "Speed camera ahead.");
    package.input().above_speed_limit = true;
    EXPECT_EQ(speak(package, "SAFETY_CAMERA_WARNER"), "Speed camera ahead. Check your speed.");
    // Speeding picks another prompt, not a longer form of the same one, so the id changes together
    // with the text.
    EXPECT_EQ(package.last_prompt_id(), "nav.speedcameraspeeding");
}

TEST(Pipeline, AudioPathAndOutputForms) {
    auto package = load_package("en-GB");
    package.input().voice_settings->emplace("tts_output_format", "tts01");
    // Folder and file name are joined with a slash and not tidied: no folder gives
    // "/speeding_beep22K.wav", "/data/audio/" gives a double slash, and "/data/audio" gives a
    // single one.
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "\x1b\\audio=\"/speeding_beep22K.wav\"\\");
    package.input().audio_files_path_absolute = "/data/audio/";
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "\x1b\\audio=\"/data/audio//speeding_beep22K.wav\"\\");
    package.input().voice_settings.reset();  // absent settings: ssml
    package.input().audio_files_path_absolute = "/data/audio";
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "\x1b\\audio=\"/data/audio/speeding_beep22K.wav\"\\");
}

// Both maneuvers carry an id that doesn't exist, and the count claims a pair. The notice comes out
// all the same, so a warning depends on neither the maneuvers nor their count.
TEST(Pipeline, WarningIgnoresTheSecondManeuver) {
    auto package = load_package("en-GB");
    package.input().maneuver_count = 2;
    Maneuver odd;
    odd.id = "NOT_A_MANEUVER";
    package.input().maneuver_1 = odd;
    package.input().maneuver_2 = odd;
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "GPS signal lost.");
    package.input().maneuver_count = 1;
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "GPS signal lost.");
}

// The format is changed after loading, so it is the call that must refuse it. The first sentence
// is spoken so that there is something to compare: a call that throws must not touch the list.
TEST(PipelineErrors, UnknownOutputFormatLeavesResultAlone) {
    auto package = load_package("en-GB");
    speak(package, "GPS_SIGNAL_LOST");
    package.input().voice_settings->insert_or_assign("tts_output_format", "../../etc/passwd");
    package.input().trigger = "GPS_SIGNAL_RESTORED";
    EXPECT_THROW(package.get_text_output(), PackageError);
    EXPECT_EQ(package.result_list(), std::vector<std::string>{"GPS signal lost."});
}

TEST(Pipeline, UnknownOutputFormatIsHarmlessWhenThereIsNothingToSay) {
    // No sentence, no format table: the empty text is written as for any
    // other format, and nothing is looked up under the bad name.
    auto package = load_package("en-GB");
    // Puts a sentence in the list first, so that the empty texts below prove an overwrite and not
    // a list that was blank from the start.
    speak(package, "GPS_SIGNAL_LOST");
    package.input().voice_settings->insert_or_assign("tts_output_format", "../../etc/passwd");
    for (const char* trigger : {"TRAFFIC_WARNER", "TRAFFIC_DETOUR_FAILED"}) {
        EXPECT_EQ(speak(package, trigger), "") << trigger;
        EXPECT_TRUE(package.last_call_wrote()) << trigger;
    }
    package.input().speed_warner = "false";
    // A third way to have nothing to say: this prompt does have a sentence, but its switch is off,
    // and the bad format still goes unnoticed.
    EXPECT_EQ(speak(package, "SPEED_WARNER"), "");
}

// The distance is cut to whole meters before it becomes text, so 50 gives "50"; std::to_string on
// the double itself would give "50.000000".
Maneuver maneuver(const char* id, double meters) {
    Maneuver m;
    m.id = id;
    m.dist_to = meters;
    m.dist_unit = "METERS";
    m.dist_to_unit_string = std::to_string(static_cast<int>(meters));
    m.street_road_class = "STREET";
    m.next_street_road_class = "STREET";
    return m;
}

TEST(Pipeline, PairsAndTheManeuverCount) {
    auto package = load_package("en-GB");
    // A reference to the package's own table, so what the loop assigns is seen by the next call,
    // while trigger and maneuver_1 carry over from here.
    InputTable& input = package.input();
    input.trigger = "ACTION";
    input.maneuver_1 = maneuver("ENTER_ROUNDABOUT", 50);
    input.maneuver_2 = maneuver("END", 100);
    // The two ids differ in the places of the second maneuver: "arrive" and "goal" for END, dashes
    // when the first is spoken alone.
    const char* pair = "nav.-.enterroundabout.-.-.arrive.-.goal";
    const char* alone = "nav.-.enterroundabout.-.-.-.-.-";

    struct Case {
        std::optional<double> count;
        std::optional<Maneuver> second;
        const char* prompt_id;
    };
    // A pair needs a usable second maneuver and a count that isn't 1. An unknown second id is no
    // error; it falls back to the first maneuver, as does a missing one.
    const std::vector<Case> cases = {
        {std::nullopt, maneuver("END", 100), pair},  // absent count: a pair
        {2, maneuver("END", 100), pair},
        {1, maneuver("END", 100), alone},
        {2, maneuver("NOT_A_MANEUVER", 100), alone},  // the first spoken alone
        {2, std::nullopt, alone},
    };
    // Both inputs are assigned on each pass, empty ones included, so no row inherits a value from
    // the row before.
    for (const Case& c : cases) {
        input.maneuver_count = c.count;
        input.maneuver_2 = c.second;
        package.get_text_output();
        EXPECT_TRUE(package.last_call_wrote());
        EXPECT_EQ(package.last_prompt_id(), c.prompt_id)
            << "count " << c.count.value_or(-1) << ", second " << (c.second ? *c.second->id : "none");
    }
}

TEST(PipelineErrors, UnsafeLanguageCodeIsRefused) {
    // Covers path separators, an underscore for the hyphen, an empty code, either half missing,
    // and a space. The code also names a folder under translations, so a separator would change
    // which folder is meant.
    for (const char* code : {"../en-GB", "en-GB/../../x", "en_GB", "", "en-", "-GB", "en-G B"}) {
        auto package = load_package("en-GB");
        package.input().main_attribute_array->insert_or_assign("language_code", code);
        package.input().trigger = "GPS_SIGNAL_LOST";
        try {
            package.get_text_output();
            ADD_FAILURE() << "accepted " << code;
        } catch (const PackageError& e) {
            // For a host's value the key is bare, and the record is named by file(). For the
            // manifest the key carries the record in front, as in
            // "main_attribute_array.language_code".
            EXPECT_EQ(e.key(), "language_code") << code;
        }
        // The package is new for each code and has not spoken, so an empty list shows that the
        // refused call wrote nothing.
        EXPECT_TRUE(package.result_list().empty());
    }
}

// The language code is the host's to change between calls: a bad one fails
// every call it is set for, and the package speaks again once it is mended.
TEST(PipelineErrors, LanguageCodeIsTakenOnEveryCall) {
    auto package = load_package("en-GB");
    package.input().trigger = "GPS_SIGNAL_LOST";
    package.get_text_output();
    // A copy, since the list in the package changes with later calls and the last check needs the
    // first sentence as it was.
    const std::vector<std::string> spoken = package.result_list();
    ASSERT_EQ(spoken.size(), 1U);
    // The second round repeats the same bad value, so a package that remembered the code as
    // already handled after one failure would be caught.
    for (int call = 0; call < 2; ++call) {
        package.input().main_attribute_array->insert_or_assign("language_code", "../en-GB");
        EXPECT_THROW(package.get_text_output(), PackageError) << "call " << call;
    }
    package.input().main_attribute_array->insert_or_assign("language_code", "en-GB");
    package.get_text_output();
    EXPECT_EQ(package.result_list(), spoken);
}

// A bad value the host set is reported as the host's, quoted cut short; the
// same fault in the manifest is the package's.
TEST(PipelineErrors, HostValuesAreReportedAsTheHosts) {
    // The record name serves twice: it picks the map to change, and it is what the error must give
    // as its file.
    struct Case {
        const char* record;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"main_attribute_array", "language_code", "../en-GB"},
        {"main_attribute_array", "language_code", std::string(100'000, 'e')},
        {"voice_settings", "tts_output_format", "../../etc/passwd"},
        {"voice_settings", "tts_output_format", std::string(100'000, 's')},
    };
    for (const Case& c : cases) {
        auto package = load_package("en-GB");
        // The comparison goes through string_view because == on two char pointers would compare
        // addresses. Both branches are lvalues of one type, so the reference is bound to the
        // package's own map and the insert reaches the next call.
        auto& record = std::string_view(c.record) == "voice_settings" ? package.input().voice_settings
                                                                       : package.input().main_attribute_array;
        record->insert_or_assign(c.key, c.value);
        package.input().trigger = "GPS_SIGNAL_LOST";
        try {
            package.get_text_output();
            ADD_FAILURE() << "accepted " << c.value.substr(0, 80);
        } catch (const PackageError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.file(), c.record);
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(what.find("skin.json"), std::string::npos) << what;
            EXPECT_NE(what.find("host's " + std::string(c.record) + "." + c.key), std::string::npos) << what;
            // The first eight characters must survive the cut. "../en-GB" is exactly eight long
            // and so appears whole, while of the 100,000 repeated letters just the start is
            // needed.
            EXPECT_NE(what.find(c.value.substr(0, 8)), std::string::npos) << what;
            // The limit is on the whole message, so a huge value can't flood a log through what().
            EXPECT_LT(what.size(), 200u) << what.substr(0, 200);
        }
    }

    auto package_with_folder = load_package("en-GB");
    // The folder is placed between double quotes in the audio mark, where a quote of its own would
    // end the path early. SPEED_WARNER is used because its sentence contains that mark.
    package_with_folder.input().audio_files_path_absolute = "/a\"b";
    package_with_folder.input().trigger = "SPEED_WARNER";
    try {
        package_with_folder.get_text_output();
        ADD_FAILURE() << "accepted the audio folder";
    } catch (const PackageError& e) {
        EXPECT_NE(std::string(e.what()).find("host's audio_files_path_absolute"), std::string::npos)
            << e.what();
    }

    FixturePackage fixture("en-GB");
    // Gives the whole record as one object instead of naming a key in the entry. The error still
    // has to join record and key with a dot, as it does for single assignments.
    fixture.write("skin.json", R"([{"name": "main_attribute_array", "value": {"language_code": "en_GB"}}])");
    try {
        VoicePackage::load(fixture.folder());
        ADD_FAILURE() << "accepted";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), "skin.json") << e.what();
        EXPECT_EQ(e.key(), "main_attribute_array.language_code") << e.what();
    }
}

TEST(PipelineErrors, LanguageWithoutHooksModule) {
    FixturePackage fixture("en-GB");
    // The copy makes xx-XX a well-formed code with complete tables, which leaves the missing hooks
    // as the reason for the failure. Loading still succeeds, as the manifest names en-GB; the
    // error comes when the host switches language.
    std::filesystem::copy(fixture.folder() / "translations/en-GB", fixture.folder() / "translations/xx-XX",
                          std::filesystem::copy_options::recursive);
    auto package = VoicePackage::load(fixture.folder());
    package.input().main_attribute_array->insert_or_assign("language_code", "xx-XX");
    package.input().trigger = "GPS_SIGNAL_LOST";
    EXPECT_THROW(package.get_text_output(), PackageError);
}

struct BrokenFile {
    // Both the file to break and the file the error must name.
    const char* file;
    const char* content;  // nullptr: the file is removed
};

class BrokenPackage : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenPackage, FailsToLoadNamingTheFile) {
    FixturePackage fixture("en-GB");
    if (GetParam().content == nullptr) {
        fixture.remove(GetParam().file);
    } else {
        fixture.write(GetParam().file, GetParam().content);
    }
    try {
        VoicePackage::load(fixture.folder());
        ADD_FAILURE() << "loaded";
    } catch (const PackageError& e) {
        // Only the file is compared, because many of these rows have no key to speak of: a missing
        // file or broken JSON fails before any key is known.
        EXPECT_EQ(e.file(), GetParam().file) << e.what();
    }
}

// Mixes three kinds of fault: a file that is gone, text that isn't JSON, and valid JSON of the
// wrong shape. No name function is given, so GoogleTest numbers the tests from 0 in the order of
// the rows; a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPackage,
    ::testing::Values(BrokenFile{"skin.json", nullptr},
                      BrokenFile{"skin.json", "[{\"name\": \"language\", \"value\": 3}]"},
                      BrokenFile{"skin.json", "[{\"name\": \"unknown\", \"value\": \"x\"}]"},
                      BrokenFile{"config/rules.json", "{\"lane_count_limit\": {\"Values\": {}}}"},
                      BrokenFile{"config/rules.json", "{ not json"},
                      BrokenFile{"translations/en-GB/templates.json", nullptr},
                      BrokenFile{"translations/en-GB/templates.json", "{\"nav.gpslost\": 5}"},
                      BrokenFile{"translations/en-GB/variables.json", "["},
                      BrokenFile{"translations/en-GB/clauses.json", nullptr},
                      BrokenFile{"platform/ssml/variables.json", nullptr}));

// A text table is read without building its document first; its faults are
// still found in the order a document would show them.
struct TableFault {
    const char* content;
    // Compared even when empty, unlike the keys in the package load tests: a fault of the whole
    // text must name no key.
    const char* key;      // the key the error names
    const char* message;  // a part of the error's text
};

class TextTableFault : public ::testing::TestWithParam<TableFault> {};

TEST_P(TextTableFault, IsTheDocumentsFirstFault) {
    FixturePackage fixture("en-GB");
    fixture.write("translations/en-GB/templates.json", GetParam().content);
    try {
        VoicePackage::load(fixture.folder());
        ADD_FAILURE() << "no error";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), "translations/en-GB/templates.json");
        EXPECT_EQ(e.key(), GetParam().key) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// A syntax error outranks a bad value: the first row has a number under "b" but breaks off later,
// and is reported as malformed without a key. Among bad values the lowest key in sorted order is
// named, not the first in the text: "z", "b" and "a" are all wrong in the fourth row, and "a" is
// expected. A repeated key is judged by its last value, so "b" fails for its 2 although "y" came
// first.
INSTANTIATE_TEST_SUITE_P(
    Faults, TextTableFault,
    ::testing::Values(
        TableFault{R"({"b": 1, "a": )", "", "malformed JSON"},
        TableFault{R"(["nav.gpslost"])", "", "expected an object of texts"},
        TableFault{R"("text")", "", "expected an object of texts"},
        TableFault{R"({"z": null, "b": {"c": "d"}, "a": [1], "nav.gpslost": "x"})", "a",
                   "value must be text"},
        TableFault{R"({"nav.gpslost": "x", "b": "y", "b": 2})", "b", "value must be text"}));

// The reverse of the repeated key above: the number and the nested object are each replaced by a
// later text, so neither may fail the load. Values can therefore not be rejected as they are met,
// but only once the whole table has been read.
TEST(Pipeline, TextTableKeepsTheLastValueOfAKey) {
    FixturePackage fixture("en-GB");
    fixture.write("translations/en-GB/templates.json",
                  R"({"nav.gpslost": 1, "nav.gpslost": "Signal lost.", "x": {"y": [2]}, "x": "z"})");
    auto package = VoicePackage::load(fixture.folder());
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "Signal lost.");
}

// A folder that doesn't exist is reported with the package's own error type, so a host needs no
// separate handler for file system errors.
TEST(PipelineErrors, NotAPackageFolder) {
    EXPECT_THROW(VoicePackage::load("/nonexistent/voice_package_xx-XX"), PackageError);
}

// An object without rows is still a valid table and loads. The call then writes one empty text,
// which is why at(0) in speak finds an entry.
TEST(PipelineErrors, TemplateMissingIsEmptyNotAnError) {
    FixturePackage fixture("en-GB");
    fixture.write("translations/en-GB/templates.json", "{}");
    auto package = VoicePackage::load(fixture.folder());
    EXPECT_EQ(speak(package, "GPS_SIGNAL_LOST"), "");
}

}  // namespace
}  // namespace routespeak
