// routespeak: the command-line host of the engine.
//
//   routespeak speak --package en-GB [--json] [FILE...]
//   routespeak hooks --package en-US --sentence "Take A1234"
//   routespeak hooks --package de-DE --distance 0.5 --unit nav.variable.UNIT.kilometers
//   routespeak prompts --package en-GB [--missing | --examples [--format raw|ssml|tts01]]
//   routespeak templates --package en-GB --sentences data/translations/en-GB/sentences.json
//                        [--output data/translations/en-GB/templates.json]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "authoring/templates.hpp"
#include "config/rules.hpp"
#include "content/reachable.hpp"
#include "modules.hpp"
#include "quote.hpp"
#include "routespeak/json_binding.hpp"
#include "routespeak/voice_package.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The text stays on one line and keeps its UTF-8 letters. Bytes that are not valid UTF-8 are
// replaced, because the default handler would throw, and a throw while an error line is being
// printed would end the whole run.
std::string dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A folder, or a language code looked up among the installed and built
// packages.
fs::path find_package(const std::string& name, const char* argv0) {
    // With an error code, a name that does not exist is simply not a folder and the search goes
    // on, where the other overload could throw. A folder wins over a code: with a folder "en-GB"
    // in the working directory, that folder is used.
    std::error_code ec;
    if (fs::is_directory(name, ec)) {
        return name;
    }
    // Past this check the name is known to be a language code, so the folder name built from it
    // below cannot be an arbitrary path.
    if (!routespeak::is_language_code(name)) {
        throw std::runtime_error("no package folder \"" + name + "\", and it is not a language code");
    }
    const std::string folder = "voice_package_" + name;
    std::vector<fs::path> places;
    // For /usr/local/bin/routespeak the places are /usr/local/share/routespeak/packages and then
    // /usr/local/bin/packages. If the program's own path cannot be resolved, both are left out and
    // only the two built-in places remain.
    if (const fs::path self = fs::weakly_canonical(fs::path(argv0), ec); !ec) {
        places.push_back(self.parent_path().parent_path() / "share" / "routespeak" / "packages");
        places.push_back(self.parent_path() / "packages");
    }
    places.emplace_back(ROUTESPEAK_INSTALL_PACKAGES);
    places.emplace_back(ROUTESPEAK_BUILD_PACKAGES);
    // The first place that has the folder wins, so a package beside the program hides an installed
    // one, and an installed one hides the one in the build tree.
    for (const auto& place : places) {
        if (fs::is_directory(place / folder, ec)) {
            return place / folder;
        }
    }
    throw std::runtime_error("no voice package for \"" + name + "\" among the installed or built packages");
}

