/*
 * Refuses a voice package whose data the engine could not speak, by throwing PackageError with the
 * file and key at the first defect met. Every text of a language's templates, clauses and phrases
 * goes through mark_faults, which collects the bad braces and platform placeholders of one text,
 * and throw_first_fault turns the first of them into the exception. The id lists are fixed here;
 * expected_phrase_ids adjusts the phrase list by a language's own keys, and its sorted result is
 * what check_language_tables must be given. The format and manifest checks stand alone and share
 * no state with the rest.
 */
#include "package_check.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "content/extract/common.hpp"
#include "modules.hpp"
#include "quote.hpp"
#include "routespeak/error.hpp"

namespace routespeak {

namespace {

// The names the resolver fills (append_placeholder_value), each also with
// "NEXT_" where the second maneuver has one.
constexpr std::array<std::string_view, 12> kManeuverNames = {
    "TURN_KEEP", "DIRECTION", "GOAL", "HIGHWAY", "TAKE_NTH_EXIT", "EXIT",
    "LANDMARK",  "LANE",      "MOVE", "ROUTE",   "STREET",        "SIGNPOST"};
// These names describe the sentence as a whole, so they have no "NEXT_" form.
constexpr std::array<std::string_view, 4> kSentenceNames = {"DISTANCE", "SIDE", "IMMEDIATELY",
                                                            "AGAIN"};

// Decides by kind of text: a phrase may hold no name at all, so even a known one is refused there.
// "NEXT_" is taken off once: "NEXT_STREET" is looked up as "STREET" and passes, while
// "NEXT_NEXT_STREET" leaves "NEXT_STREET", which is in neither list.
bool is_placeholder_name(std::string_view name, TextKind kind) {
    if (kind == TextKind::phrase) {
        return false;
    }
    const std::string_view base = name.substr(0, 5) == "NEXT_" ? name.substr(5) : name;
    if (std::find(kManeuverNames.begin(), kManeuverNames.end(), base) != kManeuverNames.end()) {
        return true;
    }
    // A base that differs from the name means "NEXT_" was removed and no maneuver name matched, so
    // "NEXT_SIDE" ends here although "SIDE" alone is known.
    if (base != name || (kind == TextKind::clause && name == "DISTANCE")) {
        return false;
    }
    return std::find(kSentenceNames.begin(), kSentenceNames.end(), name) != kSentenceNames.end();
}

// The platform placeholders a table may write, and whether each takes a
// parameter ("<AUDIO:file.wav>") or stands alone ("<END_PHONEME>").
struct PlatformName {
    std::string_view name;
    bool parametrized;
};

// The names are matched whole and case-sensitively, so "BEGIN_PHONEME" and "BEGIN_PHONEME_DEFAULT"
// cannot be taken for each other, though one begins with the other.
constexpr std::array<PlatformName, 10> kPlatformNames = {{
    {"AUDIO", true},
    {"PAUSE", true},
    {"LANGUAGE", true},
    {"BEGIN_PHONEME", true},
    {"BEGIN_LANGUAGE", true},
    {"BEGIN_PHONEME_DEFAULT", false},
    {"END_PHONEME", false},
    {"END_LANGUAGE", false},
    {"BEGIN_ADDRESS", false},
    {"END_ADDRESS", false},
}};

// Takes the text between "<" and ">" without the brackets. The name ends at the first colon, so a
// parameter may hold further colons; without a colon the whole text is the name.
bool is_platform_placeholder(std::string_view inner) {
    const std::size_t colon = inner.find(':');
    const std::string_view name = inner.substr(0, colon);
    const auto known = std::find_if(kPlatformNames.begin(), kPlatformNames.end(),
                                    [&](const PlatformName& p) { return p.name == name; });
    if (known == kPlatformNames.end()) {
        return false;
    }
    // A name that stands alone must have no colon, not even a trailing one: "END_PHONEME:" is
    // refused.
    if (!known->parametrized) {
        return colon == std::string_view::npos;
    }
    // The parameter must have at least one byte: "PAUSE:" fails because the colon is the last
    // byte, "PAUSE:x" passes.
    return colon != std::string_view::npos && colon + 1 < inner.size();
}

// Digits and lower-case letters end a name, so "{Street}" is reported as a brace that opens no
// placeholder, not as an unknown name.
bool is_name_byte(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// Throws for the first fault only, with the text quoted in the message; any further ones show up
// once that one is corrected. A text of blanks alone is not empty and passes.
void throw_first_fault(const std::string& file, const std::string& key, std::string_view text,
                       TextKind kind) {
    const std::vector<std::string> faults = mark_faults(text, kind);
    if (!faults.empty()) {
        throw PackageError(file, key, faults.front() + " in " + quoted_host_text(text));
    }
    // An empty text has no marks and so no faults, which is why it needs a test of its own.
    if (text.empty()) {
        throw PackageError(file, key, "the text is empty");
    }
}

// The fifteen clauses that direction and turn phrases are built of.
constexpr std::array<std::string_view, 15> kClauseIds = {
    "nav.clause.TURN_KEEP.move",
    "nav.clause.TURN_KEEP.lane",
    "nav.clause.TURN_KEEP.lane-move",
    "nav.clause.DIRECTION.route.the",
    "nav.clause.DIRECTION.route.onthe",
    "nav.clause.DIRECTION.route.ontothe",
    "nav.clause.DIRECTION.street.on",
    "nav.clause.DIRECTION.street.onto",
    "nav.clause.DIRECTION.signpost.towards",
    "nav.clause.DIRECTION.route-signpost.the",
    "nav.clause.DIRECTION.route-signpost.onthe",
    "nav.clause.DIRECTION.route-signpost.ontothe",
    "nav.clause.DIRECTION.route-signpost.towards",
    "nav.clause.DIRECTION.street-signpost.on",
    "nav.clause.DIRECTION.street-signpost.onto",
};

// The rows each output format writes: the audio sequence and the pause in
// every form, the language and phoneme elements of a transcribed name in
// SSML, the address reading, voice switch and phoneme sequences in tts01.
struct FormatRows {
    std::string_view format;
    // Row names without the "platform_var." prefix, which check_format_table puts in front before
    // the lookup.
    std::vector<std::string_view> rows;
};

// The table is built on the first call and kept for the life of the program, so the reference
// stays valid.
const std::array<FormatRows, 3>& format_rows() {
    static const std::array<FormatRows, 3> kRows = {{
        {"ssml",
         {"AUDIO", "PAUSE", "BEGIN_LANGUAGE", "END_LANGUAGE", "BEGIN_PHONEME", "END_PHONEME"}},
        {"raw", {"AUDIO", "PAUSE"}},
        {"tts01",
         {"AUDIO", "PAUSE", "LANGUAGE", "BEGIN_ADDRESS", "END_ADDRESS", "BEGIN_PHONEME",
          "BEGIN_PHONEME_DEFAULT", "END_PHONEME"}},
    }};
    return kRows;
}

}  // namespace

// Makes two independent passes, braces first and then angle brackets, and gathers all faults in
// that order. An empty result means the marks are well formed, and it is also what an empty text
// gives.
std::vector<std::string> mark_faults(std::string_view text, TextKind kind) {
    std::vector<std::string> faults;
    // Counts the well-formed "{NAME}" marks, unknown names included, so that the "}" of an unknown
    // name is not reported a second time as a stray one.
    std::size_t names = 0;
    // The search resumes one byte after each "{", so in "{{EXIT}" the first brace is a fault and
    // the second still opens a good placeholder.
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && is_name_byte(text[end])) {
            ++end;
        }
        // The name needs at least one byte, and the bound is tested before text[end] is read,
        // since a text such as "{EXIT" runs to its end without a "}".
        if (end > open + 1 && end < text.size() && text[end] == '}') {
            ++names;
            const std::string_view name = text.substr(open + 1, end - open - 1);
            if (!is_placeholder_name(name, kind)) {
                faults.push_back("unknown placeholder {" + std::string(name) + "}");
            }
        } else {
            faults.emplace_back("a \"{\" that opens no placeholder");
        }
    }
    // Each well-formed mark holds exactly one "}", so any surplus is stray: "{EXIT}}" has two
    // against one name. However many are stray, one fault is added.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '}')) != names) {
        faults.emplace_back("a \"}\" that ends no placeholder");
    }
    for (std::size_t open = text.find('<'); open != std::string_view::npos;
         open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // With no ">" after this "<", no later "<" can have one either, so the scan stops with a
        // single fault.
        if (close == std::string_view::npos) {
            faults.emplace_back("a \"<\" that opens no platform placeholder");
            break;
        }
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        // A "<" inside means the outer one was never closed: in "<AUDIO:<END_PHONEME>" the outer
        // mark is reported, and the next round examines the inner one by itself and accepts it.
        if (inner.find('<') != std::string_view::npos || !is_platform_placeholder(inner)) {
            faults.push_back("malformed platform placeholder <" + std::string(inner) + ">");
        }
    }
    return faults;
}

