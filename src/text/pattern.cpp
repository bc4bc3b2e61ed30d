#include "text/pattern.hpp"

#include <array>
#include <cstring>
#include <string>

namespace routespeak::text {

namespace {

using Byte = unsigned char;

constexpr Byte kEsc = '%';
constexpr int kMaxMatchDepth = 200;
constexpr std::string_view kSpecials("^$*+?.([%-", 10);

// ASCII character classes; bytes >= 0x80 belong to none of them.
enum ClassBit : unsigned {
    kAlpha = 1U << 0,
    kDigit = 1U << 1,
    kLower = 1U << 2,
    kUpper = 1U << 3,
    kPunct = 1U << 4,
    kSpace = 1U << 5,
    kCntrl = 1U << 6,
    kXdigit = 1U << 7,
    kGraph = 1U << 8,
};

constexpr std::array<unsigned, 256> make_class_table() {
    std::array<unsigned, 256> t{};
    for (unsigned c = 0; c < 128; ++c) {
        unsigned bits = 0;
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        if (upper) bits |= kUpper | kAlpha;
        if (lower) bits |= kLower | kAlpha;
        if (digit) bits |= kDigit;
        if (digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) bits |= kXdigit;
        if (c == ' ' || (c >= '\t' && c <= '\r')) bits |= kSpace;
        if (c < 0x20 || c == 0x7F) bits |= kCntrl;
        if (c > 0x20 && c < 0x7F) {
            bits |= kGraph;
            if (!upper && !lower && !digit) bits |= kPunct;
        }
        t[c] = bits;
    }
    return t;
}

constexpr std::array<unsigned, 256> kClassTable = make_class_table();

constexpr bool is_upper(Byte c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(Byte c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_digit(Byte c) { return c >= '0' && c <= '9'; }
constexpr bool is_alnum(Byte c) { return (kClassTable[c] & (kAlpha | kDigit)) != 0; }
constexpr Byte lower_of(Byte c) { return is_upper(c) ? static_cast<Byte>(c + ('a' - 'A')) : c; }
constexpr Byte upper_of(Byte c) { return is_lower(c) ? static_cast<Byte>(c - ('a' - 'A')) : c; }

// Does byte c belong to the class written "%cl"? A non-class letter stands
// for itself.
inline bool match_class(Byte c, Byte cl) {
    unsigned bits = 0;
    switch (lower_of(cl)) {
        case 'a': bits = kAlpha; break;
        case 'c': bits = kCntrl; break;
        case 'd': bits = kDigit; break;
        case 'g': bits = kGraph; break;
        case 'l': bits = kLower; break;
        case 'p': bits = kPunct; break;
        case 's': bits = kSpace; break;
        case 'u': bits = kUpper; break;
        case 'w': bits = kAlpha | kDigit; break;
        case 'x': bits = kXdigit; break;
        default: return cl == c;
    }
    const bool res = (kClassTable[c] & bits) != 0;
    return is_upper(cl) ? !res : res;
}

// A set "[...]": p at the '[', ec at the closing ']'.
inline bool match_bracket_class(Byte c, const Byte* p, const Byte* ec) {
    bool sig = true;
    if (p[1] == '^') {
        sig = false;
        ++p;
    }
    while (++p < ec) {
        if (*p == kEsc) {
            ++p;
            if (match_class(c, *p)) return sig;
        } else if (p[1] == '-' && p + 2 < ec) {
            p += 2;
            if (p[-2] <= c && c <= *p) return sig;
        } else if (*p == c) {
            return sig;
        }
    }
    return !sig;
}

// End of the single item starting at p (the pattern is known to be valid).
inline const Byte* class_end(const Byte* p) {
    const Byte c = *p++;
    if (c == kEsc) return p + 1;
    if (c == '[') {
        if (*p == '^') ++p;
        do {
            if (*p++ == kEsc) ++p;  // "%]" does not close the set
        } while (*p != ']');
        return p + 1;
    }
    return p;
}

[[noreturn]] void fail(const std::string& what, const std::string& pattern) {
    throw PatternError(what + " in pattern \"" + pattern + "\"");
}

// Checked variant of class_end, used while validating. Returns the offset one
// past the item.
std::size_t checked_class_end(const std::string& pat, std::size_t p) {
    const std::size_t end = pat.size();
    const char c = pat[p++];
    if (c == '%') {
        if (p == end) fail("malformed pattern (ends with '%')", pat);
        return p + 1;
    }
    if (c == '[') {
        if (p < end && pat[p] == '^') ++p;
        do {
            if (p == end) fail("malformed pattern (missing ']')", pat);
            if (pat[p++] == '%') {
                if (p == end) fail("malformed pattern (missing ']')", pat);
                ++p;
            }
            if (p == end) fail("malformed pattern (missing ']')", pat);
        } while (pat[p] != ']');
        return p + 1;
    }
    return p;
}

constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;

}  // namespace

// The backtracking matcher. All state lives in this object, on the caller's
// stack; the recursion depth is bounded by kMaxMatchDepth.
class PatternMatcher {
public:
    PatternMatcher(std::string_view subject, const Pattern& pattern)
        : pattern_(pattern),
          src_init_(reinterpret_cast<const Byte*>(subject.data() != nullptr ? subject.data() : "")),
          src_end_(src_init_ + subject.size()),
          p_body_(reinterpret_cast<const Byte*>(pattern.source_.data()) + pattern.body_),
          p_end_(reinterpret_cast<const Byte*>(pattern.source_.data()) + pattern.source_.size()) {}

    const Byte* begin() const { return src_init_; }
    const Byte* end() const { return src_end_; }
    bool anchored() const { return pattern_.anchored_; }

    // First match starting at or after `from`. On success the captures of
    // the match are in this object.
    bool search(const Byte* from, const Byte*& start, const Byte*& stop) {
        level_ = 0;
        if (pattern_.plain_) {
            const std::size_t n = static_cast<std::size_t>(p_end_ - p_body_);
            const std::size_t left = static_cast<std::size_t>(src_end_ - from);
            if (pattern_.anchored_) {
                if (n > left || (n != 0 && std::memcmp(from, p_body_, n) != 0)) return false;
                start = from;
                stop = from + n;
                return true;
            }
            const std::string_view hay(reinterpret_cast<const char*>(from), left);
            const std::size_t pos =
                hay.find(std::string_view(reinterpret_cast<const char*>(p_body_), n));
            if (pos == std::string_view::npos) return false;
            start = from + pos;
            stop = start + n;
            return true;
        }
        if (pattern_.anchored_) return try_at(from, start, stop);
        for (const Byte* s = from;; ++s) {
            if (pattern_.first_byte_ >= 0) {
                if (s >= src_end_) return false;
                s = static_cast<const Byte*>(
                    std::memchr(s, pattern_.first_byte_, static_cast<std::size_t>(src_end_ - s)));
                if (s == nullptr) return false;
            }
            if (try_at(s, start, stop)) return true;
            if (s >= src_end_) return false;
        }
    }

    // Next match of a left-to-right scan from `from`, skipping an empty match
    // at `last` (the end of the previous match, if any).
    bool search_next(const Byte* from, const Byte* last, bool have_last, const Byte*& start,
                     const Byte*& stop) {
        if (!search(from, start, stop)) return false;
        if (!have_last || stop != last) return true;
        // The only way to end at `last` from `from` >= `last` is an empty
        // match there: move on one byte.
        if (pattern_.anchored_ || start >= src_end_) return false;
        return search(start + 1, start, stop);
    }

    std::size_t level() const { return static_cast<std::size_t>(level_); }
    bool is_position(std::size_t i) const { return captures_[i].len == kCapPosition; }
    std::size_t cap_offset(std::size_t i) const {
        return static_cast<std::size_t>(captures_[i].init - src_init_);
    }
    std::size_t cap_length(std::size_t i) const {
        return captures_[i].len < 0 ? 0 : static_cast<std::size_t>(captures_[i].len);
    }

    // Appends capture `i` (0-based) of the current match; with no captures,
    // capture 0 is the whole match.
    void append_capture(std::string& out, std::size_t i, const Byte* start,
                        const Byte* stop) const {
        if (i >= level()) {
            out.append(reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start));
        } else if (is_position(i)) {
            out += std::to_string(cap_offset(i) + 1);
        } else {
            out.append(reinterpret_cast<const char*>(captures_[i].init), cap_length(i));
        }
    }

    void fill(Match& m, const Byte* start, const Byte* stop) const {
        m.start = static_cast<std::size_t>(start - src_init_);
        m.end = static_cast<std::size_t>(stop - src_init_);
        m.captures.clear();
        for (std::size_t i = 0; i < level(); ++i) {
            m.captures.push_back(Capture{cap_offset(i), cap_length(i), is_position(i)});
        }
    }

private:
    struct CaptureState {
        const Byte* init;
        std::ptrdiff_t len;
    };

    bool try_at(const Byte* s, const Byte*& start, const Byte*& stop) {
        level_ = 0;
        depth_ = kMaxMatchDepth;
        const Byte* e = match(s, p_body_);
        if (e == nullptr) return false;
        start = s;
        stop = e;
        return true;
    }

    bool single_match(const Byte* s, const Byte* p, const Byte* ep) const {
        if (s >= src_end_) return false;
        const Byte c = *s;
        switch (*p) {
            case '.': return true;
            case kEsc: return match_class(c, p[1]);
            case '[': return match_bracket_class(c, p, ep - 1);
            default: return *p == c;
        }
    }

    const Byte* match(const Byte* s, const Byte* p) {
        if (depth_ == 0) {
            throw PatternError("pattern too complex: \"" + pattern_.source_ + "\"");
        }
        --depth_;
        const Byte* r = match_body(s, p);
        ++depth_;
        return r;
    }

    const Byte* match_body(const Byte* s, const Byte* p) {
        for (;;) {
            if (p == p_end_) return s;
            switch (*p) {
                case '(':
                    if (p + 1 < p_end_ && p[1] == ')') return start_capture(s, p + 2, kCapPosition);
                    return start_capture(s, p + 1, kCapUnfinished);
                case ')':
                    return end_capture(s, p + 1);
                case '$':
                    if (p + 1 == p_end_) return s == src_end_ ? s : nullptr;
                    break;
                case kEsc:
                    switch (p[1]) {
                        case 'b':
                            s = match_balance(s, p + 2);
                            if (s == nullptr) return nullptr;
                            p += 4;
                            continue;
                        case 'f': {
                            p += 2;
                            const Byte* ep = class_end(p);
                            const Byte prev = s == src_init_ ? 0 : s[-1];
                            const Byte cur = s < src_end_ ? *s : 0;
                            if (match_bracket_class(prev, p, ep - 1) ||
                                !match_bracket_class(cur, p, ep - 1)) {
                                return nullptr;
                            }
                            p = ep;
                            continue;
                        }
                        case '0': case '1': case '2': case '3': case '4':
                        case '5': case '6': case '7': case '8': case '9':
                            s = match_capture(s, p[1]);
                            if (s == nullptr) return nullptr;
                            p += 2;
                            continue;
                        default:
                            break;
                    }
                    break;
                default:
                    break;
            }
            // A single item, possibly followed by a quantifier.
            const Byte* ep = class_end(p);
            const Byte q = ep < p_end_ ? *ep : 0;
            if (!single_match(s, p, ep)) {
                if (q == '*' || q == '?' || q == '-') {
                    p = ep + 1;
                    continue;
                }
                return nullptr;
            }
            switch (q) {
                case '?': {
                    const Byte* r = match(s + 1, ep + 1);
                    if (r != nullptr) return r;
                    p = ep + 1;
                    continue;
                }
                case '+': return max_expand(s + 1, p, ep);
                case '*': return max_expand(s, p, ep);
                case '-': return min_expand(s, p, ep);
                default:
                    ++s;
                    p = ep;
                    continue;
            }
        }
    }

    const Byte* max_expand(const Byte* s, const Byte* p, const Byte* ep) {
        std::ptrdiff_t i = 0;
        while (single_match(s + i, p, ep)) ++i;
        for (; i >= 0; --i) {
            const Byte* r = match(s + i, ep + 1);
            if (r != nullptr) return r;
        }
        return nullptr;
    }

    const Byte* min_expand(const Byte* s, const Byte* p, const Byte* ep) {
        for (;;) {
            const Byte* r = match(s, ep + 1);
            if (r != nullptr) return r;
            if (!single_match(s, p, ep)) return nullptr;
            ++s;
        }
    }

    const Byte* start_capture(const Byte* s, const Byte* p, std::ptrdiff_t what) {
        captures_[level_] = CaptureState{s, what};  // the count is checked when built
        ++level_;
        const Byte* r = match(s, p);
        if (r == nullptr) --level_;
        return r;
    }

    const Byte* end_capture(const Byte* s, const Byte* p) {
        int l = level_ - 1;
        while (captures_[l].len != kCapUnfinished) --l;  // balanced when built
        captures_[l].len = s - captures_[l].init;
        const Byte* r = match(s, p);
        if (r == nullptr) captures_[l].len = kCapUnfinished;
        return r;
    }

    const Byte* match_balance(const Byte* s, const Byte* p) const {
        if (s >= src_end_ || *s != p[0]) return nullptr;
        const Byte open = p[0];
        const Byte close = p[1];
        int depth = 1;
        while (++s < src_end_) {
            if (*s == close) {
                if (--depth == 0) return s + 1;
            } else if (*s == open) {
                ++depth;
            }
        }
        return nullptr;
    }

    const Byte* match_capture(const Byte* s, Byte digit) const {
        const CaptureState& c = captures_[digit - '1'];  // a closed capture
        if (c.len < 0) return nullptr;  // a position never matches text
        const auto len = static_cast<std::size_t>(c.len);
        if (static_cast<std::size_t>(src_end_ - s) >= len && std::memcmp(c.init, s, len) == 0) {
            return s + len;
        }
        return nullptr;
    }

    const Pattern& pattern_;
    const Byte* src_init_;
    const Byte* src_end_;
    const Byte* p_body_;
    const Byte* p_end_;
    int level_ = 0;
    int depth_ = kMaxMatchDepth;
    std::array<CaptureState, kMaxCaptures> captures_{};
};

Pattern::Pattern(std::string pattern) : source_(std::move(pattern)) {
    const std::string& pat = source_;
    const std::size_t end = pat.size();
    std::size_t p = 0;
    if (p < end && pat[p] == '^') {
        anchored_ = true;
        ++p;
    }
    body_ = p;

    std::array<bool, kMaxCaptures> closed{};
    std::array<std::size_t, kMaxCaptures> open{};
    std::size_t open_count = 0;
    std::size_t level = 0;
    while (p < end) {
        const char c = pat[p];
        if (c == '(') {
            if (level >= kMaxCaptures) fail("too many captures", pat);
            if (p + 1 < end && pat[p + 1] == ')') {
                closed[level++] = true;
                p += 2;
            } else {
                closed[level] = false;
                open[open_count++] = level++;
                ++p;
            }
            continue;
        }
        if (c == ')') {
            if (open_count == 0) fail("invalid pattern capture (unmatched ')')", pat);
            closed[open[--open_count]] = true;
            ++p;
            continue;
        }
        if (c == '%' && p + 1 < end) {
            const auto d = static_cast<Byte>(pat[p + 1]);
            if (d == 'b') {
                if (p + 3 >= end) fail("malformed pattern (missing arguments to '%b')", pat);
                p += 4;
                continue;
            }
            if (d == 'f') {
                p += 2;
                if (p >= end || pat[p] != '[') fail("missing '[' after '%f'", pat);
                p = checked_class_end(pat, p);
                continue;
            }
            if (is_digit(d)) {
                const int l = d - '1';
                if (l < 0 || static_cast<std::size_t>(l) >= level ||
                    !closed[static_cast<std::size_t>(l)]) {
                    fail(std::string("invalid capture index %") + static_cast<char>(d), pat);
                }
                p += 2;
                continue;
            }
        }
        p = checked_class_end(pat, p);
        if (p < end && (pat[p] == '*' || pat[p] == '+' || pat[p] == '-' || pat[p] == '?')) ++p;
    }
    if (open_count != 0) fail("unfinished capture", pat);
    capture_count_ = level;

    const std::string_view body = std::string_view(pat).substr(body_);
    plain_ = body.find_first_of(kSpecials) == std::string_view::npos;
    if (!plain_ && !body.empty()) {
        // A leading literal byte that must start every match lets the search
        // skip ahead with memchr.
        std::size_t item_end = 1;
        int lead = -1;
        const auto c0 = static_cast<Byte>(body[0]);
        if (c0 == '%') {
            const auto c1 = static_cast<Byte>(body[1]);
            if (!is_alnum(c1)) lead = c1;
            item_end = 2;
        } else if (c0 != '(' && c0 != '[' && c0 != '.' && !(c0 == '$' && body.size() == 1)) {
            lead = c0;
        }
        if (lead >= 0 && item_end < body.size()) {
            const char q = body[item_end];
            if (q == '*' || q == '-' || q == '?') lead = -1;
        }
        first_byte_ = lead;
    }
}

std::string Match::capture_text(std::string_view subject, std::size_t i) const {
    if (captures.empty() && i == 0) return std::string(subject.substr(start, end - start));
    if (i >= captures.size()) {
        throw PatternError("invalid capture index " + std::to_string(i + 1));
    }
    const Capture& c = captures[i];
    if (c.is_position) return std::to_string(c.start + 1);
    return std::string(subject.substr(c.start, c.length));
}

std::optional<Match> find(std::string_view subject, const Pattern& pattern, std::size_t init) {
    if (init > subject.size()) return std::nullopt;
    PatternMatcher m(subject, pattern);
    const Byte* start = nullptr;
    const Byte* stop = nullptr;
    if (!m.search(m.begin() + init, start, stop)) return std::nullopt;
    Match result;
    m.fill(result, start, stop);
    return result;
}

std::vector<Match> find_all(std::string_view subject, const Pattern& pattern) {
    std::vector<Match> result;
    PatternMatcher m(subject, pattern);
    const Byte* src = m.begin();
    const Byte* start = nullptr;
    const Byte* stop = nullptr;
    bool have_last = false;
    while (m.search_next(src, src, have_last, start, stop)) {
        result.emplace_back();
        m.fill(result.back(), start, stop);
        src = stop;
        have_last = true;
        if (m.anchored()) break;
    }
    return result;
}

namespace {

void check_replacement(std::string_view repl, std::size_t capture_count) {
    for (std::size_t i = 0; i < repl.size(); ++i) {
        if (repl[i] != '%') continue;
        if (++i == repl.size()) {
            throw PatternError("invalid use of '%' at the end of replacement \"" +
                               std::string(repl) + "\"");
        }
        const auto c = static_cast<Byte>(repl[i]);
        if (c == '%' || c == '0') continue;
        if (!is_digit(c)) {
            throw PatternError(std::string("invalid use of '%") + static_cast<char>(c) +
                               "' in replacement \"" + std::string(repl) + "\"");
        }
        const auto n = static_cast<std::size_t>(c - '0');
        if (n > capture_count && !(n == 1 && capture_count == 0)) {
            throw PatternError(std::string("invalid capture index %") + static_cast<char>(c) +
                               " in replacement \"" + std::string(repl) + "\"");
        }
    }
}

void append_replacement(std::string& out, std::string_view repl, const PatternMatcher& m,
                        const Byte* start, const Byte* stop) {
    std::size_t i = 0;
    while (i < repl.size()) {
        const std::size_t pct = repl.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(repl.substr(i));
            return;
        }
        out.append(repl.substr(i, pct - i));
        const auto c = static_cast<Byte>(repl[pct + 1]);  // checked beforehand
        if (c == '%') {
            out += '%';
        } else if (c == '0') {
            out.append(reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start));
        } else {
            m.append_capture(out, static_cast<std::size_t>(c - '1'), start, stop);
        }
        i = pct + 2;
    }
}

template <typename AppendFn>
SubstResult substitute_with(std::string_view subject, const Pattern& pattern,
                            long max_replacements, AppendFn&& append) {
    SubstResult result;
    PatternMatcher m(subject, pattern);
    const Byte* src = m.begin();
    const Byte* start = nullptr;
    const Byte* stop = nullptr;
    bool have_last = false;
    while (max_replacements < 0 || result.count < static_cast<std::size_t>(max_replacements)) {
        if (!m.search_next(src, src, have_last, start, stop)) break;
        if (result.text.empty()) result.text.reserve(subject.size());
        result.text.append(reinterpret_cast<const char*>(src), static_cast<std::size_t>(start - src));
        append(result.text, m, start, stop);
        ++result.count;
        src = stop;
        have_last = true;
        if (m.anchored()) break;
    }
    if (result.count == 0) {
        result.text.assign(subject);
        return result;
    }
    result.text.append(reinterpret_cast<const char*>(src), static_cast<std::size_t>(m.end() - src));
    return result;
}

}  // namespace

SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       std::string_view replacement, long max_replacements) {
    check_replacement(replacement, pattern.capture_count());
    return substitute_with(subject, pattern, max_replacements,
                           [replacement](std::string& out, const PatternMatcher& m,
                                         const Byte* start, const Byte* stop) {
                               append_replacement(out, replacement, m, start, stop);
                           });
}

SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       const SubstFunction& replace, long max_replacements) {
    Match match;
    return substitute_with(
        subject, pattern, max_replacements,
        [&](std::string& out, const PatternMatcher& m, const Byte* start, const Byte* stop) {
            m.fill(match, start, stop);
            if (std::optional<std::string> text = replace(subject, match)) {
                out += *text;
            } else {
                out.append(reinterpret_cast<const char*>(start),
                           static_cast<std::size_t>(stop - start));
            }
        });
}

std::optional<std::size_t> find_plain(std::string_view subject, std::string_view needle,
                                      std::size_t init) {
    if (init > subject.size()) return std::nullopt;
    const std::size_t pos = subject.find(needle, init);
    if (pos == std::string_view::npos) return std::nullopt;
    return pos;
}

std::string to_lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(lower_of(static_cast<Byte>(c)));
    return out;
}

std::string to_upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(upper_of(static_cast<Byte>(c)));
    return out;
}

}  // namespace routespeak::text
