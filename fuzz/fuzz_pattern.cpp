// Fuzzes the text-pattern module: the first line is the pattern, the second
// the replacement, the rest the subject.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/pattern.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\n');
    if (first == std::string_view::npos) {
        return 0;
    }
    const std::size_t second = input.find('\n', first + 1);
    const std::string_view pattern_text = input.substr(0, first);
    const std::string_view replacement =
        second == std::string_view::npos ? std::string_view() : input.substr(first + 1, second - first - 1);
    const std::string_view subject =
        second == std::string_view::npos ? input.substr(first + 1) : input.substr(second + 1);
    try {
        const routespeak::text::Pattern pattern{std::string(pattern_text)};
        if (auto match = routespeak::text::find(subject, pattern)) {
            for (std::size_t i = 0; i < match->captures.size(); ++i) {
                (void)match->capture_text(subject, i);
            }
        }
        (void)routespeak::text::find_all(subject, pattern);
        (void)routespeak::text::substitute(subject, pattern, replacement);
        (void)routespeak::text::substitute(
            subject, pattern,
            [](std::string_view s, const routespeak::text::Match& m) -> std::optional<std::string> {
                return m.captures.empty() ? std::nullopt
                                          : std::optional<std::string>(m.capture_text(s, 0));
            });
    } catch (const routespeak::text::PatternError&) {
    }
    return 0;
}