// "nav.variable.again" is not among these, so a language that speaks it has to list it as extra.
// The order of the rows does not matter, because expected_phrase_ids sorts them.
const std::vector<std::string_view>& common_phrase_ids() {
    static const std::vector<std::string_view> kIds = {
        "nav.variable.DISTANCE.1andhalfmiles",
        "nav.variable.DISTANCE.2andhalfmiles",
        "nav.variable.DISTANCE.3andhalfmiles",
        "nav.variable.DISTANCE.4andhalfmiles",
        "nav.variable.DISTANCE.5andhalfmiles",
        "nav.variable.DISTANCE.6andhalfmiles",
        "nav.variable.DISTANCE.7andhalfmiles",
        "nav.variable.DISTANCE.8andhalfmiles",
        "nav.variable.DISTANCE.9andhalfmiles",
        "nav.variable.DISTANCE.halfmile",
        "nav.variable.DISTANCE.quartermile",
        "nav.variable.DISTANCE.threequartersmile",
        "nav.variable.GOAL.destination",
        "nav.variable.GOAL.waypoint",
        "nav.variable.HIGHWAY.regular",
        "nav.variable.HIGHWAY.urban",
        "nav.variable.LANDMARK.afterbridge",
        "nav.variable.LANDMARK.aftercrosswalk",
        "nav.variable.LANDMARK.afterrailroad",
        "nav.variable.LANDMARK.afterstation",
        "nav.variable.LANDMARK.aftertunnel",
        "nav.variable.LANDMARK.endofroad",
        "nav.variable.LANDMARK.intunnel",
        "nav.variable.LANDMARK.light",
        "nav.variable.LANDMARK.nextlight",
        "nav.variable.LANDMARK.nextstop",
        "nav.variable.LANDMARK.secondlight",
        "nav.variable.LANDMARK.secondstop",
        "nav.variable.LANDMARK.stop",
        "nav.variable.LANDMARK.thirdlight",
        "nav.variable.LANDMARK.thirdstop",
        "nav.variable.LANE.any",
        "nav.variable.LANE.left.1",
        "nav.variable.LANE.left.2",
        "nav.variable.LANE.left.3",
        "nav.variable.LANE.left.4",
        "nav.variable.LANE.left.5",
        "nav.variable.LANE.left.6",
        "nav.variable.LANE.left.7",
        "nav.variable.LANE.left.8",
        "nav.variable.LANE.left.9",
        "nav.variable.LANE.right.1",
        "nav.variable.LANE.right.2",
        "nav.variable.LANE.right.3",
        "nav.variable.LANE.right.4",
        "nav.variable.LANE.right.5",
        "nav.variable.LANE.right.6",
        "nav.variable.LANE.right.7",
        "nav.variable.LANE.right.8",
        "nav.variable.LANE.right.9",
        "nav.variable.MOVE.continuestraight",
        "nav.variable.MOVE.keepleft",
        "nav.variable.MOVE.keepmiddle",
        "nav.variable.MOVE.keepright",
        "nav.variable.MOVE.secondleft",
        "nav.variable.MOVE.secondright",
        "nav.variable.MOVE.thirdleft",
        "nav.variable.MOVE.thirdright",
        "nav.variable.MOVE.turnleft",
        "nav.variable.MOVE.turnright",
        "nav.variable.MOVE.turnsharplyleft",
        "nav.variable.MOVE.turnsharplyright",
        "nav.variable.MOVE.turnslightlyleft",
        "nav.variable.MOVE.turnslightlyright",
        "nav.variable.ORIENTATION.east",
        "nav.variable.ORIENTATION.north",
        "nav.variable.ORIENTATION.northeast",
        "nav.variable.ORIENTATION.northwest",
        "nav.variable.ORIENTATION.south",
        "nav.variable.ORIENTATION.southeast",
        "nav.variable.ORIENTATION.southwest",
        "nav.variable.ORIENTATION.west",
        "nav.variable.SIDE.front",
        "nav.variable.SIDE.left",
        "nav.variable.SIDE.right",
        "nav.variable.TAKENTHEXIT.1",
        "nav.variable.TAKENTHEXIT.10",
        "nav.variable.TAKENTHEXIT.11",
        "nav.variable.TAKENTHEXIT.12",
        "nav.variable.TAKENTHEXIT.2",
        "nav.variable.TAKENTHEXIT.3",
        "nav.variable.TAKENTHEXIT.4",
        "nav.variable.TAKENTHEXIT.5",
        "nav.variable.TAKENTHEXIT.6",
        "nav.variable.TAKENTHEXIT.7",
        "nav.variable.TAKENTHEXIT.8",
        "nav.variable.TAKENTHEXIT.9",
        "nav.variable.UNIT.feet",
        "nav.variable.UNIT.kilometer",
        "nav.variable.UNIT.kilometers",
        "nav.variable.UNIT.meters",
        "nav.variable.UNIT.mile",
        "nav.variable.UNIT.miles",
        "nav.variable.UNIT.yards",
        "nav.variable.immediately",
    };
    return kIds;
}

