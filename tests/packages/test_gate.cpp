// The quality gate that every voice package in the tree must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "config/rules.hpp"
#include "content/reachable.hpp"
#include "packages/common_keys.hpp"
#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"
#include "support/ssml.hpp"

namespace routespeak {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Checks each voice package in two ways. The tables are read as plain JSON and compared with the
// exact keys, values and marks they should hold; then the package is loaded and speaks one example
// for each reachable prompt id in three output formats. The rules file supplies the ids and
// examples, which are computed once and shared by the languages. check_marks judges texts that
// still have placeholders and sentence_faults finished sentences; both return lists of faults, so
// the last tests can try them on hand-made texts.
json read(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// A package whose variables differ from the common set says how in the file
// `keys.json` next to its tables: {"extra": [ids its own hooks read],
// "absent": [common ids it does not hold]}.
std::set<std::string> expected_keys(const fs::path& data) {
    std::set<std::string> expected(testing::kCommonKeys.begin(), testing::kCommonKeys.end());
    const fs::path own = data / "keys.json";
    // Without this file the package must hold exactly the common ids.
    if (!fs::exists(own)) {
        return expected;
    }
    const json keys = read(own);
    // Either list may be left out and then counts as empty. The absent ids are taken away after
    // the extra ones are added, so an id in both lists is not expected.
    for (const auto& id : keys.value("extra", json::array())) {
        expected.insert(id.get<std::string>());
    }
    for (const auto& id : keys.value("absent", json::array())) {
        expected.erase(id.get<std::string>());
    }
    return expected;
}

// The names a table text may use. A text with a placeholder that is not listed here fails the
// gate, so a new one has to be added here too.
const std::set<std::string> kTemplatePlaceholders = {
    "TURN_KEEP", "NEXT_TURN_KEEP", "DIRECTION", "NEXT_DIRECTION", "DISTANCE", "GOAL", "NEXT_GOAL",
    "SIDE", "HIGHWAY", "NEXT_HIGHWAY", "TAKE_NTH_EXIT", "NEXT_TAKE_NTH_EXIT", "EXIT", "NEXT_EXIT",
    "LANDMARK", "NEXT_LANDMARK", "IMMEDIATELY", "AGAIN", "LANE", "NEXT_LANE", "MOVE", "NEXT_MOVE",
    "ROUTE", "NEXT_ROUTE", "STREET", "NEXT_STREET", "SIGNPOST", "NEXT_SIGNPOST"};

// A new name that takes a parameter must also be added to the parametrized test in check_marks, or
// its correct form is reported as malformed.
const std::set<std::string> kPlatformNames = {"AUDIO", "PAUSE", "LANGUAGE", "BEGIN_PHONEME",
                                              "BEGIN_LANGUAGE", "BEGIN_PHONEME_DEFAULT",
                                              "END_PHONEME", "END_LANGUAGE", "BEGIN_ADDRESS",
                                              "END_ADDRESS"};

// Every "{NAME}" is one of the 28 and every "<...>" a well-formed platform
// placeholder; gives the faults found.
std::vector<std::string> check_marks(const std::string& text) {
    std::vector<std::string> faults;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // A name is a run of capitals and underscores that must end at "}". For "{turn" the run is
        // empty, so the brace is reported as stray.
        std::size_t end = open + 1;
        while (end < text.size() && ((text[end] >= 'A' && text[end] <= 'Z') || text[end] == '_')) ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}') {
            const std::string name = text.substr(open + 1, end - open - 1);
            if (!kTemplatePlaceholders.count(name)) faults.push_back("unknown placeholder {" + name + "}");
        } else {
            faults.push_back("stray \"{\"");
        }
    }
    // Only the numbers of braces are compared: "a } b" has one closing and no opening brace.
    if (text.find('}') != std::string::npos &&
        std::count(text.begin(), text.end(), '}') != std::count(text.begin(), text.end(), '{')) {
        faults.push_back("stray \"}\"");
    }
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) {
            faults.push_back("unclosed \"<\"");
            // With no ">" from here to the end, a later "<" would be unclosed as well, so one
            // fault is enough.
            break;
        }
        const std::string inner = text.substr(open + 1, close - open - 1);
        // Without a colon find gives npos, and substr then takes the whole inner text as the name.
        const std::string name = inner.substr(0, inner.find(':'));
        const bool has_param = inner.find(':') != std::string::npos;
        const bool parametrized = name == "AUDIO" || name == "PAUSE" || name == "LANGUAGE" ||
                                  name == "BEGIN_PHONEME" || name == "BEGIN_LANGUAGE";
        // The parameter must be there exactly when the name takes one: "<AUDIO>" and
        // "<END_PHONEME:x>" both fail. "<AUDIO:>" fails because its inner text is just one
        // character longer than the name, which means an empty parameter. A second "<" inside
        // means that the first was never closed.
        if (!kPlatformNames.count(name) || has_param != parametrized ||
            (has_param && inner.size() == name.size() + 1) || inner.find('<') != std::string::npos) {
            faults.push_back("malformed platform placeholder <" + inner + ">");
        }
    }
    return faults;
}

