// The prompt ids the engine can give under a rules table.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "content/reachable.hpp"
#include "content/support.hpp"
#include "support/fixture_package.hpp"

namespace routespeak {
namespace {

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::binary_search(ids.begin(), ids.end(), id);
}

// True when an additional-information segment of the id holds the component.
bool summarises(const std::string& id, const std::string& component) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (std::size_t dot; (dot = id.find('.', start)) != std::string::npos; start = dot + 1) {
        segments.push_back(id.substr(start, dot - start));
    }
    segments.push_back(id.substr(start));
    for (std::size_t i : {4u, 7u}) {
        if (i < segments.size() &&
            ("-" + segments[i] + "-").find("-" + component + "-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& shipped_ids() {
    static const std::vector<std::string> ids =
        reachable_prompt_ids(RulesTable::from_json(testing::shipped_rules_json()));
    return ids;
}

TEST(Reachable, QuickAndSorted) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    const auto start = std::chrono::steady_clock::now();
    const auto ids = reachable_prompt_ids(rules);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 3.0);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Reachable, HoldsKnownIds) {
    for (const char* id :
         {"nav.-.enterroundabout.-.-.-.-.-", "nav.-.exitroundabout.-.-.arrive.-.goal",
          "nav.-.exitroundabout.-.-.turnkeep.-.direction",
          "nav.-.exitroundabout.-.-.takeferry.-.direction-landmark",
          "nav.afterdistance.turnkeep.tocontinue-toexit.direction-exit.-.-.-",
          "nav.-.follow.-.distance-road.-.-.-", "nav.-.follow.-.highway.-.-.-",
          "nav.now.turnkeep.-.direction-landmark.turnkeep.toexit.-", "nav.gpslost",
          "nav.speedcameraspeeding", "nav.speedsignal"}) {
        EXPECT_TRUE(holds(shipped_ids(), id)) << id;
    }
}

TEST(Reachable, LeavesOutWhatCannotBeSaid) {
    // A follow form speaks no second maneuver; an entered roundabout has no names.
    EXPECT_FALSE(holds(shipped_ids(), "nav.-.follow.-.road.turnkeep.-.-"));
    EXPECT_FALSE(holds(shipped_ids(), "nav.-.enterroundabout.-.direction.-.-.-"));
    for (const auto& id : shipped_ids()) {
        EXPECT_EQ(id.find("afterdistance.follow"), std::string::npos) << id;
        EXPECT_EQ(id.find("nav.now.enterroundabout"), std::string::npos) << id;
        EXPECT_EQ(id.find("nav.now.arrive"), std::string::npos) << id;
    }
}

TEST(Reachable, FollowsTheRulesTable) {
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
    EXPECT_TRUE(holds(ids, "nav.afterdistance.turnkeep.toexit.direction.-.-.-"));
}

TEST(Reachable, VoiceSettingsOnlyTakeIdsAway) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    const auto off = reachable_prompt_ids(rules, {{"nguidance", "false"}});
    const auto no_lights =
        reachable_prompt_ids(rules, {{"nguidance", "true"}, {"nguidance_trafficlights", "false"}});
    EXPECT_TRUE(std::includes(shipped_ids().begin(), shipped_ids().end(), off.begin(), off.end()));
    EXPECT_TRUE(std::includes(shipped_ids().begin(), shipped_ids().end(), no_lights.begin(),
                              no_lights.end()));
    EXPECT_LT(off.size(), shipped_ids().size());
    for (const auto& id : off) {
        EXPECT_FALSE(summarises(id, "landmark")) << id;
    }
}

TEST(Reachable, SamplingByClassFindsWhatTheFullGridFinds) {
    const RulesTable rules = RulesTable::from_json(testing::shipped_rules_json());
    EXPECT_EQ(_reachable_prompt_ids_unpruned(rules, {{"nguidance", "true"}}), shipped_ids());
}

// ---------------------------------------------------------------- command line

std::string run(const std::string& args) {
    const std::string command = std::string(ROUTESPEAK_CLI) + " " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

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
    package.write(
        "translations/en-GB/templates.json",
        R"({"nav.gpslost": "GPS signal lost.", "nav.-.enterroundabout.-.-.-.-.-": "Enter the roundabout."})");
    const std::string folder = "'" + package.folder().string() + "'";
    EXPECT_EQ(lines(run("prompts --package " + folder)), shipped_ids());
    const auto missing = lines(run("prompts --missing --package " + folder));
    EXPECT_EQ(missing.size(), shipped_ids().size() - 2);
    EXPECT_FALSE(std::binary_search(missing.begin(), missing.end(), "nav.gpslost"));
    EXPECT_TRUE(std::binary_search(missing.begin(), missing.end(), "nav.gpsrestored"));
}

}  // namespace
}  // namespace routespeak
