// Sentence shapes that a navigation voice must not get wrong: an exit named
// while the driver stays on the road, two roundabouts read as one, a bare
// roundabout exit, a street inside a purpose, the side of a goal far ahead,
// and pairs joined the way the language's voices join them; and, in every
// package, the street of a turn said before the motorway it leads to, no
// exit where the driver stays on the road, no "immediately" where a landmark
// of the second maneuver says where or the roundabout just entered is left.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "config/rules.hpp"
#include "content/reachable.hpp"
#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

// One table row: the package to load, the event it gets as JSON text, and the exact sentence
// expected back. The shape text takes no part in the comparison; it is only printed when a check
// fails, so several rows may share it. The members are plain pointers, which is fine for string
// literals because those live as long as the program.
struct ShapeCase {
    const char* language;
    // States in words what the row guards, in the language of its package; the English and German
    // rows on the same subject can therefore be read side by side.
    const char* shape;
    const char* event;
    const char* sentence;
};

// The expected text depends on small differences between events. With trigger ACTION the two
// English roundabout rows name no distance: "extra_integer": 1 gives "Take the first exit at the
// roundabout", and the same event without that key gives "Enter the roundabout". With trigger
// DISTANCE and "100" METERS the sentence opens with "In 100 metres", unless a traffic light takes
// the place of the distance. The json delimiter of the raw strings lets the events keep their
// quotes and brackets unescaped.
const ShapeCase kShapes[] = {
    {"en-GB", "an exit is not named while the driver stays on the road",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_route": [{"language_code": "en", "text": "A34"}], "next_street_road_class": "HIGHWAY", "route": [{"language_code": "en", "text": "A34"}], "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, keep right to continue on the A34."},
    {"en-GB", "an exit is not the place of a fork",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, keep right for junction 9 onto High Street."},
    {"en-GB", "the second roundabout is the next one",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Take the first exit at the roundabout and then immediately take the first exit at the next roundabout."},
    {"en-GB", "the second roundabout is the next one",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Enter the roundabout and then immediately enter the next roundabout."},
    {"en-GB", "leaving a roundabout says of what",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "natural_guidance": {"traffic_light": {"count": 1, "dist_to_first_element": 100, "importance": 0.5}}, "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "EXIT_ROUNDABOUT", "next_street": [{"language_code": "en", "text": "Station Road"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Keep right at the next traffic light and then immediately leave the roundabout onto Station Road."},
    {"en-GB", "the street comes with the turn, not inside the purpose",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ENTER_HIGHWAY", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "STREET", "turn": "QUITE_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, turn right onto High Street to join the motorway."},
    {"en-GB", "the side of a goal ahead",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, your destination will be on your left."},
    {"en-GB", "an arrival and a move are two sentences",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "In 100 metres, you will reach your destination. Then immediately keep right."},
    {"de-DE", "keine Ausfahrt, wenn man auf der Straße bleibt",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "JUNCTION", "next_route": [{"language_code": "en", "text": "A34"}], "next_street_road_class": "HIGHWAY", "route": [{"language_code": "en", "text": "A34"}], "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts halten, um weiter auf der A34 zu fahren."},
    {"de-DE", "der zweite Kreisverkehr ist der nächste",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Im Kreisverkehr die erste Ausfahrt nehmen. Danach sofort im nächsten Kreisverkehr die erste Ausfahrt nehmen."},
    {"de-DE", "den Kreisverkehr verlassen",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "natural_guidance": {"traffic_light": {"count": 1, "dist_to_first_element": 100, "importance": 0.5}}, "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "EXIT_ROUNDABOUT", "next_street": [{"language_code": "en", "text": "Station Road"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "An der nächsten Ampel rechts halten. Danach sofort den Kreisverkehr verlassen in die Straße Station Road."},
    {"de-DE", "die Straße beim Abbiegen, nicht im Zweck",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "ENTER_HIGHWAY", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "HIGHWAY", "street_road_class": "STREET", "turn": "QUITE_RIGHT"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts abbiegen in die Straße High Street, um auf die Autobahn aufzufahren."},
    {"de-DE", "die Seite des Ziels",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern liegt Ihr Ziel auf der linken Seite."},
    {"de-DE", "Paare in zwei Sätzen",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "END", "next_street_road_class": "STREET", "side_of_destination": "LEFT", "street_road_class": "STREET"}, "maneuver_count": 2, "trigger": "ACTION", "voice_settings": {"tts_output_format": "raw"}})json",
     "Jetzt rechts halten in die Straße High Street. Danach erreichen Sie Ihr Ziel."},
    {"de-DE", "kein doppeltes und",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "exit_name": [{"language_code": "en", "text": "9"}], "id": "LEAVE_HIGHWAY", "next_street_road_class": "STREET", "street_road_class": "HIGHWAY", "turn": "KEEP_RIGHT"}, "maneuver_2": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "id": "JUNCTION", "next_street_road_class": "STREET", "street_road_class": "STREET", "turn": "KEEP_RIGHT"}, "maneuver_count": 2, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern rechts halten und die Ausfahrt 9 nehmen. Danach sofort rechts halten."},
    {"de-DE", "das Ziel nach dem Verb",
     R"json({"current_speed_in_m_s": null, "maneuver_1": {"dist_to": 100, "dist_to_unit_string": "100", "dist_unit": "METERS", "extra_integer": 1, "id": "ROUNDABOUT", "next_street": [{"language_code": "en", "text": "High Street"}], "next_street_road_class": "STREET", "street_road_class": "STREET"}, "maneuver_count": 1, "trigger": "DISTANCE", "voice_settings": {"tts_output_format": "raw"}})json",
     "Nach 100 Metern im Kreisverkehr die erste Ausfahrt nehmen in die Straße High Street."},
};

// Kept apart from the suite over all packages below because its parameter is a whole row with a
// fixed sentence, not just a language code.
class SentenceShapes : public ::testing::TestWithParam<ShapeCase> {};

// Runs one row from end to end: load the package, fill its input from the event, produce the text,
// compare the first result. The sentence must match to the last character, so a change to a comma
// or a blank in a package's phrases shows up here.
TEST_P(SentenceShapes, ReadAsTheVoiceSaysThem) {
    // Each row loads a package of its own, so no input or result from an earlier row can influence
    // the sentence.
    auto package = testing::load_package(GetParam().language);
    apply_event(package.input(), nlohmann::json::parse(GetParam().event));
    package.get_text_output();
    // Stops the test before the result list is read: only a call that wrote something has a first
    // entry worth comparing, and the shape in the message tells which row stayed silent.
    ASSERT_TRUE(package.last_call_wrote()) << GetParam().shape;
    EXPECT_EQ(package.result_list().at(0), GetParam().sentence) << GetParam().shape;
}

// No name generator is given, so GoogleTest numbers the cases by their position in the table.
// Inserting a row in the middle shifts the numbers of the rows after it; a test filter that uses a
// number must then be adapted.
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, SentenceShapes, ::testing::ValuesIn(kShapes));

// The same shapes in every package, checked over the example of every
// reachable id whatever the language's words: the package's own phrases
// and the host's names are looked for in the sentence it speaks.
const std::vector<PromptExample>& examples() {
    // Built on the first call and kept for the whole run, because both tests below walk the list
    // once per package and reading the rules again each time would give the same examples. The
    // list is shared and const: a test that needs a changed event has to copy it first.
    static const std::vector<PromptExample> all = prompt_examples(RulesTable::from_json(
        nlohmann::json::parse(std::ifstream(testing::source_dir() / "data/config/rules.json"))));
    return all;
}

// The parts of an id: time, action, purpose, information, and the second
// maneuver's action, purpose and information ("-" for a single maneuver).
struct IdParts {
    // The joined forms serve comparisons over several parts at once, while the two action fields
    // allow an exact match on a single part without splitting again.
    std::string first;   // "A.P.I"
    std::string second;  // "NA.NP.NI"
    std::string action;
    std::string next_action;
};

// Splits the id at its dots and regroups the pieces. For
// "x.y.turnkeep.tojoin.direction-highway.-.-.-" it returns first
// "turnkeep.tojoin.direction-highway", second "-.-.-", action "turnkeep" and next_action "-". The
// two leading pieces are counted but not kept.
std::optional<IdParts> id_parts(const std::string& id) {
    std::vector<std::string> parts;
    // The condition is <= so that an id ending in a dot still yields its empty last piece: for
    // "a." the second round starts at 2, which equals the size, and adds "". When no dot is left,
    // dot becomes the size, the next start lies one past it and the loop ends.
    for (std::size_t from = 0, dot; from <= id.size(); from = dot + 1) {
        dot = id.find('.', from);
        if (dot == std::string::npos) dot = id.size();
        parts.push_back(id.substr(from, dot - from));
    }
    // Ids of another form are no error; the caller skips them. The check also has to come before
    // the fixed indexes up to 7 used below.
    if (parts.size() != 8) {
        return std::nullopt;
    }
    return IdParts{parts[2] + "." + parts[3] + "." + parts[4],
                   parts[5] + "." + parts[6] + "." + parts[7], parts[2], parts[5]};
}

// The sentence the package speaks for an example event in the raw form, if
// it speaks one.
std::optional<std::string> speak_raw(VoicePackage& package, const nlohmann::json& event) {
    // The format is set after the event is applied so that it replaces whatever format the event
    // brought along. The dereference that follows needs voice_settings to be present by then. The
    // package is taken by reference and its input stays changed after the call.
    apply_event(package.input(), event);
    package.input().voice_settings->insert_or_assign("tts_output_format", "raw");
    package.get_text_output();
    // A silent package is reported as an empty optional, which leaves it to the caller to decide
    // whether silence is a failure.
    if (!package.last_call_wrote()) {
        return std::nullopt;
    }
    return package.result_list().at(0);
}

// The parameter is a language code, and every test of this fixture runs once for each package.
class EveryPackageShapes : public ::testing::TestWithParam<std::string> {};

// Picks out the examples whose id belongs to one of four situations, speaks each one and checks
// the sentence for the position or absence of certain phrases. No full sentence is stored, so new
// wording in a package passes as long as these relations hold.
TEST_P(EveryPackageShapes, KeepTheFrameConventions) {
    // The phrases to look for are read from the package's own table on disk, which is what makes
    // one test fit all languages.
    const nlohmann::json variables = nlohmann::json::parse(std::ifstream(
        testing::source_dir() / "data/translations" / GetParam() / "variables.json"));
    // A key that is not in the table gives an empty string, which the search below leaves out. One
    // of the two phrases is enough.
    const std::string motorways[] = {variables.value("nav.variable.HIGHWAY.regular", ""),
                                     variables.value("nav.variable.HIGHWAY.urban", "")};
    // Empty when the language has no such phrase; the last check is then skipped, since searching
    // for an empty string succeeds at position 0 and would fail every sentence.
    const std::string immediately = variables.value("nav.variable.immediately", "");
    auto package = testing::load_package(GetParam());
    for (const PromptExample& example : examples()) {
        const std::optional<IdParts> id = id_parts(example.prompt_id);
        if (!id) {
            continue;
        }
        // rfind with start 0 can only match at the very beginning, so this is a prefix test:
        // longer information parts that begin with direction-highway count as well.
        const bool joins_by_a_street = id->first.rfind("turnkeep.tojoin.direction-highway", 0) == 0;
        const bool continues = id->first == "turnkeep.tocontinue.direction-exit";
        // A suffix test on the second maneuver's information. The size is checked first because
        // size() - 8 is unsigned and would wrap to a huge position for a short value such as
        // "-.-.-", making compare throw.
        const bool second_landmark = id->second.size() >= 8 &&
                                     id->second.compare(id->second.size() - 8, 8, "landmark") == 0;
        const bool leaves_the_roundabout_entered =
            id->action == "enterroundabout" && id->next_action == "takeexit";
        // Examples in none of the four situations are passed over before anything is spoken, which
        // saves the work of producing a sentence nobody checks.
        if (!joins_by_a_street && !continues && !second_landmark && !leaves_the_roundabout_entered) {
            continue;
        }
        const std::optional<std::string> spoken = speak_raw(package, example.event);
        // Here silence is a failure: each of these ids must be spoken. ASSERT also leaves the
        // test, so the optional is not dereferenced when empty.
        ASSERT_TRUE(spoken) << example.prompt_id;
        const std::string& sentence = *spoken;
        // Adds the id and the sentence to every failure reported in the rest of this round, so the
        // checks below need only say what is wrong.
        SCOPED_TRACE(example.prompt_id + ": " + sentence);
        // A const reference, so [] cannot add a missing key. The lookups below rely on the example
        // carrying the names its id speaks of; next_street is tested for first because a joining
        // id may come without one.
        const nlohmann::json& first = example.event["maneuver_1"];
        if (joins_by_a_street && first.contains("next_street")) {
            // The street is the turn's: said before the motorway is joined.
            std::size_t motorway = std::string::npos;
            // Finds the earliest of the motorway phrases. npos is the largest value of its type,
            // so min lets any real position win: with one phrase missing and the other at 40 the
            // result is 40. An empty phrase must be left out, as it would be found at 0.
            for (const std::string& phrase : motorways) {
                if (!phrase.empty()) motorway = std::min(motorway, sentence.find(phrase));
            }
            // Without this stop, motorway would remain npos and any street found in the sentence
            // would pass the comparison below.
            ASSERT_NE(motorway, std::string::npos) << "no motorway phrase";
            // Also catches a street that is not spoken at all: find then returns npos, which is
            // not less than any position.
            EXPECT_LT(sentence.find(first["next_street"][0]["text"].get<std::string>()), motorway)
                << "the street comes after the motorway";
        }
        // The search is for the bare text of the exit, wherever it stands, so that text must not
        // turn up in another part of the same example, such as a distance or a road name.
        if (continues) {
            // No exit is named where the driver stays on the road.
            EXPECT_EQ(sentence.find(first["exit_name"][0]["text"].get<std::string>()),
                      std::string::npos)
                << "an exit named while the driver continues";
        }
        if ((second_landmark || leaves_the_roundabout_entered) && !immediately.empty()) {
            // The landmark says where; the roundabout just entered is left
            // at its own exit: "immediately" would mislead.
            EXPECT_EQ(sentence.find(immediately), std::string::npos) << "\"immediately\" said";
        }
    }
}

// Marks left side by side once blanks are set aside (", ," or ", ."): what
// an empty phrase between two commas leaves behind.
std::size_t mark_runs(const std::string& sentence) {
    // The marks are compared as UTF-8 bytes, and the escaped ones take several bytes each. A match
    // cannot begin inside another character, because continuation bytes never equal the first byte
    // of a mark.
    static const std::string kMarks[] = {",", ".", ";", "\u060c", "\uff0c", "\u3001", "\u3002"};
    std::string bare;
    for (const char c : sentence) {
        if (c != ' ') bare += c;
    }
    // Counts pairs of neighbours, so three marks in a row make two: "a, , b." becomes "a,,b." and
    // gives 1, while "a, , ." becomes "a,,." and gives 2. For a mark at the very end the inner
    // compare starts exactly at the size, which is allowed and matches nothing.
    std::size_t runs = 0;
    for (std::size_t at = 0; at < bare.size(); ++at) {
        for (const std::string& mark : kMarks) {
            if (bare.compare(at, mark.size(), mark) != 0) continue;
            for (const std::string& next : kMarks) {
                if (bare.compare(at + mark.size(), next.size(), next) == 0) ++runs;
            }
        }
    }
    return runs;
}

// Speaks each pair of maneuvers twice, once as the example has it and once with the second
// maneuver moved to 400, and compares the number of adjoining marks. The closer sentence is the
// measure, not zero, so marks that stand together in both do not count against the frame.
TEST_P(EveryPackageShapes, ASecondManeuverFurtherOffLeavesNoGap) {
    // A second maneuver beyond the close distance has no "immediately"
    // phrase: the frame must read as well without it.
    auto package = testing::load_package(GetParam());
    for (const PromptExample& example : examples()) {
        if (!example.event.contains("maneuver_2")) {
            continue;
        }
        // A copy, since the examples are shared by all packages. Only the second maneuver's
        // distance changes, so extra marks can be traced to it; the number and its spoken string
        // are changed together to keep the event consistent.
        nlohmann::json further = example.event;
        further["maneuver_2"]["dist_to"] = 400;
        further["maneuver_2"]["dist_to_unit_string"] = "400";
        // An event without a sentence counts as empty text with no runs, so if the close form is
        // silent the other one may not have a single run.
        const std::string close = speak_raw(package, example.event).value_or("");
        const std::string off = speak_raw(package, further).value_or("");
        EXPECT_LE(mark_runs(off), mark_runs(close)) << example.prompt_id << ": " << off;
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, EveryPackageShapes,
                         ::testing::ValuesIn(testing::language_codes()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "pt-BR" becomes "pt_BR". The names must also stay
                             // distinct: two codes that differ only in this character would clash.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace routespeak
