// Independent packages run side by side on threads: the engine keeps no
// mutable state outside a package.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "support/packages.hpp"

namespace routespeak {
namespace {

// Speaks notices in each language found in the test folder, first one language after another to
// record the expected sentence, then on three threads per language at once. Each thread loads a
// package of its own. The threads share the codes and expected sentences, which they only read,
// and the mismatch counters, where each writes just its own slot, so no lock is needed.
TEST(Threads, PackagesOfDifferentLanguagesRunAtOnce) {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(ROUTESPEAK_TEST_PACKAGES)) {
        // Cuts the folder name's prefix to leave the language code. A name shorter than the prefix
        // would make substr throw.
        codes.push_back(entry.path().filename().string().substr(std::string("voice_package_").size()));
    }
    ASSERT_FALSE(codes.empty());
    // Each language's sentence, spoken alone first.
    std::vector<std::string> expected;
    for (const auto& code : codes) {
        auto package = testing::load_package(code);
        package.input().trigger = "GPS_SIGNAL_LOST";
        package.get_text_output();
        expected.push_back(package.result_list().at(0));
    }
    constexpr int kThreadsPerLanguage = 3;
    constexpr int kCalls = 300;
    std::vector<std::thread> threads;
    std::vector<int> mismatches(codes.size() * kThreadsPerLanguage, 0);
    for (std::size_t i = 0; i < codes.size() * kThreadsPerLanguage; ++i) {
        // The index is copied because the loop changes it while the threads run. With two
        // languages, threads 0, 2 and 4 speak the first and 1, 3 and 5 the second.
        threads.emplace_back([&, i] {
            const std::size_t language = i % codes.size();
            auto package = testing::load_package(codes[language]);
            const char* triggers[] = {"GPS_SIGNAL_LOST", "ROUTE_RECALCULATION", "SPEED_WARNER"};
            for (int call = 0; call < kCalls; ++call) {
                package.input().trigger = triggers[call % 3];
                package.get_text_output();
                // Only the first of the three triggers has a recorded sentence; the other two
                // change what the package did last before it is compared again.
                if (call % 3 == 0 && package.result_list().at(0) != expected[language]) {
                    ++mismatches[i];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < mismatches.size(); ++i) {
        EXPECT_EQ(mismatches[i], 0) << codes[i % codes.size()];
    }
}

}  // namespace
}  // namespace routespeak
