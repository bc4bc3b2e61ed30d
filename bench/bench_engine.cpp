// Benchmarks of what the engine promises a host: a sentence per event, the
// cost of loading a package, and the memory a loaded package holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "routespeak/voice_package.hpp"

namespace {

const std::string kPackages = ROUTESPEAK_BUILD_PACKAGES;
const std::string kCorpus = ROUTESPEAK_BENCH_CORPUS;

std::vector<nlohmann::json> corpus() {
    std::vector<nlohmann::json> events;
    std::ifstream in(kCorpus);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            events.push_back(nlohmann::json::parse(line));
        }
    }
    return events;
}

// One loaded package per corpus event, each holding its event's input, so
// that the loop measures get_text_output alone.
std::vector<routespeak::VoicePackage> prepared(const std::string& code, const std::string& format) {
    std::vector<routespeak::VoicePackage> packages;
    routespeak::InputTable input = routespeak::VoicePackage::load(kPackages + "/voice_package_" + code).input();
    for (const auto& event : corpus()) {
        routespeak::apply_event(input, event);
        auto package = routespeak::VoicePackage::load(kPackages + "/voice_package_" + code);
        package.input() = input;
        if (!package.input().voice_settings) package.input().voice_settings.emplace();
        (*package.input().voice_settings)["tts_output_format"] = format;
        package.get_text_output();  // warm: tables loaded
        packages.push_back(std::move(package));
    }
    return packages;
}

// Prepared once per language and format: a benchmark function runs several
// times.
std::vector<routespeak::VoicePackage>& prepared_once(const std::string& code,
                                                     const std::string& format) {
    static std::map<std::string, std::vector<routespeak::VoicePackage>> cache;
    auto [it, fresh] = cache.try_emplace(code + "/" + format);
    if (fresh) it->second = prepared(code, format);
    return it->second;
}

void get_text_output(benchmark::State& state, const std::string& code, const std::string& format) {
    auto& packages = prepared_once(code, format);
    std::size_t i = 0;
    for (auto _ : state) {
        auto& package = packages[i];
        package.get_text_output();
        benchmark::DoNotOptimize(package.result_list());
        if (++i == packages.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The cost of one call for each event of the corpus on its own: every
// event's package is called many times in a row and timed as a block, and the
// median, mean and largest of the per-event figures are reported (in ns per
// call). The time column is that of the whole pass over the corpus.
void per_event(benchmark::State& state, const std::string& code, const std::string& format) {
    constexpr int kCalls = 2000;
    auto& packages = prepared_once(code, format);
    std::vector<double> ns(packages.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < packages.size(); ++i) {
            auto& package = packages[i];
            const auto start = std::chrono::steady_clock::now();
            for (int k = 0; k < kCalls; ++k) {
                package.get_text_output();
                benchmark::DoNotOptimize(package.result_list());
            }
            const std::chrono::duration<double, std::nano> took =
                std::chrono::steady_clock::now() - start;
            ns[i] = took.count() / kCalls;
        }
    }
    std::sort(ns.begin(), ns.end());
    const std::size_t n = ns.size();
    const double median = n % 2 == 1 ? ns[n / 2] : (ns[n / 2 - 1] + ns[n / 2]) / 2;
    double sum = 0;
    for (double value : ns) sum += value;
    state.counters["median_ns"] = median;
    state.counters["mean_ns"] = sum / static_cast<double>(n);
    state.counters["max_ns"] = ns.back();
}

void load_package(benchmark::State& state, const std::string& code) {
    for (auto _ : state) {
        auto package = routespeak::VoicePackage::load(kPackages + "/voice_package_" + code);
        package.input().trigger = "GPS_SIGNAL_LOST";
        package.get_text_output();
        benchmark::DoNotOptimize(package.result_list());
    }
}

void package_memory(benchmark::State& state, const std::string& code) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto packages = prepared(code, "ssml");
        packages.erase(packages.begin() + 1, packages.end());
        const std::size_t after = mallinfo2().uordblks;
        bytes = after - before;
        benchmark::DoNotOptimize(packages);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(get_text_output, en_GB_ssml, "en-GB", "ssml");
BENCHMARK_CAPTURE(get_text_output, en_GB_raw, "en-GB", "raw");
BENCHMARK_CAPTURE(get_text_output, en_GB_tts01, "en-GB", "tts01");
BENCHMARK_CAPTURE(get_text_output, en_US_ssml, "en-US", "ssml");
BENCHMARK_CAPTURE(get_text_output, de_DE_ssml, "de-DE", "ssml");
BENCHMARK_CAPTURE(per_event, en_GB_ssml, "en-GB", "ssml")->Iterations(1);
BENCHMARK_CAPTURE(per_event, en_GB_raw, "en-GB", "raw")->Iterations(1);
BENCHMARK_CAPTURE(per_event, en_GB_tts01, "en-GB", "tts01")->Iterations(1);
BENCHMARK_CAPTURE(per_event, en_US_ssml, "en-US", "ssml")->Iterations(1);
BENCHMARK_CAPTURE(per_event, de_DE_ssml, "de-DE", "ssml")->Iterations(1);
BENCHMARK_CAPTURE(load_package, en_GB, "en-GB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(package_memory, en_GB, "en-GB")->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
