// The prompt ids the engine can give under a rules table.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "content/reachable.hpp"
#include "content/support.hpp"
#include "support/fixture_package.hpp"

namespace routespeak {
namespace {

// Checks the list of prompt ids that a rules table can lead to, first by direct calls and then
// through the command-line host, run as a child process. The ids are expected as one sorted vector
// without duplicates, and the helpers lean on that order: holds does a binary search and
// std::includes walks two lists in step. The list for the shipped rules is kept in shipped_ids()
// and shared by the tests. The command tests pass events through a temporary input file, split the
// output into lines and compare these by position with ids or examples.
bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::binary_search(ids.begin(), ids.end(), id);
}

// True when an additional-information segment of the id holds the component.
bool summarises(const std::string& id, const std::string& component) {
    // The id is cut at its dots. In nav.-.exitroundabout.-.-.takeferry.-.direction-landmark, piece
    // 2 is exitroundabout, piece 5 is takeferry and piece 7 is direction-landmark.
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (std::size_t dot; (dot = id.find('.', start)) != std::string::npos; start = dot + 1) {
        segments.push_back(id.substr(start, dot - start));
    }
    // The loop stores a piece only when it meets the dot behind it, so the last piece has to be
    // added here.
    segments.push_back(id.substr(start));
    // Piece 4 belongs to the first maneuver and piece 7 to the second. A short id such as
    // nav.gpslost has two pieces, hence the size check. The added hyphens make whole components
    // match: direction-landmark becomes -direction-landmark-, which holds -landmark- but would not
    // hold -land-.
    for (std::size_t i : {4u, 7u}) {
        if (i < segments.size() &&
            ("-" + segments[i] + "-").find("-" + component + "-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& shipped_ids() {
    // Filled on the first call and kept until the program ends, so the enumeration runs once and
    // the returned reference stays valid. No voice settings are passed here, which matters
    // wherever another list is compared with this one.
    static const std::vector<std::string> ids =
        reachable_prompt_ids(RulesTable::from_json(testing::shipped_rules_json()));
    return ids;
}

// Timings mean something only in an optimised build without sanitizers.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool kOptimisedBuild = true;
#else
// In such a build the time limit is not checked and the comparison with the full grid is skipped.
constexpr bool kOptimisedBuild = false;
#endif

TEST(Reachable, ShippedRulesQuicklySorted) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    const auto start = std::chrono::steady_clock::now();
    const auto ids = reachable_prompt_ids(rules);
    // A duration<double> counts seconds, so the limit of 3.0 means three seconds. The table is
    // parsed before the clock starts and is not part of the time.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (kOptimisedBuild) {
        EXPECT_LT(took.count(), 3.0);
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // adjacent_find sees only equal neighbours, so this rules out duplicates only together with
    // the sort check before it.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    for (const char* id :
         {"nav.-.enterroundabout.-.-.-.-.-", "nav.-.exitroundabout.-.-.arrive.-.goal",
          "nav.-.exitroundabout.-.-.turnkeep.-.direction",
          "nav.-.exitroundabout.-.-.takeferry.-.direction-landmark",
          "nav.afterdistance.turnkeep.tocontinue-toexit.direction-exit.-.-.-",
          "nav.-.follow.-.distance-road.-.-.-", "nav.-.follow.-.highway.-.-.-",
          "nav.now.turnkeep.-.direction-landmark.turnkeep.toexit.-", "nav.gpslost",
          "nav.speedcameraspeeding", "nav.speedsignal"}) {
        EXPECT_TRUE(holds(ids, id)) << id;
    }
    // A follow form speaks no second maneuver; an entered roundabout has no
    // names; the follow form, a roundabout and an arrival at the maneuver have
    // no time of their own.
    EXPECT_FALSE(holds(ids, "nav.-.follow.-.road.turnkeep.-.-"));
    EXPECT_FALSE(holds(ids, "nav.-.enterroundabout.-.direction.-.-.-"));
    // Searching for a part of the id covers all its longer forms, where holds can rule out just
    // one exact id.
    for (const auto& id : ids) {
        EXPECT_EQ(id.find("afterdistance.follow"), std::string::npos) << id;
        EXPECT_EQ(id.find("nav.now.enterroundabout"), std::string::npos) << id;
        EXPECT_EQ(id.find("nav.now.arrive"), std::string::npos) << id;
    }
}

// The roundabout rows that language packages hold: a roundabout as it comes,
// alone or with each kind of second maneuver, a highway turn that stays on
// its road among them.
TEST(Reachable, EveryRoundaboutRowIsComposed) {
    for (const char* id : {
             "nav.-.enterroundabout.-.-.-.-.-",
             "nav.-.enterroundabout.-.-.arrive.-.goal",
             "nav.-.exitroundabout.-.-.-.-.-",
             "nav.-.exitroundabout.-.-.arrive.-.goal",
             "nav.-.exitroundabout.-.-.join.-.highway",
             "nav.-.exitroundabout.-.-.makeuturn.-.-",
             "nav.-.exitroundabout.-.-.makeuturn.-.landmark",
             "nav.-.exitroundabout.-.-.takeferry.-.-",
             "nav.-.exitroundabout.-.-.takeferry.-.direction",
             "nav.-.exitroundabout.-.-.takeferry.-.direction-landmark",
             "nav.-.exitroundabout.-.-.takeferry.-.landmark",
             "nav.-.exitroundabout.-.-.turnkeep.-.-",
             "nav.-.exitroundabout.-.-.turnkeep.-.direction",
             "nav.-.exitroundabout.-.-.turnkeep.-.direction-landmark",
             "nav.-.exitroundabout.-.-.turnkeep.-.landmark",
             "nav.-.exitroundabout.-.-.turnkeep.tocontinue.direction",
         }) {
        // EXPECT lets the loop go on after a failure, so one run names all the missing rows.
        EXPECT_TRUE(holds(shipped_ids(), id)) << id;
    }
    // A far announcement keeps its second maneuver to the move.
    for (const auto& id : shipped_ids()) {
        // With this ending, nav.-.exitroundabout.-.-.turnkeep.tocontinue.direction passes, while
        // an id that starts with nav.afterdistance. would fail.
        if (id.ends_with(".turnkeep.tocontinue.direction")) {
            EXPECT_TRUE(id.starts_with("nav.-.") || id.starts_with("nav.now.")) << id;
        }
    }
}

TEST(Reachable, FollowsTheRulesTable) {
    // The test edits its own JSON value, so the list in shipped_ids() is not affected by the keys
    // erased here.
    auto table = testing::shipped_rules_json();
    // No follow form, no exit names, no landmarks.
    table.erase("suppressing_threshold");
    table.erase("filter_highway_exit_information");
    table["use_natural_guidance"] = {{"Setting", false}};
    const auto ids = reachable_prompt_ids(RulesTable::from_json(table), {});
    for (const auto& id : ids) {
        EXPECT_EQ(id.find("follow"), std::string::npos) << id;
        EXPECT_FALSE(summarises(id, "exit")) << id;
        EXPECT_FALSE(summarises(id, "landmark")) << id;
    }
    // The purpose toexit stands in piece 3, which summarises does not read, so it may stay
    // although no piece of additional information names an exit.
    EXPECT_TRUE(holds(ids, "nav.afterdistance.turnkeep.toexit.direction.-.-.-"));
}

TEST(Reachable, VoiceSettingsOnlyTakeIdsAway) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    const auto off = reachable_prompt_ids(rules, {{"nguidance", "false"}});
    const auto no_lights =
        reachable_prompt_ids(rules, {{"nguidance", "true"}, {"nguidance_trafficlights", "false"}});
    // std::includes needs both ranges sorted. It proves that the settings add no id, but it would
    // also accept two equal lists.
    EXPECT_TRUE(std::includes(shipped_ids().begin(), shipped_ids().end(), off.begin(), off.end()));
    EXPECT_TRUE(std::includes(shipped_ids().begin(), shipped_ids().end(), no_lights.begin(),
                              no_lights.end()));
    // Together with the subset check, a smaller size proves that switching the guidance off really
    // removes ids.
    EXPECT_LT(off.size(), shipped_ids().size());
    for (const auto& id : off) {
        EXPECT_FALSE(summarises(id, "landmark")) << id;
    }
}

TEST(Reachable, SamplingByClassFindsWhatTheFullGridFinds) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "the full grid takes minutes without optimisation";
    }
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    // The vectors must agree in content and order. As shipped_ids() passes no voice settings, this
    // also requires that leaving them out gives the same ids as nguidance set to true.
    EXPECT_EQ(_reachable_prompt_ids_unpruned(rules, {{"nguidance", "true"}}), shipped_ids());
}

