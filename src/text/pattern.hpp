// Byte-wise text patterns over UTF-8 text.
//
// The syntax is the classic "percent" pattern language:
//   .        any byte
//   %a %d %l %u %p %s %w %x %c %g   ASCII classes (letters, digits, lower,
//            upper, punctuation, white space, alphanumerics, hex digits,
//            controls, printable except space);
//            the upper-case letter (%A ...) is the complement.  Every byte of
//            a multi-byte UTF-8 character (>= 0x80) lies outside every class.
//   %x       (x not alphanumeric) the byte x itself, e.g. "%." "%%" "%-"
//   [set]    a set: bytes, ranges a-z, classes %a; "[^...]" complements
//   * + - ?  greedy 0+, greedy 1+, lazy 0+, optional; apply to one single-byte item
//   ^ $      anchors (only at the start / end of the pattern)
//   ( )      captures; "()" captures the position (as a 1-based offset)
//   %1-%9    back-reference to a closed capture
//   %bxy     balanced run between bytes x and y
//   %f[set]  frontier
// Replacement strings: "%0" the whole match, "%1".."%9" captures, "%%" a percent
// sign; a "%" followed by any other byte is an error.
//
// Malformed patterns (unfinished set, "%" at the end, unbalanced captures,
// invalid capture reference, ...) throw PatternError when the Pattern is built.
//
// Matching backtracks: at each start from the left, repetitions try their
// runs longest first ("*", "+", "?") or shortest first ("-"), and the first
// way that matches is the match. Backtracking alone can take time that grows
// with a power of the subject's length ("(.+)%s(.+)%sx(.+)" tries every pair
// of blanks). So once one call has done a small amount of work, a pattern
// without back-references goes on with its failures recorded: whether the
// items from a given one on can match at a given offset depends on the two
// alone, so a call remembers, in a bit per (item, offset), each such state
// found to fail, and each repetition remembers the starts of a run that
// failed, so that a later start in the same run tries only the ends not
// tried yet; a balanced run ("%b") is looked up in a table of the closing
// bytes, built in one pass. Every state is then tried once: a search, and
// every repeated search of one call (find_all, substitute), takes time
// linear in the subject times a factor of the pattern's size, and never
// gives up. The states are tried in the order backtracking tries them, and
// only states known to fail are skipped, so matches and captures are
// exactly those of backtracking. The bits (items x subject length) are only
// allocated when a call gets that far; a call that would need more than
// 2^28 of them backtracks alone, as does a pattern with back-references
// ("%1".."%9"): such a search gives up with PatternError when it takes too
// long.
// Matching never recurses deeper than a fixed limit (deeper patterns throw
// PatternError while matching).
//
// Repeated matching (find_all, substitute) goes from the left without overlap.
// After an empty match the scan moves on one byte, and an empty match right at
// the end of the previous match is not taken: "%a*" over "ab cd" matches "ab"
// and "cd" only. An anchored pattern ("^...") is tried at the start only.
#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace routespeak::text {

class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxCaptures = 32;

// One capture of a match: a byte range of the subject, or a position capture.
struct Capture {
    std::size_t start = 0;   // byte offset into the subject
    std::size_t length = 0;  // bytes
    bool is_position = false;  // "()" capture: value is start + 1
};

struct Match {
    std::size_t start = 0;  // offset of the first byte of the whole match
    std::size_t end = 0;    // offset one past the last byte
    std::vector<Capture> captures;  // in order of their "(" in the pattern

    // The text of capture i (0-based), or of the whole match when the pattern
    // has no captures and i == 0. Position captures give their decimal value.
    // Any other i throws PatternError.
    std::string capture_text(std::string_view subject, std::size_t i) const;
};

// A checked pattern. Cheap to copy; build once and reuse.
class Pattern {
public:
    explicit Pattern(std::string pattern);  // throws PatternError
    const std::string& source() const noexcept { return source_; }
    std::size_t capture_count() const noexcept { return capture_count_; }

    // False when no match can begin at the start of `subject`, judged by its
    // length (the fewest bytes a match takes, and with "$" at the end the
    // most) and first bytes alone (true promises nothing). Cheaper than a
    // match: callers with many patterns for one text skip those that cannot
    // apply.
    bool may_match_at_start(std::string_view subject) const;

    // The bytes a match at the start of a subject of two bytes or more can
    // have first and second, as flags by byte value (every byte where the
    // pattern does not tell). What `may_match_at_start` reads, for callers
    // that join the openings of many patterns into one quick test.
    struct Opening {
        std::bitset<256> first;
        std::bitset<256> second;
    };
    Opening opening() const;

    // The bytes every match begins with, once the captures that open before
    // them are passed over (two or more), or the empty text where the
    // pattern does not tell. No match begins before their first occurrence.
    std::string_view opening_text() const;

private:
    struct Program;               // the compiled form, shared by copies
    friend class PatternMatcher;  // the matcher in pattern.cpp

    std::string source_;
    std::size_t capture_count_ = 0;
    std::shared_ptr<const Program> program_;
};