// Null keys give the common ids unchanged. The set drops duplicates and keeps the ids sorted;
// adding an id already there or removing one that is not has no effect.
std::vector<std::string> expected_phrase_ids(const nlohmann::json* keys, const std::string& file) {
    std::set<std::string> ids(common_phrase_ids().begin(), common_phrase_ids().end());
    if (keys != nullptr) {
        if (!keys->is_object()) {
            throw PackageError(file, "", "expected an object of the lists extra and absent");
        }
        // A JSON object is walked in the order of its keys, so "absent" is applied before "extra"
        // whatever the file's order: an id named in both lists ends up expected.
        for (const auto& [list, ids_of_list] : keys->items()) {
            if (list != "extra" && list != "absent") {
                throw PackageError(file, list, "only extra and absent are lists of phrase ids");
            }
            // The whole list is tested before use, because reading a non-string as a string would
            // throw the JSON library's own exception, without the file and key. An empty list is
            // allowed.
            if (!ids_of_list.is_array() ||
                !std::all_of(ids_of_list.begin(), ids_of_list.end(),
                             [](const nlohmann::json& id) { return id.is_string(); })) {
                throw PackageError(file, list, "value must be a list of phrase ids");
            }
            for (const auto& id : ids_of_list) {
                if (list == "extra") {
                    ids.insert(id.get<std::string>());
                } else {
                    ids.erase(id.get<std::string>());
                }
            }
        }
    }
    // Sorted ascending, as the binary search in check_language_tables requires.
    return {ids.begin(), ids.end()};
}