// ---------------------------------------------------------------- command line

// Runs the command-line host with `args`, its standard input from `input`.
std::string run(const std::string& args, const std::string& input = "") {
    // The random number in the file name keeps test processes that run side by side from writing
    // to the same input file.
    std::random_device rd;
    const auto in_file =
        std::filesystem::temp_directory_path() / ("routespeak-prompts-" + std::to_string(rd()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it. Binary mode keeps the line ends as given.
    std::ofstream(in_file, std::ios::binary) << input;
    // The shell parses args as it stands, so a caller must quote a path itself. Error output is
    // dropped and does not mix with the lines under test.
    const std::string command =
        std::string(ROUTESPEAK_CLI) + " " + args + " < '" + in_file.string() + "' 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        std::filesystem::remove(in_file);
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    // fread returns 0 at the end of the output. Appending by length keeps a last, partly filled
    // buffer right and does not need a terminating zero.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), n);
    }
    // pclose waits for the command to end, so the input file is removed only when nobody reads it
    // any more.
    const int status = pclose(pipe);
    std::filesystem::remove(in_file);
    // A signal or a nonzero exit code fails the test, but the output read so far is still returned
    // to the caller.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

// Only text closed by a line break counts as a line: "a\nb\n" gives a and b, "a\nb" gives just a,
// and empty text gives an empty list.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        out.push_back(text.substr(start, end - start));
    }
    return out;
}