// First match at or after byte offset `init` (an anchored pattern only tries `init`).
std::optional<Match> find(std::string_view subject, const Pattern& pattern,
                          std::size_t init = 0);

// All non-overlapping matches from the left (an empty match advances one byte).
std::vector<Match> find_all(std::string_view subject, const Pattern& pattern);

// Global substitution. `max_replacements` < 0 means no limit.
struct SubstResult {
    std::string text;
    std::size_t count = 0;
};

// Replacement text with %0..%9 and %% (throws PatternError on a bad escape or a
// reference to a capture the pattern does not have; checked before any match,
// so also when nothing matches).
SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       std::string_view replacement, long max_replacements = -1);

// The same substitution done on `subject` itself: it is only rewritten when
// something matched, so a text that has no match costs no copy. Gives the
// number of matches.
std::size_t substitute_in_place(std::string& subject, const Pattern& pattern,
                                std::string_view replacement, long max_replacements = -1);

// A replacement text checked and taken apart once, for a substitution made
// many times: the same result as the text itself, without reading it again
// at each call.
class Replacement {
public:
    // Throws PatternError where `substitute` would with `pattern`.
    Replacement(std::string_view text, const Pattern& pattern);
    const std::string& text() const noexcept { return text_; }

private:
    friend std::size_t substitute_in_place(std::string& subject, const Pattern& pattern,
                                           const Replacement& replacement,
                                           long max_replacements, std::size_t from);
    // Bytes [from, from + length) of `literals_`, or the match (capture 0)
    // or capture `capture` (1-based; the whole match where the pattern has
    // none).
    struct Piece {
        std::size_t from = 0;
        std::size_t length = 0;
        int capture = -1;  // -1 for literal bytes
    };
    std::string text_;
    std::string literals_;
    std::vector<Piece> pieces_;
    std::size_t capture_count_ = 0;  // of the pattern it was checked for
};

// With `from`, matches begin at or after that offset (the text before it
// is kept as it is).
std::size_t substitute_in_place(std::string& subject, const Pattern& pattern,
                                const Replacement& replacement, long max_replacements = -1,
                                std::size_t from = 0);

// Callback form: called with the subject and the match; returning std::nullopt
// keeps the matched text unchanged. In both forms `count` is the number of
// matches, kept ones included.
using SubstFunction =
    std::function<std::optional<std::string>(std::string_view subject, const Match& match)>;
SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       const SubstFunction& replace, long max_replacements = -1);

// One match as the callback of `rewrite_in_place` sees it: the matched text
// and the text of each capture, as views into the subject as it was before
// the rewrite (a position capture is the empty view at its position). Valid
// during the call only.
struct MatchView {
    std::string_view text;
    std::span<const std::string_view> captures;  // in order of their "(" in the pattern
};

// The type-erased callback under `rewrite_in_place`.
using AppendMatch = bool (*)(const void* context, std::string& out, const MatchView& match);
std::size_t rewrite_in_place_erased(std::string& subject, const Pattern& pattern,
                                    AppendMatch append, const void* context,
                                    long max_replacements);

// Callback form that writes the replacement itself and costs no allocation
// per match: `append(out, match)` appends the replacement of one match to
// `out` and returns true, or returns false to keep the matched text (what
// it appended then is dropped). One pass over the subject, whatever the
// number of matches; `subject` is only rewritten when something matched.
// Gives the number of matches, kept ones included.
template <typename Append>
std::size_t rewrite_in_place(std::string& subject, const Pattern& pattern, const Append& append,
                             long max_replacements = -1) {
    const AppendMatch call = [](const void* context, std::string& out, const MatchView& match) {
        return static_cast<bool>((*static_cast<const Append*>(context))(out, match));
    };
    return rewrite_in_place_erased(subject, pattern, call, &append, max_replacements);
}

// Convenience: pattern source given as text (checked on each call; prefer a
// prebuilt Pattern on hot paths).
inline std::optional<Match> find(std::string_view subject, std::string_view pattern,
                                 std::size_t init = 0) {
    return find(subject, Pattern(std::string(pattern)), init);
}

namespace detail {

// How a search runs. `kAdaptive` is what the functions above do. The others
// give the same matches and are there to compare the two ways on short
// texts: `kBacktracking` never records failed states (and gives up, as with
// back-references, past the bound), `kMemoised` records them from the first
// step.
enum class Matching { kAdaptive, kBacktracking, kMemoised };

std::optional<Match> find(std::string_view subject, const Pattern& pattern, std::size_t init,
                          Matching matching);
std::vector<Match> find_all(std::string_view subject, const Pattern& pattern, Matching matching);

}  // namespace detail

// Literal (plain) search: offset of the first occurrence at or after `init`.
std::optional<std::size_t> find_plain(std::string_view subject, std::string_view needle,
                                      std::size_t init = 0);

// ASCII-only case mapping; other bytes unchanged.
std::string to_lower_ascii(std::string_view s);
// `out` set to `s` in lower case, in its own storage (`s` must not view `out`).
void assign_lower_ascii(std::string& out, std::string_view s);
std::string to_upper_ascii(std::string_view s);
// True when the texts are equal with ASCII letters folded to one case.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

}  // namespace routespeak::text