// Plain output keeps one line per event: a line break inside a sentence
// (from a host's name) is printed as a blank.
std::string one_line(std::string text) {
    // Each character is replaced on its own, so "\r\n" becomes two blanks and the length stays the
    // same. JSON output does not need this, since line breaks are escaped there.
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// A JSON parse error ends with the token read last ("...; last read: '<token>'",
// then perhaps "; expected ..."), which may be a whole long host text: the
// token is shown cut.
std::string parse_error_text(const std::string& what) {
    static const std::string kLastRead = "last read: '";
    const std::size_t start = what.find(kLastRead);
    if (start == std::string::npos || what.size() < start + kLastRead.size() + 1) {
        return what;
    }
    const std::size_t from = start + kLastRead.size();
    // The "expected" part can hold quotes of its own, as in "'; expected '}'", so it is looked for
    // first; the last quote of the message closes the token only when that part is absent.
    // Searching from the back keeps quotes inside the token from ending it early.
    std::size_t end = what.rfind("'; expected ");
    if (end == std::string::npos || end < from) {
        end = what.rfind('\'');
    }
    // With no closing quote, the search finds the opening one at from - 1, and the message is
    // returned as it is.
    if (end < from) {
        return what;
    }
    return what.substr(0, from) + routespeak::shown_host_text(std::string_view(what).substr(from, end - from)) +
           what.substr(end);
}

// The stream is borrowed: it is std::cin or an element of the vector of opened files, which has to
// outlive this entry.
struct Source {
    std::string label;
    std::istream* stream;
};

// All files are opened before the first line is read, so those that cannot be used are reported up
// front and the rest are still spoken. One package serves every line of every file, and any
// failure makes the exit code 1.
int speak(routespeak::VoicePackage& package, const std::vector<std::string>& files, bool as_json) {
    std::vector<std::ifstream> opened;
    std::vector<Source> sources;
    bool failed = false;
    if (files.empty()) {
        sources.push_back({"<stdin>", &std::cin});
    } else {
        // The sources keep pointers to the elements, so the vector must not reallocate. At most
        // one stream is added per file, and this capacity covers them all, including a stream that
        // failed to open and stays in the vector unused.
        opened.reserve(files.size());
        for (const auto& file : files) {
            // A folder opens as a file on some systems and then reads as
            // empty: it is named as what it is.
            std::error_code ec;
            if (fs::is_directory(file, ec)) {
                std::cerr << file << ": is a directory, not an event file\n";
                failed = true;
                continue;
            }
            opened.emplace_back(file, std::ios::binary);
            if (!opened.back()) {
                std::cerr << file << ": cannot be opened\n";
                failed = true;
                continue;
            }
            sources.push_back({file, &opened.back()});
        }
    }
    for (const auto& source : sources) {
        std::string line;
        // The count starts again for each source and includes blank lines, so the number in an
        // error message is the line's place in its file.
        for (std::size_t number = 1; std::getline(*source.stream, line); ++number) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;  // blank lines separate nothing and ask nothing
            }
            try {
                // The order matters: the event fills the input, the call speaks it, and only then
                // do last_call_wrote and the results speak for this line.
                routespeak::apply_event(package.input(), json::parse(line));
                package.get_text_output();
                const bool wrote = package.last_call_wrote();
                if (as_json) {
                    json out;
                    // A default json value is null, so an event that gives no sentence prints null
                    // for both the result and the prompt id.
                    out["result"] = wrote ? json(package.result_list().front()) : json();
                    const auto id = package.last_prompt_id();
                    out["prompt_id"] = wrote && id ? json(*id) : json();
                    std::cout << dump(out) << '\n';
                } else {
                    // An event without a sentence still prints an empty line, and so does a failed
                    // one below. Output line n therefore belongs to the nth line that is not
                    // blank, counted over all sources.
                    std::cout << (wrote ? one_line(package.result_list().front()) : std::string())
                              << '\n';
                }
            } catch (const std::exception& e) {
                std::string what = e.what();
                // Only exceptions of the JSON library get the prefix and the shortened token;
                // others keep their own text. In both cases the loop goes on with the next line.
                if (dynamic_cast<const json::exception*>(&e) != nullptr) {
                    what = "not valid JSON: " + parse_error_text(what);
                }
                failed = true;
                std::cerr << source.label << ":" << number << ": " << what << '\n';
                if (as_json) {
                    std::cout << dump(json{{"error", what}}) << '\n';
                } else {
                    std::cout << '\n';
                }
            }
        }
        // The end of the lines must be the end of the file, not a failed read.
        if (source.stream->bad()) {
            // getline also stops with the fail bit at a normal end of file; only the bad bit tells
            // a read error from that.
            std::cerr << source.label << ": cannot be read\n";
            failed = true;
        }
    }
    std::cout.flush();
    return failed ? 1 : 0;
}

// One line per prompt id the package's rules can give: an event that gives
// it and the sentence the package speaks for it. With a format, the event
// sets the manifest's voice settings with that output format. Fails when an
// event does not give its id.
int print_examples(const fs::path& package_folder, const std::optional<std::string>& format) {
    auto package = routespeak::VoicePackage::load(package_folder);
    const auto rules = routespeak::RulesTable::from_json(
        routespeak::ModuleLoader(package_folder).load({"config", "rules"}));
    // The settings are copied before the first event, because each event applied below can replace
    // those in the package's input.
    const routespeak::TextMap defaults =
        package.input().voice_settings.value_or(routespeak::TextMap{});
    bool failed = false;
    for (const auto& example : routespeak::prompt_examples(rules)) {
        json event = example.event;
        if (format) {
            // The whole map is sent with one entry changed, so the other settings of the manifest
            // still apply.
            routespeak::TextMap settings = defaults;
            settings["tts_output_format"] = *format;
            event["voice_settings"] = settings;
        }
        routespeak::apply_event(package.input(), event);
        package.get_text_output();
        const bool wrote = package.last_call_wrote();
        // An empty optional never equals an id, so a missing prompt id counts as a mismatch too.
        // The line is still printed afterwards, which shows what the event gave.
        if (!wrote || package.last_prompt_id() != example.prompt_id) {
            std::cerr << "the event for " << example.prompt_id << " gives "
                      << package.last_prompt_id().value_or("no prompt id") << '\n';
            failed = true;
        }
        // The ordered type prints the keys as they are added, with prompt_id first; the plain json
        // type would sort them by name.
        nlohmann::ordered_json line;
        line["prompt_id"] = example.prompt_id;
        line["event"] = event;
        line["result"] = wrote ? json(package.result_list().front()) : json();
        std::cout << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    }
    std::cout.flush();
    return failed ? 1 : 0;
}