TEST(PromptsCommand, ListsTheIdsAndTheMissingOnes) {
    testing::FixturePackage package("en-GB");
    package.write("translations/en-GB/templates.json",
                  R"({"nav.gpslost": "GPS signal lost.",
                      "nav.-.enterroundabout.-.-.-.-.-": "Enter the roundabout."})");
    // Single quotes keep a folder with blanks together as one argument in the shell.
    const std::string folder = "'" + package.folder().string() + "'";
    const auto all = lines(run("prompts --package " + folder));
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_TRUE(std::binary_search(all.begin(), all.end(), "nav.gpslost"));
    std::vector<std::string> expected;
    // Copying without the two translated ids keeps the order, so the result can be compared
    // directly with the output of --missing.
    std::remove_copy_if(all.begin(), all.end(), std::back_inserter(expected),
                        [](const std::string& id) {
                            return id == "nav.gpslost" || id == "nav.-.enterroundabout.-.-.-.-.-";
                        });
    // A difference of exactly two shows that both translated ids were in the full list, once each.
    EXPECT_EQ(expected.size(), all.size() - 2);
    EXPECT_EQ(lines(run("prompts --missing --package " + folder)), expected);
}

// The examples of a package, fed to the speak command one after the other,
// give their ids and sentences again: each event sets all that its trigger
// reads, whatever came before it.
TEST(PromptsCommand, ExamplesSpeakAsTheyAreShown) {
    const auto ids = lines(run("prompts --package en-GB"));
    for (const char* format : {"", " --format tts01"}) {
        const auto examples = lines(run(std::string("prompts --package en-GB --examples") + format));
        // The loop below indexes ids by the position of the example, so a different size has to
        // stop the test here.
        ASSERT_EQ(examples.size(), ids.size()) << format;
        std::string events;
        std::vector<nlohmann::json> shown;
        for (std::size_t i = 0; i < examples.size(); ++i) {
            shown.push_back(nlohmann::json::parse(examples[i]));
            EXPECT_EQ(shown.back().at("prompt_id"), ids[i]);
            // dump() without an indent writes the event on a single line, which gives the speak
            // command one event per line.
            events += shown.back().at("event").dump() + "\n";
        }
        // Both rounds call speak with the same arguments and without a format, so the events alone
        // must lead to the results shown.
        const auto spoken = lines(run("speak --package en-GB --json", events));
        ASSERT_EQ(spoken.size(), shown.size()) << format;
        for (std::size_t i = 0; i < spoken.size(); ++i) {
            const auto out = nlohmann::json::parse(spoken[i]);
            EXPECT_EQ(out.at("prompt_id"), shown[i].at("prompt_id")) << shown[i].dump();
            EXPECT_EQ(out.at("result"), shown[i].at("result")) << shown[i].dump();
        }
    }
}