// Goes through templates, clauses and phrases in that order, so a defect in an earlier table hides
// those in later ones. `expected_phrases` must be sorted, as expected_phrase_ids returns it;
// `keys_file` is used only in messages.
void check_language_tables(const LanguageTables& tables,
                           const std::vector<std::string>& expected_phrases,
                           const std::string& keys_file) {
    // Looked up once, ahead of the walk through the templates. Only a text counts here: the phrase
    // must be in the table as words to fill "{AGAIN}".
    const bool has_again = tables.variables.text("nav.variable.again") != nullptr;
    tables.templates.for_each([&](const std::string& id, const std::string& text) {
        throw_first_fault(tables.templates_file, id, text, TextKind::template_text);
        if (!has_again && text.find("{AGAIN}") != std::string::npos) {
            throw PackageError(tables.templates_file, id,
                               "{AGAIN} without the phrase nav.variable.again");
        }
    });
    // This loop finds missing clauses and the walk after it finds unknown ones; together they hold
    // the table to exactly the ids of kClauseIds.
    for (const std::string_view id : kClauseIds) {
        if (tables.clauses.find(id) == nullptr) {
            throw PackageError(tables.clauses_file, std::string(id), "the clause is missing");
        }
    }
    tables.clauses.for_each([&](const std::string& id, const std::string& text) {
        if (std::find(kClauseIds.begin(), kClauseIds.end(), id) == kClauseIds.end()) {
            throw PackageError(tables.clauses_file, id, "not a clause the engine reads");
        }
        throw_first_fault(tables.clauses_file, id, text, TextKind::clause);
    });
    const std::string variables_file =
        "translations/" + tables.language_code + "/variables.json";
    for (const std::string& id : expected_phrases) {
        // A roundabout exit without its phrase is announced as the
        // roundabout alone: a package may speak fewer exits.
        const bool optional = id.rfind("nav.variable.TAKENTHEXIT.", 0) == 0;
        // A phrase may be held either as a text or as a value, and it is missing only when both
        // lookups fail.
        if (!optional && tables.variables.text(id) == nullptr &&
            tables.variables.value(id) == nullptr) {
            throw PackageError(variables_file, id, "the phrase is missing");
        }
    }
    // Binary search gives wrong answers on an unsorted list, so the order of `expected_phrases`
    // matters here.
    const auto expected = [&](const std::string& id) {
        return std::binary_search(expected_phrases.begin(), expected_phrases.end(), id);
    };
    tables.variables.texts().for_each([&](const std::string& id, const std::string& text) {
        if (!expected(id)) {
            throw PackageError(variables_file, id,
                               "not a phrase the engine reads (a language's own phrase is "
                               "listed as extra in " + keys_file + ")");
        }
        // As a phrase is spoken as written, any "{NAME}" in it is a fault, even one that a
        // template may use.
        throw_first_fault(variables_file, id, text, TextKind::phrase);
    });
    // For values only the id is checked; the marks are checked in texts alone.
    for (const auto& [id, value] : tables.variables.values()) {
        if (!expected(id)) {
            throw PackageError(variables_file, id,
                               "not a phrase the engine reads (a language's own phrase is "
                               "listed as extra in " + keys_file + ")");
        }
    }
}

