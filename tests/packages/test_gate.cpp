// The quality gate that every voice package in the tree must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/rules.hpp"
#include "content/reachable.hpp"
#include "package_check.hpp"
#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"
#include "support/ssml.hpp"

namespace routespeak {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Throws when the file cannot be opened or is not JSON, so a package that lacks one of its tables
// fails the tests that read it.
json read(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// A package whose variables differ from the common set says how in the file
// `keys.json` next to its tables: {"extra": [ids its own hooks read],
// "absent": [common ids it does not hold]}.
std::set<std::string> expected_keys(const fs::path& data) {
    // Most callers need not know whether the file exists: without it a null pointer is passed on,
    // which asks for the common ids alone.
    const fs::path own = data / "keys.json";
    const std::optional<json> keys = fs::exists(own) ? std::optional<json>(read(own)) : std::nullopt;
    const std::vector<std::string> ids = expected_phrase_ids(keys ? &*keys : nullptr, own.string());
    return {ids.begin(), ids.end()};
}

// One instance runs per language code, and the code is also the name of the package's folder.
class PackageGate : public ::testing::TestWithParam<std::string> {
protected:
    fs::path data() const { return testing::source_dir() / "data/translations" / GetParam(); }
};

// The manifest is a list of assignments carried out in order, not an object. An entry with a "key"
// sets one field of a table, so name "voice_settings" with key "nguidance" is checked as
// voice_settings.nguidance.
TEST_P(PackageGate, ManifestHoldsTheTwentyTwoAssignments) {
    const json skin = read(data() / "skin.json");
    // The order is part of the check: each table is assigned as an empty object before the entries
    // that fill its fields.
    const std::vector<std::string> order = {
        "_package_settings", "main_attribute_array", "voice_settings", "language", "language_id",
        "language_loc", "main_attribute_array.LocalizedType", "main_attribute_array.language_code",
        "main_attribute_array.ngLangCode", "marc_code", "speed_camera", "speed_warner", "config_file",
        "description", "feature_list", "id", "output_type", "voice_settings.nguidance",
        "voice_settings.nguidance_junction", "voice_settings.nguidance_stop_sign",
        "voice_settings.nguidance_trafficlights", "voice_settings.prompt_mode"};
    ASSERT_TRUE(skin.is_array());
    // Must stop the test when it fails, since the loop below uses the same index for both lists.
    ASSERT_EQ(skin.size(), order.size());
    std::map<std::string, json> values;
    for (std::size_t i = 0; i < skin.size(); ++i) {
        std::string name = skin[i].at("name").get<std::string>();
        if (skin[i].contains("key")) name += "." + skin[i]["key"].get<std::string>();
        EXPECT_EQ(name, order[i]) << "assignment " << i + 1;
        // A table and its fields are stored under separate names, so the empty object given to
        // voice_settings is still there to check after its fields have been read.
        values[name] = skin[i].at("value");
    }
    // The code inside the manifest must agree with the folder name, or the package would be found
    // under one language and declare another.
    EXPECT_EQ(values["main_attribute_array.language_code"], GetParam());
    EXPECT_EQ(values["_package_settings"], json::object());
    EXPECT_EQ(values["main_attribute_array"], json::object());
    EXPECT_EQ(values["voice_settings"], json::object());
    // The switches are the text "true", not the JSON value true; a boolean here would fail the
    // comparison.
    EXPECT_EQ(values["speed_camera"], "true");
    EXPECT_EQ(values["speed_warner"], "true");
    EXPECT_EQ(values["config_file"], "main.json");
    EXPECT_EQ(values["description"], "voice package for " + values["language_loc"].get<std::string>());
    EXPECT_EQ(values["feature_list"], json::parse(R"(["metric","imperial_uk","imperial_us"])"));
    // The id is the two-letter language id followed by the three-letter code, five characters in
    // all. The two lengths are checked at the end, since a shift of one letter between them would
    // leave the joined text the same.
    EXPECT_EQ(values["id"], values["language_id"].get<std::string>() + values["marc_code"].get<std::string>());
    EXPECT_EQ(values["output_type"], "tts");
    for (const char* setting : {"voice_settings.nguidance", "voice_settings.nguidance_junction",
                                "voice_settings.nguidance_stop_sign", "voice_settings.nguidance_trafficlights"}) {
        EXPECT_EQ(values[setting], "true") << setting;
    }
    EXPECT_EQ(values["voice_settings.prompt_mode"], "1");
    EXPECT_EQ(values["language_id"].get<std::string>().size(), 2u);
    EXPECT_EQ(values["marc_code"].get<std::string>().size(), 3u);
}

// The set is compared in both directions, so a clause too many fails as well as a missing one. The
// texts are checked as clauses, which may hold fewer marks than a template: {STREET} is allowed in
// one, {DISTANCE} is not.
TEST_P(PackageGate, ClausesAreExactlyTheFifteen) {
    const json clauses = read(data() / "clauses.json");
    std::set<std::string> ids;
    for (const auto& [id, text] : clauses.items()) {
        ids.insert(id);
        for (const auto& fault : mark_faults(text.get<std::string>(), TextKind::clause)) ADD_FAILURE() << id << ": " << fault;
    }
    const std::set<std::string> expected = {
        "nav.clause.TURN_KEEP.move", "nav.clause.TURN_KEEP.lane", "nav.clause.TURN_KEEP.lane-move",
        "nav.clause.DIRECTION.route.the", "nav.clause.DIRECTION.route.onthe",
        "nav.clause.DIRECTION.route.ontothe", "nav.clause.DIRECTION.street.on",
        "nav.clause.DIRECTION.street.onto", "nav.clause.DIRECTION.signpost.towards",
        "nav.clause.DIRECTION.route-signpost.the", "nav.clause.DIRECTION.route-signpost.onthe",
        "nav.clause.DIRECTION.route-signpost.ontothe", "nav.clause.DIRECTION.route-signpost.towards",
        "nav.clause.DIRECTION.street-signpost.on", "nav.clause.DIRECTION.street-signpost.onto"};
    EXPECT_EQ(ids, expected);
}

// The ids must match the common set as adjusted by the package's own keys.json, so a new variable
// needs an entry there or in the common set.
TEST_P(PackageGate, VariablesHoldTheKeySet) {
    const json variables = read(data() / "variables.json");
    const std::set<std::string> expected = expected_keys(data());
    std::set<std::string> ids;
    for (const auto& [id, text] : variables.items()) {
        ids.insert(id);
        // A value that is not a string is checked by its id alone; the marks and the ban on empty
        // text apply to strings.
        if (text.is_string()) {
            for (const auto& fault : mark_faults(text.get<std::string>(), TextKind::phrase)) ADD_FAILURE() << id << ": " << fault;
            EXPECT_FALSE(text.get<std::string>().empty()) << id;
        }
    }
    EXPECT_EQ(ids, expected);
}

TEST_P(PackageGate, TemplatesHoldOnlyKnownMarks) {
    const json templates = read(data() / "templates.json");
    // Has to hold before the lookup by value() at the end, which throws on anything but an object.
    ASSERT_TRUE(templates.is_object());
    // Without the phrase "{AGAIN}" would stay in the sentence as written.
    const bool has_again = read(data() / "variables.json").contains("nav.variable.again");
    for (const auto& [id, text] : templates.items()) {
        ASSERT_TRUE(text.is_string()) << id;
        EXPECT_FALSE(text.get<std::string>().empty()) << id;
        for (const auto& fault : mark_faults(text.get<std::string>())) ADD_FAILURE() << id << ": " << fault;
        EXPECT_TRUE(has_again || text.get<std::string>().find("{AGAIN}") == std::string::npos)
            << id << ": {AGAIN} without the row nav.variable.again";
    }
    // The beep is the whole prompt and is the same file in each language; only ca-ES has a full
    // stop after it. A missing row reads as empty text and so fails too.
    EXPECT_EQ(templates.value("nav.speedsignal", ""), GetParam() == "ca-ES"
                                                          ? "<AUDIO:speeding_beep22K.wav>."
                                                          : "<AUDIO:speeding_beep22K.wav>");
}

// Loaded on first use and then shared by all languages, as are the ids and examples made from it
// below. They must come from the same rules, or the two lists would not match each other.
const RulesTable& shipped_rules() {
    static const RulesTable rules =
        RulesTable::from_json(read(testing::source_dir() / "data/config/rules.json"));
    return rules;
}

// Kept as a set for quick lookup in both directions when templates are compared with ids.
const std::set<std::string>& reachable_ids() {
    static const std::set<std::string> ids = [] {
        const auto list = reachable_prompt_ids(shipped_rules());
        return std::set<std::string>(list.begin(), list.end());
    }();
    return ids;
}

// Each example pairs a prompt id with an event that should make the engine choose that id.
const std::vector<PromptExample>& examples() {
    static const std::vector<PromptExample> all = prompt_examples(shipped_rules());
    return all;
}

// What a driver must never hear in a spoken sentence; gives the faults found.
std::vector<std::string> sentence_faults(const std::string& sentence, std::string_view format) {
    // Gathers faults without stopping at the first, so one sentence can give several.
    std::vector<std::string> faults;
    if (sentence.empty()) {
        faults.emplace_back("empty");
    }
    // A brace left in the sentence means that a variable was not filled, and a bar is markup that
    // should have been resolved before output.
    for (const char* mark : {"{", "}", "|"}) {
        if (sentence.find(mark) != std::string::npos) {
            faults.push_back(std::string("template mark \"") + mark + "\"");
        }
    }
    // Doubled blanks and a blank before the full stop are the usual traces of a variable that was
    // filled with empty text: "Turn {X} left" with nothing for X gives two blanks in a row.
    if (sentence.find("  ") != std::string::npos) {
        faults.emplace_back("doubled blank");
    }
    if (sentence.find(" .") != std::string::npos) {
        faults.emplace_back("blank before a full stop");
    }
    // Only SSML must be XML. A bare ampersand, as in "Bed & Breakfast Lane", is right in raw text
    // and a fault in SSML.
    if (format == "ssml" && !testing::parses_as_xml(sentence)) {
        faults.emplace_back("not well-formed XML");
    }
    return faults;
}

// Every id the rules can give, spoken by its example in each output format.
TEST_P(PackageGate, SpeaksEveryReachableIdInEveryFormat) {
    // One package object speaks all examples in all formats, so whatever one call leaves behind is
    // there for the next. This is why the settings are put back in each round.
    auto package = testing::load_package(GetParam());
    const TextMap defaults = package.input().voice_settings.value_or(TextMap{});
    // Stops the test on a mismatch, because with too few examples the loop would pass while some
    // ids were never spoken.
    ASSERT_EQ(examples().size(), reachable_ids().size());
    for (const char* format : {"ssml", "raw", "tts01"}) {
        std::size_t faults = 0;
        for (const auto& example : examples()) {
            // The order matters: the event goes in first, then the default settings replace
            // whatever is there, then the format is set. Put the other way round, the event could
            // change the settings after the format was chosen.
            apply_event(package.input(), example.event);
            package.input().voice_settings = defaults;
            (*package.input().voice_settings)["tts_output_format"] = format;
            package.get_text_output();
            std::vector<std::string> found;
            // Whether the call wrote anything is asked first, since result_list().front() may not
            // be used on an empty list.
            if (!package.last_call_wrote()) {
                found.emplace_back("nothing written");
            } else {
                // A good sentence is not enough. If the engine reached it through another id, the
                // example no longer covers the id it stands for.
                if (package.last_prompt_id() != example.prompt_id) {
                    found.push_back("spoken as " + package.last_prompt_id().value_or("no prompt id"));
                }
                for (auto& fault : sentence_faults(package.result_list().front(), format)) {
                    found.push_back(std::move(fault));
                }
            }
            for (const auto& fault : found) {
                // Counts each fault but prints only the first 20 for a format, so that one broken
                // variable does not flood the log. With 25 faults there are 20 messages, and the
                // check after the loop reports 25.
                if (++faults <= 20) {
                    ADD_FAILURE() << format << " " << example.prompt_id << ": " << fault << "\n  "
                                  << (package.last_call_wrote() ? package.result_list().front() : "")
                                  << "\n  " << example.event.dump();
                }
            }
        }
        EXPECT_EQ(faults, 0u) << format;
    }
}

// The first loop finds ids that would have no sentence, the second finds templates that no event
// can reach. A change to the rules can cause either.
TEST_P(PackageGate, TemplatesCoverExactlyTheReachableIds) {
    const json templates = read(data() / "templates.json");
    std::size_t missing = 0;
    for (const auto& id : reachable_ids()) {
        // The count goes up only when the template is lacking, because the right side of && is not
        // evaluated otherwise. The messages stop after 20, the count does not.
        if (!templates.contains(id) && ++missing <= 20) ADD_FAILURE() << "no template for " << id;
    }
    EXPECT_EQ(missing, 0u) << "prompt ids without a template";
    for (const auto& [id, text] : templates.items()) {
        EXPECT_TRUE(reachable_ids().count(id)) << "template for an id the engine never composes: " << id;
    }
}

// The shortest way through a package: a notice needs only a trigger and gives exactly one
// sentence. When this fails too, the fault lies in loading or in the basic tables and not in a
// single composed prompt.
TEST_P(PackageGate, LoadsAndSpeaksANotice) {
    auto package = testing::load_package(GetParam());
    package.input().trigger = "GPS_SIGNAL_LOST";
    package.get_text_output();
    // Stops here on an empty list, as the next line reads its first element.
    ASSERT_EQ(package.result_list().size(), 1u);
    EXPECT_FALSE(package.result_list()[0].empty());
}

INSTANTIATE_TEST_SUITE_P(All, PackageGate, ::testing::ValuesIn(testing::language_codes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest takes no dash in a test name, so ca-ES runs as ca_ES.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Checks the checker: if sentence_faults missed a kind of fault, the test over all ids would pass
// without having looked for it.
TEST(GateSentences, FindsFaults) {
    struct Case {
        const char* sentence;
        const char* format;
        bool sound;
    };
    // Several cases are there to show what must not be reported. Audio commands and a lone escape
    // character count as sound in SSML, and the same ampersand is sound as raw text but not as
    // SSML.
    for (const Case& c : {
             Case{"Turn left onto High Street.", "raw", true},
             Case{"<lang xml:lang=\"ENG\"><phoneme alphabet=\"nts\" ph=\"&quot;haI\">High "
                  "Street</phoneme></lang>.",
                  "ssml", true},
             Case{"\x1b\\audio=\"/a/speeding_beep22K.wav\"\\", "ssml", true},
             Case{"Turn left\x1b onto A34.", "ssml", true},
             Case{"", "raw", false},
             Case{"{TAKE_NTH_EXIT} at the roundabout.", "raw", false},
             Case{"Take the } exit.", "tts01", false},
             Case{"Links |abbiegen|.", "raw", false},
             Case{"Turn  left.", "raw", false},
             Case{"Turn left .", "raw", false},
             Case{"Turn left onto Bed & Breakfast Lane.", "ssml", false},
             Case{"Turn left onto Bed & Breakfast Lane.", "raw", true},
             Case{"<phoneme ph=\"a\">A34.", "ssml", false},
         }) {
        EXPECT_EQ(sentence_faults(c.sentence, c.format).empty(), c.sound) << c.sentence;
    }
}

// The same mark can be right in one kind of text and wrong in another, so each case names its
// kind. A phrase is what a variable is filled with, and {IMMEDIATELY} inside one is a fault.
TEST(GateMarks, FindsFaults) {
    struct Case {
        const char* text;
        TextKind kind;
        bool sound;
    };
    // The names are a fixed set and not a pattern: {NEXT_STREET} is known, {NEXT_DISTANCE} is not.
    // The tags differ in their argument: AUDIO must have one, END_PHONEME must not. A brace
    // without its partner is a fault on either side.
    for (const Case& c : {
             Case{"{TURN_KEEP} <AUDIO:x.wav> <PAUSE:30> <END_PHONEME>", TextKind::template_text, true},
             Case{"{NEXT_STREET} {DISTANCE} {AGAIN}", TextKind::template_text, true},
             Case{"{TURN}", TextKind::template_text, false},
             Case{"{NEXT_DISTANCE}", TextKind::template_text, false},
             Case{"{turn", TextKind::template_text, false},
             Case{"<AUDIO>", TextKind::template_text, false},
             Case{"<END_PHONEME:x>", TextKind::template_text, false},
             Case{"<BEEP:1>", TextKind::template_text, false},
             Case{"a } b", TextKind::template_text, false},
             Case{"onto {STREET}", TextKind::clause, true},
             Case{"{MOVE} in {DISTANCE}", TextKind::clause, false},
             Case{"immediately", TextKind::phrase, true},
             Case{"{IMMEDIATELY}", TextKind::phrase, false},
         }) {
        EXPECT_EQ(mark_faults(c.text, c.kind).empty(), c.sound) << c.text;
    }
}

}  // namespace
}  // namespace routespeak