// Expands the sentence source for every prompt id the package's rules can
// give; reports ids without a source and source rows no id needs.
int write_templates(const fs::path& package_folder, const std::string& sentences_file,
                    const std::string& output_file) {
    const auto package = routespeak::VoicePackage::load(package_folder);
    std::ifstream in(sentences_file);
    if (!in) {
        throw std::runtime_error(sentences_file + ": cannot be opened");
    }
    const auto expansion =
        routespeak::authoring::expand_templates(json::parse(in), package.reachable_prompt_ids());
    for (const auto& missing : expansion.missing) {
        std::cerr << "no source for " << missing << '\n';
    }
    for (const auto& unused : expansion.unused) {
        std::cerr << "unused source " << unused << '\n';
    }
    // Here invalid UTF-8 throws instead of being replaced. The text is complete before the output
    // file is opened, so such a failure leaves an existing table untouched.
    const std::string table = json(expansion.templates).dump(2, ' ', false) + "\n";
    if (output_file.empty()) {
        std::cout << table;
    } else {
        std::ofstream(output_file, std::ios::binary | std::ios::trunc) << table;
    }
    // The table has been written by now even when ids are missing or rows unused; the exit code is
    // what tells a build step of the mismatch.
    return expansion.missing.empty() && expansion.unused.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"routespeak: the sentences a navigation voice speaks"};
    app.require_subcommand(1);

    std::string package_name;
    bool as_json = false;
    std::vector<std::string> files;
    auto* speak_cmd = app.add_subcommand("speak", "speak host events, one JSON object per line");
    speak_cmd->add_option("--package", package_name, "package folder or language code")->required();
    speak_cmd->add_flag("--json", as_json, "print one JSON object per event");
    speak_cmd->add_option("files", files, "event files (default: standard input)");

    std::string hooks_package;
    std::optional<std::string> sentence;
    std::optional<std::string> distance;
    std::optional<std::string> unit;
    auto* hooks_cmd = app.add_subcommand("hooks", "show what the language hooks make of a text");
    hooks_cmd->add_option("--package", hooks_package, "package folder or language code")->required();
    auto* sentence_opt = hooks_cmd->add_option("--sentence", sentence, "a sentence for the sentence hook");
    auto* distance_opt = hooks_cmd->add_option("--distance", distance, "a distance text for the distance hook");
    auto* unit_opt = hooks_cmd->add_option("--unit", unit, "the unit phrase id, e.g. nav.variable.UNIT.meters");
    // Each of the two options needs the other, so a distance that is set guarantees a unit, and
    // the dereference of unit further down relies on that.
    distance_opt->needs(unit_opt);
    unit_opt->needs(distance_opt);
    sentence_opt->excludes(distance_opt);

    std::string prompts_package;
    bool missing_only = false;
    bool examples = false;
    std::optional<std::string> example_format;
    auto* prompts_cmd = app.add_subcommand(
        "prompts", "list the prompt ids that the package's rules can give, one per line");
    prompts_cmd->add_option("--package", prompts_package, "package folder or language code")->required();
    auto* missing_flag =
        prompts_cmd->add_flag("--missing", missing_only, "only the ids that the package's templates lack");
    auto* examples_flag = prompts_cmd->add_flag(
        "--examples", examples, "one JSON line per id: an event that gives it and its sentence");
    prompts_cmd->add_option("--format", example_format, "output format of the sentences (default: ssml)")
        ->check(CLI::IsMember({"raw", "ssml", "tts01"}))
        ->needs(examples_flag);
    examples_flag->excludes(missing_flag);

    std::string templates_package;
    std::string sentences_file;
    std::string output_file;
    auto* templates_cmd = app.add_subcommand(
        "templates", "expand a language's sentence source into its templates table");
    templates_cmd->add_option("--package", templates_package, "package folder or language code")->required();
    templates_cmd->add_option("--sentences", sentences_file, "the language's sentences.json")->required();
    templates_cmd->add_option("--output", output_file, "write the table here (default: standard output)");

    // On a parse error or a request for help this macro returns from main with the exit code of
    // CLI11, so no package is loaded with incomplete options.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*speak_cmd) {
            auto package = routespeak::VoicePackage::load(find_package(package_name, argv[0]));
            return speak(package, files, as_json);
        }
        // This test has to come before the plain one for the same subcommand, which would
        // otherwise list the ids and ignore the flag.
        if (*prompts_cmd && examples) {
            return print_examples(find_package(prompts_package, argv[0]), example_format);
        }
        if (*prompts_cmd) {
            auto package = routespeak::VoicePackage::load(find_package(prompts_package, argv[0]));
            for (const auto& id : package.reachable_prompt_ids()) {
                // Without --missing every id passes; with it, only an id that has no template is
                // printed.
                if (!missing_only || !package.has_template(id)) {
                    std::cout << id << '\n';
                }
            }
            return 0;
        }
        if (*templates_cmd) {
            return write_templates(find_package(templates_package, argv[0]), sentences_file, output_file);
        }
        // Exactly one subcommand is required and the other three have returned, so this must be
        // hooks.
        auto package = routespeak::VoicePackage::load(find_package(hooks_package, argv[0]));
        if (sentence) {
            std::cout << package.apply_sentence_hook(*sentence) << '\n';
        } else if (distance) {
            std::cout << package.distance_phrase(*distance, *unit) << '\n';
        } else {
            std::cerr << "hooks: give --sentence, or --distance with --unit\n";
            // The value 2 marks a call without a text to work on, apart from the 1 used for
            // failures.
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "routespeak: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