// A format without an entry in format_rows has no required rows and gets only the audio test
// below. Rows beyond the required ones are accepted.
void check_format_table(std::string_view format, const TextTable& table, const std::string& file) {
    for (const FormatRows& rows : format_rows()) {
        if (rows.format != format) {
            continue;
        }
        for (const std::string_view row : rows.rows) {
            const std::string key = "platform_var." + std::string(row);
            if (table.find(key) == nullptr) {
                throw PackageError(file, key, "the " + std::string(format) +
                                                  " form needs this row: the engine writes it");
            }
        }
    }
    const std::string* audio = table.find("platform_var.AUDIO");
    // _get_audio puts the file's path in place of "<PARAM>"; without it the row would be written
    // with no file named. A missing row can reach this point only for a format that format_rows
    // does not list.
    if (audio != nullptr && audio->find("<PARAM>") == std::string::npos) {
        throw PackageError(file, "platform_var.AUDIO", "the audio row needs its <PARAM>");
    }
}

// The language code is checked first and is required; the settings and switches after it are
// checked only where they are present.
void check_manifest(const InputTable& input) {
    static constexpr std::string_view kFile = "skin.json";
    const std::string_view code = get_language_code(input);
    if (!is_language_code(code)) {
        throw PackageError(std::string(kFile), "main_attribute_array.language_code",
                           "not a language code (xx-YY): " + quoted_host_text(code));
    }
    if (input.voice_settings) {
        for (const auto& [key, value] : *input.voice_settings) {
            // Every setting whose key starts with "nguidance" is treated as a switch. Keys that
            // are neither switches nor "tts_output_format" pass unchecked.
            const bool is_switch = key.rfind("nguidance", 0) == 0;
            if (key == "tts_output_format" && !is_output_format(value)) {
                throw PackageError(std::string(kFile), "voice_settings." + key,
                                   "unknown output format " + quoted_host_text(value));
            }
            // The comparison is exact, so "True", "1" and an empty value are all refused.
            if (is_switch && value != "true" && value != "false") {
                throw PackageError(std::string(kFile), "voice_settings." + key,
                                   "value must be \"true\" or \"false\"");
            }
        }
    }
    // Walks over the addresses of the two fields, so that the address also tells which key to name
    // in the message. An absent flag passes: `*flag` tests for presence and `**flag` is the value.
    for (const auto* flag : {&input.speed_camera, &input.speed_warner}) {
        if (*flag && **flag != "true" && **flag != "false") {
            throw PackageError(std::string(kFile),
                               flag == &input.speed_camera ? "speed_camera" : "speed_warner",
                               "value must be \"true\" or \"false\"");
        }
    }
}

}  // namespace routespeak