// The parameter is the language code, which is also the name of the package's folder under the
// translations.
class PackageGate : public ::testing::TestWithParam<std::string> {
protected:
    fs::path data() const { return testing::source_dir() / "data/translations" / GetParam(); }
};

TEST_P(PackageGate, ManifestHoldsTheTwentyTwoAssignments) {
    const json skin = read(data() / "skin.json");
    // The order is checked too. The bare names main_attribute_array and voice_settings come before
    // the dotted rows that set keys in them.
    const std::vector<std::string> order = {
        "_package_settings", "main_attribute_array", "voice_settings", "language", "language_id",
        "language_loc", "main_attribute_array.LocalizedType", "main_attribute_array.language_code",
        "main_attribute_array.ngLangCode", "marc_code", "speed_camera", "speed_warner", "config_file",
        "description", "feature_list", "id", "output_type", "voice_settings.nguidance",
        "voice_settings.nguidance_junction", "voice_settings.nguidance_stop_sign",
        "voice_settings.nguidance_trafficlights", "voice_settings.prompt_mode"};
    ASSERT_TRUE(skin.is_array());
    // Must stop the test on a wrong count, because the loop uses the same index in the expected
    // list.
    ASSERT_EQ(skin.size(), order.size());
    std::map<std::string, json> values;
    for (std::size_t i = 0; i < skin.size(); ++i) {
        std::string name = skin[i].at("name").get<std::string>();
        // A row with a key is listed as name and key joined by a dot, such as
        // "voice_settings.prompt_mode", so that it does not collide with the row for the table
        // itself.
        if (skin[i].contains("key")) name += "." + skin[i]["key"].get<std::string>();
        EXPECT_EQ(name, order[i]) << "assignment " << i + 1;
        values[name] = skin[i].at("value");
    }
    EXPECT_EQ(values["main_attribute_array.language_code"], GetParam());
    EXPECT_EQ(values["_package_settings"], json::object());
    EXPECT_EQ(values["main_attribute_array"], json::object());
    EXPECT_EQ(values["voice_settings"], json::object());
    EXPECT_EQ(values["speed_camera"], "true");
    EXPECT_EQ(values["speed_warner"], "true");
    EXPECT_EQ(values["config_file"], "main.json");
    // The description and the id are compared with texts built from other rows, so a change to
    // language_loc, language_id or marc_code needs a matching change here.
    EXPECT_EQ(values["description"], "voice package for " + values["language_loc"].get<std::string>());
    EXPECT_EQ(values["feature_list"], json::parse(R"(["metric","imperial_uk","imperial_us"])"));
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

TEST_P(PackageGate, ClausesAreExactlyTheFifteen) {
    const json clauses = read(data() / "clauses.json");
    std::set<std::string> ids;
    for (const auto& [id, text] : clauses.items()) {
        ids.insert(id);
        for (const auto& fault : check_marks(text.get<std::string>())) ADD_FAILURE() << id << ": " << fault;
        // check_marks accepts {DISTANCE} because templates may use it, so its absence from clauses
        // needs a check of its own.
        EXPECT_EQ(text.get<std::string>().find("{DISTANCE}"), std::string::npos) << id;
    }
    const std::set<std::string> expected = {
        "nav.clause.TURN_KEEP.move", "nav.clause.TURN_KEEP.lane", "nav.clause.TURN_KEEP.lane-move",
        "nav.clause.DIRECTION.route.the", "nav.clause.DIRECTION.route.onthe",
        "nav.clause.DIRECTION.route.ontothe", "nav.clause.DIRECTION.street.on",
        "nav.clause.DIRECTION.street.onto", "nav.clause.DIRECTION.signpost.towards",
        "nav.clause.DIRECTION.route-signpost.the", "nav.clause.DIRECTION.route-signpost.onthe",
        "nav.clause.DIRECTION.route-signpost.ontothe", "nav.clause.DIRECTION.route-signpost.towards",
        "nav.clause.DIRECTION.street-signpost.on", "nav.clause.DIRECTION.street-signpost.onto"};
    // Comparing whole sets finds a missing clause as well as one too many.
    EXPECT_EQ(ids, expected);
}

TEST_P(PackageGate, VariablesHoldTheKeySet) {
    const json variables = read(data() / "variables.json");
    const std::set<std::string> expected = expected_keys(data());
    std::set<std::string> ids;
    for (const auto& [id, text] : variables.items()) {
        ids.insert(id);
        // A value that is not a string is not examined, but its id still counts in the comparison
        // below.
        if (text.is_string()) {
            for (const auto& fault : check_marks(text.get<std::string>())) ADD_FAILURE() << id << ": " << fault;
            EXPECT_FALSE(text.get<std::string>().empty()) << id;
        }
    }
    EXPECT_EQ(ids, expected);
}

TEST_P(PackageGate, TemplatesHoldOnlyKnownMarks) {
    const json templates = read(data() / "templates.json");
    ASSERT_TRUE(templates.is_object());
    // Without the phrase "{AGAIN}" would stay in the sentence as written.
    const bool has_again = read(data() / "variables.json").contains("nav.variable.again");
    for (const auto& [id, text] : templates.items()) {
        ASSERT_TRUE(text.is_string()) << id;
        EXPECT_FALSE(text.get<std::string>().empty()) << id;
        for (const auto& fault : check_marks(text.get<std::string>())) ADD_FAILURE() << id << ": " << fault;
        // Passes when the package has the phrase or when the template does not use the mark.
        EXPECT_TRUE(has_again || text.get<std::string>().find("{AGAIN}") == std::string::npos)
            << id << ": {AGAIN} without the row nav.variable.again";
    }
    // The default "" turns a missing row into a failed comparison instead of an exception. For
    // ca-ES the expected text ends with a full stop.
    EXPECT_EQ(templates.value("nav.speedsignal", ""), GetParam() == "ca-ES"
                                                          ? "<AUDIO:speeding_beep22K.wav>."
                                                          : "<AUDIO:speeding_beep22K.wav>");
}

// Read when first asked for and then kept, so the rules file is parsed once for the whole run.
const RulesTable& shipped_rules() {
    static const RulesTable rules =
        RulesTable::from_json(read(testing::source_dir() / "data/config/rules.json"));
    return rules;
}

// Held as a set because the coverage test looks up each template's id in it.
const std::set<std::string>& reachable_ids() {
    static const std::set<std::string> ids = [] {
        const auto list = reachable_prompt_ids(shipped_rules());
        return std::set<std::string>(list.begin(), list.end());
    }();
    return ids;
}

const std::vector<PromptExample>& examples() {
    static const std::vector<PromptExample> all = prompt_examples(shipped_rules());
    return all;
}

// What a driver must never hear in a spoken sentence; gives the faults found.
std::vector<std::string> sentence_faults(const std::string& sentence, std::string_view format) {
    std::vector<std::string> faults;
    if (sentence.empty()) {
        faults.emplace_back("empty");
    }
    // A brace in a finished sentence means that a placeholder was not filled, and a bar is a
    // template mark that should have been taken out before output.
    for (const char* mark : {"{", "}", "|"}) {
        if (sentence.find(mark) != std::string::npos) {
            faults.push_back(std::string("template mark \"") + mark + "\"");
        }
    }
    if (sentence.find("  ") != std::string::npos) {
        faults.emplace_back("doubled blank");
    }
    if (sentence.find(" .") != std::string::npos) {
        faults.emplace_back("blank before a full stop");
    }
    // Only the ssml format has to parse. A plain "&" is fine in raw text but breaks XML.
    if (format == "ssml" && !testing::parses_as_xml(sentence)) {
        faults.emplace_back("not well-formed XML");
    }
    return faults;
}

// Every id the rules can give, spoken by its example in each output format.
TEST_P(PackageGate, SpeaksEveryReachableIdInEveryFormat) {
    // One package speaks all the examples in all three formats, so state that a call leaves behind
    // could show up in a later sentence.
    auto package = testing::load_package(GetParam());
    // Copied before the first event, because the loop writes to the settings. The empty map stands
    // in when there are none, so that the settings can be dereferenced below.
    const TextMap defaults = package.input().voice_settings.value_or(TextMap{});
    // There must be one example for each id; with fewer, some ids would go unspoken without
    // notice.
    ASSERT_EQ(examples().size(), reachable_ids().size());
    for (const char* format : {"ssml", "raw", "tts01"}) {
        std::size_t faults = 0;
        for (const auto& example : examples()) {
            // The event is applied first and the settings are replaced after it, so each call runs
            // with the defaults and the chosen format, whatever the event or the call before put
            // there.
            apply_event(package.input(), example.event);
            package.input().voice_settings = defaults;
            (*package.input().voice_settings)["tts_output_format"] = format;
            package.get_text_output();
            std::vector<std::string> found;
            // After a call that wrote nothing there is no new sentence, so the id and the text are
            // not looked at.
            if (!package.last_call_wrote()) {
                found.emplace_back("nothing written");
            } else {
                if (package.last_prompt_id() != example.prompt_id) {
                    // Another id means that the event led to a different prompt, so the template
                    // meant here was not tried, even if the sentence sounds right.
                    found.push_back("spoken as " + package.last_prompt_id().value_or("no prompt id"));
                }
                for (auto& fault : sentence_faults(package.result_list().front(), format)) {
                    found.push_back(std::move(fault));
                }
            }
            for (const auto& fault : found) {
                // Each fault is counted but only the first 20 per format are printed; the total is
                // reported after the loop.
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

TEST_P(PackageGate, TemplatesCoverExactlyTheReachableIds) {
    const json templates = read(data() / "templates.json");
    std::size_t missing = 0;
    for (const auto& id : reachable_ids()) {
        // The counter goes up only for an id without a template, because the right side of && is
        // skipped otherwise. The first 20 are named and the rest only counted.
        if (!templates.contains(id) && ++missing <= 20) ADD_FAILURE() << "no template for " << id;
    }
    EXPECT_EQ(missing, 0u) << "prompt ids without a template";
    // The other direction: a template whose id is not reachable would never be spoken, so it is
    // reported as well.
    for (const auto& [id, text] : templates.items()) {
        EXPECT_TRUE(reachable_ids().count(id)) << "template for an id the engine never composes: " << id;
    }
}

TEST_P(PackageGate, LoadsAndSpeaksANotice) {
    auto package = testing::load_package(GetParam());
    package.input().trigger = "GPS_SIGNAL_LOST";
    package.get_text_output();
    // Stops the test before the first element of an empty list could be read.
    ASSERT_EQ(package.result_list().size(), 1u);
    EXPECT_FALSE(package.result_list()[0].empty());
}

INSTANTIATE_TEST_SUITE_P(All, PackageGate, ::testing::ValuesIn(testing::language_codes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Hyphens are not allowed in GoogleTest names. Two codes that differ
                             // only in "-" and "_" would end up with the same name.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(GateSentences, FindsFaults) {
    struct Case {
        const char* sentence;
        const char* format;
        bool sound;
    };
    // The unsound rows show one kind of fault at a time. "Bed & Breakfast" appears twice to show
    // that the same text is sound as raw but not as ssml. Escape bytes, as in the audio command,
    // are accepted in ssml.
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
        // Only whether faults were found is compared, not which ones.
        EXPECT_EQ(sentence_faults(c.sentence, c.format).empty(), c.sound) << c.sentence;
    }
}

TEST(GateMarks, FindsFaults) {
    // One text with correct marks of each kind, with and without a parameter. Each line after it
    // breaks one rule: an unknown name, an unfinished placeholder, a missing parameter, one too
    // many, an unknown platform name and a lone closing brace.
    EXPECT_TRUE(check_marks("{TURN_KEEP} <AUDIO:x.wav> <PAUSE:30> <END_PHONEME>").empty());
    EXPECT_FALSE(check_marks("{TURN}").empty());
    EXPECT_FALSE(check_marks("{turn").empty());
    EXPECT_FALSE(check_marks("<AUDIO>").empty());
    EXPECT_FALSE(check_marks("<END_PHONEME:x>").empty());
    EXPECT_FALSE(check_marks("<BEEP:1>").empty());
    EXPECT_FALSE(check_marks("a } b").empty());
}

}  // namespace
}  // namespace routespeak
