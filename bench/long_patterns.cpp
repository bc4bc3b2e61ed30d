// Times text::find on long subjects for patterns that backtracking alone
// takes cubic time for. Built by hand, against the module's source:
//   g++ -O2 -std=c++20 -Isrc bench/long_patterns.cpp src/text/pattern.cpp -o /tmp/long_patterns
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/pattern.hpp"

namespace {

using routespeak::text::Pattern;
using routespeak::text::PatternError;

// Words and single blanks, `n` bytes; "Folgen" every 53 bytes.
std::string words(std::size_t n) {
    static constexpr std::string_view kWords = "Folgen Sie der Hauptstrasse in Richtung Berlin Mitte ";
    std::string s;
    while (s.size() < n) s += kWords;
    s.resize(n);
    return s;
}

// Microseconds per call (repeated for a fifth of a second at least), and
// what the call gave.
void time_find(const char* pattern_text, const char* what, const std::string& subject) {
    using Clock = std::chrono::steady_clock;
    const Pattern pattern(pattern_text);
    const Clock::time_point start = Clock::now();
    const char* result = "";
    int calls = 0;
    do {
        try {
            result = routespeak::text::find(subject, pattern) ? "match" : "no match";
        } catch (const PatternError&) {
            result = "PatternError";
        }
        ++calls;
    } while (Clock::now() - start < std::chrono::milliseconds(200));
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
    std::printf("%-36s %-44s %12.1f us  %s\n", pattern_text, what, us, result);
}

}  // namespace

int main() {
    for (const std::size_t n : {193, 800, 2000, 100000}) {
        const std::string tail = words(n - 5) + " nach";
        std::string middle = words(n);
        middle.replace(n / 2, 8, " nach x ");
        time_find("(.+)%s(.+)%snach(.+)", (std::to_string(n) + " bytes, \"nach\" last").c_str(), tail);
        time_find("(.+)%s(.+)%snach(.+)", (std::to_string(n) + " bytes, \"nach x\" in the middle").c_str(),
                  middle);
        time_find("Folgen.*für%s+(%d+%.?%d*)%s+(%w+)", (std::to_string(n) + " bytes, no \"für\"").c_str(),
                  words(n));
    }
}
