// Fuzzes the text-pattern module: the first line is the pattern, the second
// the replacement, the rest the subject. The matches found with failed
// states recorded from the first step must be those of the usual way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "text/pattern.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Input "a+\nb\ncaab" has its newlines at 2 and 4, which gives pattern "a+", replacement "b"
    // and subject "caab". Without a first newline there is no subject, and the input is dropped.
    const std::size_t first = input.find('\n');
    if (first == std::string_view::npos) {
        return 0;
    }
    // With a single newline the replacement is empty and the rest is the subject. A newline as the
    // last byte is fine as well: substr at the very end gives an empty view.
    const std::size_t second = input.find('\n', first + 1);
    const std::string_view pattern_text = input.substr(0, first);
    const std::string_view replacement =
        second == std::string_view::npos ? std::string_view() : input.substr(first + 1, second - first - 1);
    const std::string_view subject =
        second == std::string_view::npos ? input.substr(first + 1) : input.substr(second + 1);
    // Arbitrary bytes are often no valid pattern, so a PatternError is an accepted outcome; it
    // skips the remaining steps for this input.
    try {
        const routespeak::text::Pattern pattern{std::string(pattern_text)};
        if (auto match = routespeak::text::find(subject, pattern)) {
            for (std::size_t i = 0; i < match->captures.size(); ++i) {
                (void)match->capture_text(subject, i);
            }
        }
        const std::vector<routespeak::text::Match> all = routespeak::text::find_all(subject, pattern);
        const std::vector<routespeak::text::Match> memoised = routespeak::text::detail::find_all(
            subject, pattern, routespeak::text::detail::Matching::kMemoised);
        // Compared first, since the loop below indexes both lists by the same i.
        if (all.size() != memoised.size()) std::abort();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].start != memoised[i].start || all[i].end != memoised[i].end) std::abort();
            for (std::size_t c = 0; c < all[i].captures.size(); ++c) {
                const routespeak::text::Capture& a = all[i].captures[c];
                const routespeak::text::Capture& b = memoised[i].captures[c];
                // Compares where a capture lies and not its text, so equal text taken from another
                // place in the subject still counts as a difference.
                if (a.start != b.start || a.length != b.length || a.is_position != b.is_position) {
                    std::abort();
                }
            }
        }
        // Rewriting needs a copy of its own: subject is a view of the fuzzer's read-only data and
        // is used again below.
        std::string rewritten(subject);
        (void)routespeak::text::rewrite_in_place(
            rewritten, pattern, [](std::string& out, const routespeak::text::MatchView& m) {
                // Appends the first capture, or the whole match when the pattern has none. The
                // result follows the match length, so both answers occur: 4 bytes give true, 3
                // give false.
                out.append(m.captures.empty() ? m.text : m.captures[0]);
                return m.text.size() % 2 == 0;
            });
        (void)routespeak::text::substitute(subject, pattern, replacement);
        (void)routespeak::text::substitute(
            subject, pattern,
            [](std::string_view s, const routespeak::text::Match& m) -> std::optional<std::string> {
                // Exercises both kinds of answer, nullopt for a pattern without captures and a
                // text for the others.
                return m.captures.empty() ? std::nullopt
                                          : std::optional<std::string>(m.capture_text(s, 0));
            });
    } catch (const routespeak::text::PatternError&) {
    }
    return 0;
}
