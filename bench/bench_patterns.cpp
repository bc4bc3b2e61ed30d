// Benchmarks of the text-pattern module on long subjects, for patterns that
// backtracking alone takes cubic time for: one `find` per iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "../src/text/pattern.hpp"

namespace {

using routespeak::text::Pattern;

// Words and single blanks, `n` bytes; "Folgen" every 53 bytes.
std::string words(std::size_t n) {
    static constexpr std::string_view kWords = "Folgen Sie der Hauptstrasse in Richtung Berlin Mitte ";
    std::string s;
    while (s.size() < n) s += kWords;
    s.resize(n);
    return s;
}

// " nach" as the last word: every split is tried and fails.
std::string nach_last(std::size_t n) { return words(n - 5) + " nach"; }

// " nach x " in the middle: a match.
std::string nach_in_the_middle(std::size_t n) {
    std::string s = words(n);
    s.replace(n / 2, 8, " nach x ");
    return s;
}

void long_pattern(benchmark::State& state, const char* pattern_text,
                  std::string (*subject_of)(std::size_t)) {
    const Pattern pattern(pattern_text);
    const std::string subject = subject_of(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(routespeak::text::find(subject, pattern));
        } catch (const routespeak::text::PatternError&) {
            state.SkipWithError("PatternError");
            break;
        }
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {193, 800, 2000, 100000}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK_CAPTURE(long_pattern, split_nach_last, "(.+)%s(.+)%snach(.+)", nach_last)->Apply(sizes);
BENCHMARK_CAPTURE(long_pattern, split_nach_in_the_middle, "(.+)%s(.+)%snach(.+)", nach_in_the_middle)
    ->Apply(sizes);
BENCHMARK_CAPTURE(long_pattern, folgen_without_fuer, "Folgen.*für%s+(%d+%.?%d*)%s+(%w+)", words)
    ->Apply(sizes);