TEST(PromptsCommand, ExamplesLookLikeAHostsEvents) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    const auto examples = prompt_examples(rules);
    ASSERT_EQ(examples.size(), shipped_ids().size());
    std::size_t phonetic_streets = 0;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const auto& event = examples[i].event;
        EXPECT_EQ(examples[i].prompt_id, shipped_ids()[i]);
        for (const char* slot : {"maneuver_1", "maneuver_2"}) {
            // The event is const, and operator[] on a const JSON object must not be used with a
            // missing key, so contains has to be asked first.
            if (!event.contains(slot) || event[slot].is_null()) {
                continue;
            }
            const auto& m = event[slot];
            const std::string where = examples[i].prompt_id + " " + slot;
            // The road after the maneuver has its class, as the road before.
            EXPECT_TRUE(!m.contains("street_road_class") || m.contains("next_street_road_class"))
                << where;
            // A round distance, with its unit and text.
            ASSERT_TRUE(m.contains("dist_to")) << where;
            EXPECT_TRUE(m.at("dist_to").is_number_integer()) << where;
            // The unit changes at 1000: a dist_to of 999 goes with METERS and one of 1000 with
            // KILOMETERS.
            EXPECT_EQ(m.at("dist_unit"), m.at("dist_to").get<int>() >= 1000 ? "KILOMETERS" : "METERS")
                << where;
            if (m.contains("natural_guidance")) {
                for (const auto& [kind, landmark] : m["natural_guidance"].items()) {
                    // The order of the conditions counts: the key must exist before it is read,
                    // and be an integer before it is compared.
                    EXPECT_TRUE(landmark.contains("count") && landmark["count"].is_number_integer() &&
                                landmark["count"].get<int>() > 0)
                        << where;
                }
            }
            if (m.contains("extra_integer")) {
                EXPECT_GT(m["extra_integer"].get<double>(), 0) << where;
            }
            phonetic_streets += m.contains("next_street_phoneme_nt_sampa") ? 1 : 0;
        }
        // contains is false for a null value, so an event whose maneuver_2 is null is left out
        // here without a check of its own.
        if (event.contains("maneuver_2") && event["maneuver_2"].contains("next_street") &&
            event["maneuver_1"].contains("next_street")) {
            EXPECT_NE(event["maneuver_1"]["next_street"], event["maneuver_2"]["next_street"]);
        }
    }
    // Without this count the test would also pass if no example had a street with a phonetic form.
    EXPECT_GT(phonetic_streets, 0u);
}

TEST(SpeakCommand, JsonGivesThePromptIdOfAnInstruction) {
    // The line breaks stand in ordinary literals because a raw string would keep \n as two
    // characters, and the two events would then share one line.
    const auto out =
        lines(run("speak --package en-GB --json",
                  R"({"trigger": "ACTION", "maneuver_count": 1,)"
                  R"( "maneuver_1": {"id": "ENTER_ROUNDABOUT", "dist_to": 20}})"
                  "\n"
                  R"({"trigger": "RANGE", "maneuver_count": 1, "maneuver_1": {"id": "UTURN"}})"
                  "\n"));
    ASSERT_EQ(out.size(), 2u);
    const auto roundabout = nlohmann::json::parse(out[0]);
    EXPECT_EQ(roundabout.at("prompt_id"), "nav.-.enterroundabout.-.-.-.-.-");
    EXPECT_EQ(roundabout.at("result"), "Enter the roundabout.");
    // No distance to speak and no name: the U-turn as it comes.
    EXPECT_EQ(nlohmann::json::parse(out[1]).at("prompt_id"), "nav.-.makeuturn.-.-.-.-.-");
}

}  // namespace
}  // namespace routespeak
