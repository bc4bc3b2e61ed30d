// Benchmarks of what the engine promises a host: a sentence per event, the
// cost of loading a package, and the memory a loaded package holds, for
// every voice package the build assembled (each folder voice_package_<code>
// of the build's packages folder):
//
//   per_event/<code>            SSML, the per-event goal's figure
//   per_event/<code>/raw        the same in the other output formats
//   per_event/<code>/tts01
//   get_text_output/<code>      SSML, the packages of the corpus in turn
//   load_package/<code>
//   package_memory/<code>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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
// event's package is called many times in a row and timed as a block, the
// block is timed kBlocks times and the quickest taken (a block that another
// job of the machine interrupted is slower, never quicker), and the median,
// mean and largest of the per-event figures are reported (in ns per call).
// The time column is that of the whole pass over the corpus.
void per_event(benchmark::State& state, const std::string& code, const std::string& format) {
    constexpr int kCalls = 2000;
    constexpr int kBlocks = 5;
    auto& packages = prepared_once(code, format);
    std::vector<double> ns(packages.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < packages.size(); ++i) {
            auto& package = packages[i];
            double quickest = 0;
            for (int block = 0; block < kBlocks; ++block) {
                const auto start = std::chrono::steady_clock::now();
                for (int k = 0; k < kCalls; ++k) {
                    package.get_text_output();
                    benchmark::DoNotOptimize(package.result_list());
                }
                const std::chrono::duration<double, std::nano> took =
                    std::chrono::steady_clock::now() - start;
                const double per_call = took.count() / kCalls;
                if (block == 0 || per_call < quickest) quickest = per_call;
            }
            ns[i] = quickest;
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

// The language codes of the assembled packages, sorted.
std::vector<std::string> package_codes() {
    static const std::string kPrefix = "voice_package_";
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(kPackages)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.rfind(kPrefix, 0) == 0) {
            codes.push_back(name.substr(kPrefix.size()));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::vector<std::string> codes = package_codes();
    using benchmark::RegisterBenchmark;
    for (const std::string& code : codes) {
        RegisterBenchmark(("per_event/" + code).c_str(), per_event, code, std::string("ssml"))->Iterations(1);
    }
    for (const std::string format : {"raw", "tts01"}) {
        for (const std::string& code : codes) {
            RegisterBenchmark(("per_event/" + code + "/" + format).c_str(), per_event, code, format)
                ->Iterations(1);
        }
    }
    for (const std::string& code : codes) {
        RegisterBenchmark(("get_text_output/" + code).c_str(), get_text_output, code, std::string("ssml"));
    }
    for (const std::string& code : codes) {
        RegisterBenchmark(("load_package/" + code).c_str(), load_package, code)->Unit(benchmark::kMillisecond);
    }
    for (const std::string& code : codes) {
        RegisterBenchmark(("package_memory/" + code).c_str(), package_memory, code)->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
