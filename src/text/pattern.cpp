#include "text/pattern.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/compare.hpp"
#include "text/kept_buffer.hpp"
#include "text/search.hpp"

namespace routespeak::text {

namespace {

using Byte = unsigned char;

constexpr Byte kEsc = '%';
constexpr int kMaxMatchDepth = 200;
// The work (matching steps and bytes scanned) of one call that backtracking
// alone may take; past it a pattern without back-references records the
// states that failed. Real patterns on real sentences need a few hundred.
constexpr long kQuickSteps = 1024;
// The most bits the rows of failed states may take (32 MB): a longer subject
// or a longer pattern is matched by backtracking alone.
constexpr std::size_t kMaxMemoBits = std::size_t{1} << 28U;
// Backtracking with back-references can take exponential time in the length
// of the text; one search gives up after this much work.
constexpr long kMaxMatchSteps = 4'000'000;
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

}  // namespace

// Types of the compiled form (named, as Pattern::Program holds them).
namespace pattern_impl {

// A set of bytes, a flag each: a test for a byte is one load.
struct ByteSet {
    std::array<bool, 256> member{};

    void add(Byte c) { member[c] = true; }
    void add_range(Byte lo, Byte hi) {
        for (unsigned c = lo; c <= hi; ++c) add(static_cast<Byte>(c));
    }
    void invert() {
        for (bool& m : member) m = !m;
    }
    bool has(Byte c) const { return member[c]; }
    void merge(const ByteSet& o) {
        for (std::size_t c = 0; c < member.size(); ++c) member[c] = member[c] || o.member[c];
    }
    void intersect(const ByteSet& o) {
        for (std::size_t c = 0; c < member.size(); ++c) member[c] = member[c] && o.member[c];
    }
    bool disjoint(const ByteSet& o) const {
        for (std::size_t c = 0; c < member.size(); ++c) {
            if (member[c] && o.member[c]) return false;
        }
        return true;
    }
    int count() const {
        int n = 0;
        for (const bool m : member) n += m ? 1 : 0;
        return n;
    }
    // The byte of a set of one byte; -1 for any other set.
    int only_byte() const {
        if (count() != 1) return -1;
        for (unsigned c = 0; c < 256; ++c) {
            if (has(static_cast<Byte>(c))) return static_cast<int>(c);
        }
        return -1;
    }
};

enum class ItemKind : std::uint8_t {
    kSingle,        // one byte of `set`, with an optional quantifier
    kOpen,          // "("
    kOpenPosition,  // "()"
    kClose,         // ")"
    kEndAnchor,     // "$" at the end
    kBalance,       // "%bxy"
    kFrontier,      // "%f[set]"
    kBackRef,       // "%1".."%9"
};

struct Item {
    ByteSet set;
    ItemKind kind = ItemKind::kSingle;
    Byte quant = 0;  // 0, '*', '+', '-' or '?'
    Byte x = 0;      // kBalance: open byte; kBackRef, kOpen, kOpenPosition, kClose: capture index
    Byte y = 0;      // kBalance: close byte
    // A "*", "+" or "?" item whose rest of the pattern cannot begin at a
    // byte of its set (or always matches): the longest run is the only one
    // that can go on, so it is taken without trying the shorter ones.
    bool possessive = false;
    // A plain item (one given byte, exactly once): the number of plain items
    // in a row from this one on, whose bytes stand in the program's
    // `item_bytes` from this item's index; 0 for any other item.
    std::uint16_t run = 0;
    // A single item whose set holds every byte (".").
    bool any_byte = false;
    // The only byte where the rest of the pattern after this item can begin
    // (not at the end); -1 when there are more or it can begin anywhere.
    std::int16_t next_byte = -1;
};

// The rows of recorded failures that belong to an item.
struct MemoRows {
    int state = -1;  // a match called at the item: the items from it on fail
    int loop = -1;   // a repetition: the repetition started here fails
};

// Where the rest of a pattern (the items from some index on) can match: at a
// byte of `bytes`, or at the end of the subject when `at_end`; anywhere when
// `any`. Used to skip attempts that must fail.
struct Lookahead {
    ByteSet bytes;
    bool at_end = false;
    bool any = true;
};

}  // namespace pattern_impl

using pattern_impl::ByteSet;
using pattern_impl::Item;
using pattern_impl::ItemKind;
using pattern_impl::Lookahead;
using pattern_impl::MemoRows;

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& pattern) {
    throw PatternError(what + " in pattern \"" + pattern + "\"");
}

// Offset one past the single item (".", a byte, "%x" or a set) at p.
std::size_t item_end(const std::string& pat, std::size_t p) {
    const std::size_t end = pat.size();
    const char c = pat[p++];
    if (c == '%') {
        if (p == end) fail("malformed pattern (ends with '%')", pat);
        return p + 1;
    }
    if (c == '[') {
        if (p < end && pat[p] == '^') ++p;
        do {  // the first byte is always a member, so "[]]" is a set of ']'
            if (p == end) fail("malformed pattern (missing ']')", pat);
            if (pat[p++] == '%') {
                if (p == end) fail("malformed pattern (missing ']')", pat);
                ++p;  // "%]" does not close the set
            }
            if (p == end) fail("malformed pattern (missing ']')", pat);
        } while (pat[p] != ']');
        return p + 1;
    }
    return p;
}

// The bytes of the class "%cl", for every byte cl.
const std::array<ByteSet, 256>& class_sets() {
    static const std::array<ByteSet, 256> sets = [] {
        std::array<ByteSet, 256> t{};
        for (unsigned cl = 0; cl < 256; ++cl) {
            for (unsigned c = 0; c < 256; ++c) {
                if (match_class(static_cast<Byte>(c), static_cast<Byte>(cl))) {
                    t[cl].add(static_cast<Byte>(c));
                }
            }
        }
        return t;
    }();
    return sets;
}

// The bytes matched by the single item pat[p, ep). In a set, "%x" is a class
// (or the byte x), "a-z" a range when a byte follows the '-' before the ']',
// and any other byte itself.
ByteSet item_set(const std::string& pat, std::size_t p, std::size_t ep) {
    const auto* b = reinterpret_cast<const Byte*>(pat.data());
    ByteSet set;
    switch (b[p]) {
        case '.':
            set.invert();
            return set;
        case kEsc:
            return class_sets()[b[p + 1]];
        case '[':
            break;
        default:
            set.add(b[p]);
            return set;
    }
    const Byte* q = b + p;
    const Byte* ec = b + ep - 1;
    const bool negate = q[1] == '^';
    if (negate) ++q;
    while (++q < ec) {
        if (*q == kEsc) {
            ++q;
            set.merge(class_sets()[*q]);
        } else if (q[1] == '-' && q + 2 < ec) {
            if (q[0] <= q[2]) set.add_range(q[0], q[2]);
            q += 2;
        } else {
            set.add(*q);
        }
    }
    if (negate) set.invert();
    return set;
}

constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;

}  // namespace

struct Pattern::Program {
    std::vector<Item> items;
    bool anchored = false;
    bool plain = false;      // no special byte: `literal` is searched as it is
    std::string literal;
    // The byte of each plain item at its index (0 for other items): a run of
    // plain items is compared at once.
    std::string item_bytes;
    // look[i]: where the items from i on can match; look[0] covers a whole match.
    std::vector<Lookahead> look;
    int first_byte = -1;  // every match starts with this byte (memchr)
    // Every match starts with these bytes (at least two, or none): the scan
    // jumps to their next occurrence.
    std::string prefix;
    // Without a prefix, the bytes every match starts with when the captures
    // that open before them are passed over (at least two, or none): the
    // scan tries only where they stand.
    std::string lead;
    // Runs of bytes that every match holds in this order, one after the
    // other (each run of two or more plain bytes of the pattern; else the
    // longest run of one; or none): the pattern has no alternatives, so a
    // subject without them has no match.
    std::vector<Needle> required;
    // The probe offsets (text/search.hpp) of literal, prefix and lead.
    std::size_t literal_probe = 0;
    std::size_t prefix_probe = 0;
    std::size_t lead_probe = 0;
    std::size_t min_length = 0;  // no match is shorter
    // With "$" at the end no match is longer (the most bytes the items can
    // consume); otherwise the largest size.
    std::size_t max_length = static_cast<std::size_t>(-1);
    // Where the byte after the first byte of a match can be, when the first
    // item that consumes a byte is a single byte that must occur ("x" or
    // "x+"); anywhere otherwise.
    Lookahead second;
    // No back-references: failed states can be recorded.
    bool memoisable = false;
    // Per item (and one past the last), the row of failed states of a match
    // called at it and the row of a repetition; -1 for none.
    std::vector<MemoRows> memo;
    std::size_t memo_rows = 0;
};

// The matcher. It backtracks, and while a search stays short that is all it
// does. Once the work of one call (matching steps and bytes scanned) passes
// kQuickSteps, a pattern without back-references is matched again with
// failures recorded: whether the items from i on can match at subject offset
// p depends on i and p alone (captures are only read by back-references), so
// a state found to fail is never tried twice. A row of bits per state that a
// match can be called for, and a row per repetition, whose bit at p says
// that the repetition started at p fails: a later start in the same run of
// its bytes stops where a start known to fail begins, so every repetition
// scans each byte of a run once. The matches found are the same, as the
// states are tried in the same order; only failures are skipped. All state
// lives in this object, on the caller's stack (the rows on the heap); the
// recursion depth is bounded by kMaxMatchDepth.
class PatternMatcher {
public:
    PatternMatcher(std::string_view subject, const Pattern& pattern,
                   detail::Matching matching = detail::Matching::kAdaptive)
        : pattern_(pattern),
          prog_(*pattern.program_),
          items_(prog_.items.data()),
          n_items_(prog_.items.size()),
          look_(prog_.look.data()),
          lead_frontier_(n_items_ != 0 && items_[0].kind == ItemKind::kFrontier),
          src_init_(reinterpret_cast<const Byte*>(subject.data() != nullptr ? subject.data() : "")),
          src_end_(src_init_ + subject.size()),
          can_record_(matching != detail::Matching::kBacktracking && prog_.memoisable &&
                      prog_.memo_rows * (subject.size() + 1) <= kMaxMemoBits),
          steps_(can_record_ ? kQuickSteps : kMaxMatchSteps) {
        if (can_record_ && matching == detail::Matching::kMemoised) start_recording();
    }

    const Byte* begin() const { return src_init_; }
    const Byte* end() const { return src_end_; }
    bool anchored() const { return prog_.anchored; }

    // First match starting at or after `from`. On success the captures of
    // the match are in this object.
    bool search(const Byte* from, const Byte*& start, const Byte*& stop) {
        level_ = 0;
        if (!can_record_) steps_ = kMaxMatchSteps;  // the bound applies per search
        if (prog_.plain) return search_literal(from, start, stop);
        // The runs that every match holds are looked for once a start has
        // failed: a search that matches at the first start it tries, as most
        // searches of a rule whose text the caller has seen do, needs no
        // look for them. A search that cannot record its failures (a
        // pattern with back-references, or a subject too long for the
        // rows), whose failures can take long, looks for them first.
        bool looked = prog_.required.empty();
        if (!looked && !can_record_) {
            if (!holds_required(from)) return false;
            looked = true;
        }
        // After a failed start at s: whether a later start can match.
        const auto may_match_after = [&](const Byte* s) {
            if (looked) return true;
            looked = true;
            return holds_required(s + 1);
        };
        if (prog_.anchored) {
            return may_continue(from, 0) && second_byte_fits(from) && try_at(from, start, stop);
        }
        // Where a match must start with known bytes, only their
        // occurrences are tried. The items of a prefix are the first items:
        // where it is found, the match goes on after it. A lead follows
        // captures that open first, so the match is tried from its start.
        const bool by_prefix = !prog_.prefix.empty();
        if (by_prefix || !prog_.lead.empty()) {
            const std::string& known = by_prefix ? prog_.prefix : prog_.lead;
            const std::size_t probe = by_prefix ? prog_.prefix_probe : prog_.lead_probe;
            const std::size_t skip = by_prefix ? known.size() : 0;
            for (const Byte* s = from; s < src_end_; ++s) {
                const std::string_view rest(reinterpret_cast<const char*>(s),
                                            static_cast<std::size_t>(src_end_ - s));
                const std::size_t at = find_with_probe(rest, known, probe);
                if (at == std::string_view::npos) return false;
                s += at;
                if (try_at(s, start, stop, skip)) return true;
                if (!may_match_after(s)) return false;
            }
            return false;
        }
        for (const Byte* s = from;; ++s) {
            if (prog_.first_byte >= 0) {
                if (s >= src_end_) return false;
                s = static_cast<const Byte*>(
                    std::memchr(s, prog_.first_byte, static_cast<std::size_t>(src_end_ - s)));
                if (s == nullptr) return false;
            } else if (!look_[0].any) {
                while (s < src_end_ && !look_[0].bytes.has(*s)) ++s;
                if (s == src_end_ && !look_[0].at_end) return false;
            }
            // A leading frontier fails at once when the byte before is in its set.
            const bool blocked = lead_frontier_ && s > src_init_ && items_[0].set.has(s[-1]);
            if (!blocked && second_byte_fits(s) && try_at(s, start, stop)) return true;
            if (s >= src_end_ || !may_match_after(s)) return false;
        }
    }

    // Whether the subject from `from` on holds the runs every match holds.
    bool holds_required(const Byte* from) const {
        if (from > src_end_) return false;
        const std::string_view rest(reinterpret_cast<const char*>(from),
                                    static_cast<std::size_t>(src_end_ - from));
        std::size_t at = 0;
        for (const Needle& run : prog_.required) {
            at = run.find_in(rest, at);
            if (at == std::string_view::npos) return false;
            at += run.size();
        }
        return true;
    }

    // Next match of a left-to-right scan from `from`, skipping an empty match
    // at `last` (the end of the previous match, if any).
    bool search_next(const Byte* from, const Byte* last, bool have_last, const Byte*& start,
                     const Byte*& stop) {
        if (!search(from, start, stop)) return false;
        if (!have_last || stop != last) return true;
        // The only way to end at `last` from `from` >= `last` is an empty
        // match there: move on one byte.
        if (prog_.anchored || start >= src_end_) return false;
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

    // The text of capture `i` (0-based) of the current match; a position
    // capture is the empty text at its position.
    std::string_view capture_view(std::size_t i) const {
        return std::string_view(reinterpret_cast<const char*>(captures_[i].init), cap_length(i));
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

    // Thrown inside a match when its work passes kQuickSteps and failures
    // can be recorded: the attempt starts again, recording.
    struct StartRecording {};

    // A run of a possessive repetition, offsets `from` to `to` (its end)
    // inclusive, whose bits are set when the state it belongs to fails.
    struct PendingRun {
        int row;
        std::size_t from;
        std::size_t to;
    };

    bool search_literal(const Byte* from, const Byte*& start, const Byte*& stop) const {
        const auto* lit = reinterpret_cast<const Byte*>(prog_.literal.data());
        const std::size_t n = prog_.literal.size();
        if (n > static_cast<std::size_t>(src_end_ - from)) return false;
        if (prog_.anchored || n == 0) {
            if (n != 0 && std::memcmp(from, lit, n) != 0) return false;
            start = from;
            stop = from + n;
            return true;
        }
        const std::string_view rest(reinterpret_cast<const char*>(from),
                                    static_cast<std::size_t>(src_end_ - from));
        const std::size_t at = find_with_probe(rest, prog_.literal, prog_.literal_probe);
        if (at == std::string_view::npos) return false;
        start = from + at;
        stop = start + n;
        return true;
    }

    // A match at s whose first `skip` items (plain bytes) are known to match.
    bool try_at(const Byte* s, const Byte*& start, const Byte*& stop, std::size_t skip = 0) {
        const Byte* e = nullptr;
        depth_ = kMaxMatchDepth;
        if (recording_) {
            e = match<true>(s + skip, skip);
        } else {
            try {
                e = match<false>(s + skip, skip);
            } catch (const StartRecording&) {
                start_recording();
                depth_ = kMaxMatchDepth;
                e = match<true>(s + skip, skip);
            }
        }
        if (e == nullptr) return false;
        // A match passes every item, so every capture is set.
        level_ = static_cast<int>(pattern_.capture_count_);
        start = s;
        stop = e;
        return true;
    }

    void start_recording() {
        words_ = (static_cast<std::size_t>(src_end_ - src_init_) + 1 + 63) / 64;
        failed_.assign(prog_.memo_rows * words_, 0);
        recording_ = true;
    }

    // Counts work while backtracking; past the quick budget the search
    // records failures, or, where it cannot, gives up at the bound.
    void spend(std::ptrdiff_t work) {
        steps_ -= work;
        if (steps_ < 0) out_of_steps();
    }

    [[noreturn]] void out_of_steps() const {
        if (can_record_) throw StartRecording{};
        throw PatternError("pattern too complex: \"" + pattern_.source_ + "\"");
    }

    std::size_t offset(const Byte* p) const { return static_cast<std::size_t>(p - src_init_); }

    bool failed(int row, const Byte* p) const {
        const std::size_t k = offset(p);
        return ((failed_[static_cast<std::size_t>(row) * words_ + (k >> 6U)] >> (k & 63U)) & 1U) != 0;
    }

    // Sets the bits of offsets `from` to `to` inclusive.
    void record(int row, std::size_t from, std::size_t to) {
        std::uint64_t* bits = failed_.data() + static_cast<std::size_t>(row) * words_;
        for (std::size_t k = from; k <= to;) {
            if ((k & 63U) == 0 && to - k >= 63) {
                bits[k >> 6U] = ~std::uint64_t{0};
                k += 64;
            } else {
                bits[k >> 6U] |= std::uint64_t{1} << (k & 63U);
                ++k;
            }
        }
    }

    // Sets the bits of the possessive runs passed since `pending`.
    void settle_runs(std::size_t pending) {
        for (std::size_t r = pending; r < pending_.size(); ++r) {
            record(pending_[r].row, pending_[r].from, pending_[r].to);
        }
    }

    bool single(const Byte* s, const Item& it) const { return s < src_end_ && it.set.has(*s); }

    // False when the items from `next` on cannot match at s. Skipping such
    // attempts changes no result; it only saves the calls.
    bool may_continue(const Byte* s, std::size_t next) const {
        const Lookahead& l = look_[next];
        if (l.any) return true;
        return s < src_end_ ? l.bytes.has(*s) : l.at_end;
    }

    // False when a match starting at s cannot go on past its first byte.
    bool second_byte_fits(const Byte* s) const {
        const Lookahead& l = prog_.second;
        if (l.any) return true;
        if (s >= src_end_) return false;  // the first byte must be there
        return s + 1 < src_end_ ? l.bytes.has(s[1]) : l.at_end;
    }

    [[noreturn]] void too_deep() const {
        throw PatternError("pattern too complex: \"" + pattern_.source_ + "\"");
    }

    template <bool kRecord>
    const Byte* match(const Byte* s, std::size_t i) {
        if (depth_ == 0) too_deep();
        if constexpr (kRecord) {
            const int row = prog_.memo[i].state;  // -1 only past the last item
            if (row >= 0 && failed(row, s)) return nullptr;
            const std::size_t pending = pending_.size();
            --depth_;
            const Byte* r = match_body<true>(s, i);
            ++depth_;
            if (r == nullptr) {
                settle_runs(pending);
                if (row >= 0) record(row, offset(s), offset(s));
            }
            pending_.resize(pending);
            return r;
        } else {
            spend(1);
            --depth_;
            const Byte* r = match_body<false>(s, i);
            ++depth_;
            return r;
        }
    }

    template <bool kRecord>
    const Byte* match_body(const Byte* s, std::size_t i) {
        for (;; ++i) {
            if (i == n_items_) return s;
            const Item& it = items_[i];
            // Most items are single bytes: they pass by one test.
            if (it.kind != ItemKind::kSingle) {
                switch (it.kind) {
                    // Each "(" and ")" belongs to one capture, known when the
                    // pattern is built: a capture is written where the match
                    // passes it, and a path that fails and is tried again
                    // passes it again, so nothing needs undoing.
                    case ItemKind::kOpen:
                        captures_[it.x] = CaptureState{s, kCapUnfinished};
                        continue;
                    case ItemKind::kOpenPosition:
                        captures_[it.x] = CaptureState{s, kCapPosition};
                        continue;
                    case ItemKind::kClose:
                        captures_[it.x].len = s - captures_[it.x].init;
                        continue;
                    case ItemKind::kEndAnchor: return s == src_end_ ? s : nullptr;
                    case ItemKind::kBalance:
                        s = match_balance<kRecord>(s, it.x, it.y);
                        if (s == nullptr) return nullptr;
                        continue;
                    case ItemKind::kFrontier: {
                        const Byte prev = s == src_init_ ? 0 : s[-1];
                        const Byte cur = s < src_end_ ? *s : 0;
                        if (it.set.has(prev) || !it.set.has(cur)) return nullptr;
                        continue;
                    }
                    case ItemKind::kBackRef:
                        s = match_capture(s, it.x);
                        if (s == nullptr) return nullptr;
                        continue;
                    case ItemKind::kSingle:
                        break;
                }
            }
            if (it.run >= 2) {
                const std::size_t n = it.run;
                if (static_cast<std::size_t>(src_end_ - s) < n ||
                    !same_text(std::string_view(reinterpret_cast<const char*>(s), n),
                               std::string_view(prog_.item_bytes).substr(i, n))) {
                    return nullptr;
                }
                s += n;
                i += n - 1;
                continue;
            }
            if (!single(s, it)) {
                if (it.quant == '*' || it.quant == '?' || it.quant == '-') continue;
                return nullptr;
            }
            switch (it.quant) {
                case '?': {
                    if (it.possessive) {
                        ++s;
                        continue;
                    }
                    if (may_continue(s + 1, i + 1)) {
                        const Byte* r = match<kRecord>(s + 1, i + 1);
                        if (r != nullptr) return r;
                    }
                    continue;
                }
                case '+':
                case '*':
                    if (it.possessive) {
                        s = run_end<kRecord>(s, it, i);
                        if (s == nullptr) return nullptr;
                        continue;
                    }
                    return max_expand<kRecord>(it.quant == '+' ? s + 1 : s, it, i);
                case '-': return min_expand<kRecord>(s, it, i);
                default: ++s; continue;
            }
        }
    }

    // The end of the run of item i that begins at s, a byte of its set.
    // Recording, a run is not scanned again from a start known to fail
    // (every start of a run ends it at the same byte), and the run is set to
    // fail when the state it is part of fails.
    template <bool kRecord>
    const Byte* run_end(const Byte* s, const Item& it, std::size_t i) {
        const Byte* e = s;
        if constexpr (kRecord) {
            const int row = prog_.memo[i].loop;
            for (;; ++e) {
                if (failed(row, e)) {
                    if (e != s) pending_.push_back(PendingRun{row, offset(s), offset(e) - 1});
                    return nullptr;
                }
                if (!single(e, it)) break;
            }
            pending_.push_back(PendingRun{row, offset(s), offset(e)});
        } else {
            if (it.any_byte) {
                e = src_end_;
            } else {
                while (single(e, it)) ++e;
            }
            spend(e - s);
        }
        return e;
    }

    // The greedy repetition of item i from s: the longest run first. A
    // recorded start of the same run that failed tried every end from its
    // own start on, so the ends left are those before it.
    template <bool kRecord>
    const Byte* max_expand(const Byte* s, const Item& it, std::size_t i) {
        const std::size_t next = i + 1;
        std::ptrdiff_t n = 0;
        if constexpr (kRecord) {
            const int row = prog_.memo[i].loop;
            while (!failed(row, s + n) && single(s + n, it)) ++n;
            if (failed(row, s + n)) --n;
            for (std::ptrdiff_t k = n; k >= 0; --k) {
                if (!may_continue(s + k, next)) continue;
                if (const Byte* r = match<true>(s + k, next)) {
                    if (k < n) record(row, offset(s + k + 1), offset(s + n));
                    return r;
                }
            }
            if (n >= 0) record(row, offset(s), offset(s + n));
            return nullptr;
        } else {
            if (it.any_byte) {
                n = s < src_end_ ? src_end_ - s : 0;
            } else {
                while (single(s + n, it)) ++n;
            }
            spend(n);
            for (; n >= 0; --n) {
                if (!may_continue(s + n, next)) continue;
                const Byte* r = match<false>(s + n, next);
                if (r != nullptr) return r;
            }
            return nullptr;
        }
    }

    // The lazy repetition of item i from s: the shortest run first.
    template <bool kRecord>
    const Byte* min_expand(const Byte* s, const Item& it, std::size_t i) {
        const std::size_t next = i + 1;
        if constexpr (!kRecord) {
            if (it.any_byte && !look_[next].any) return min_expand_any(s, it, next);
        }
        for (const Byte* t = s;; ++t) {
            if constexpr (kRecord) {
                const int row = prog_.memo[i].loop;
                if (failed(row, t)) {
                    if (t != s) record(row, offset(s), offset(t) - 1);
                    return nullptr;
                }
                if (may_continue(t, next)) {
                    if (const Byte* r = match<true>(t, next)) return r;
                }
                if (!single(t, it)) {
                    record(row, offset(s), offset(t));
                    return nullptr;
                }
            } else {
                spend(1);
                if (may_continue(t, next)) {
                    if (const Byte* r = match<false>(t, next)) return r;
                }
                if (!single(t, it)) return nullptr;
            }
        }
    }

    // The lazy repetition of any byte ("x.-y"), backtracking: the rest is
    // tried where it can begin, found by a scan for it rather than byte by
    // byte. The same ends are tried in the same order, and the work counted
    // is the same.
    const Byte* min_expand_any(const Byte* s, const Item& it, std::size_t next) {
        const Lookahead& l = look_[next];
        for (const Byte* t = s;;) {
            const Byte* at = t;
            if (it.next_byte >= 0) {
                at = t < src_end_ ? static_cast<const Byte*>(std::memchr(
                                        t, it.next_byte, static_cast<std::size_t>(src_end_ - t)))
                                  : nullptr;
                if (at == nullptr) at = src_end_;
            } else {
                while (at < src_end_ && !l.bytes.has(*at)) ++at;
            }
            spend(at - t + 1);
            if (at == src_end_ && !l.at_end) return nullptr;
            if (const Byte* r = match<false>(at, next)) return r;
            if (at == src_end_) return nullptr;
            t = at + 1;
        }
    }

    template <bool kRecord>
    const Byte* match_balance(const Byte* s, Byte open, Byte close) {
        if (s >= src_end_ || *s != open) return nullptr;
        if constexpr (kRecord) {
            const std::uint32_t after = closes(open, close)[offset(s)];
            return after == 0 ? nullptr : src_init_ + after;
        } else {
            const Byte* from = s;
            int depth = 1;
            while (++s < src_end_) {
                if (*s == close) {
                    if (--depth == 0) {
                        spend(s - from);
                        return s + 1;
                    }
                } else if (*s == open) {
                    ++depth;
                }
            }
            spend(s - from);
            return nullptr;
        }
    }

    // For each offset of an `open` byte, one past the `close` byte that
    // balances it (0 for none), found in one pass over the subject.
    const std::vector<std::uint32_t>& closes(Byte open, Byte close) {
        const unsigned key = static_cast<unsigned>(open) << 8U | close;
        for (const auto& [k, table] : closes_) {
            if (k == key) return table;
        }
        const std::size_t n = offset(src_end_);
        std::vector<std::uint32_t> table(n + 1, 0);
        if (open == close) {  // the next one closes
            std::uint32_t after = 0;
            for (std::size_t q = n; q-- > 0;) {
                if (src_init_[q] != open) continue;
                table[q] = after;
                after = static_cast<std::uint32_t>(q + 1);
            }
        } else {
            std::vector<std::uint32_t> opened;
            for (std::size_t q = 0; q < n; ++q) {
                if (src_init_[q] == close) {
                    if (!opened.empty()) {
                        table[opened.back()] = static_cast<std::uint32_t>(q + 1);
                        opened.pop_back();
                    }
                } else if (src_init_[q] == open) {
                    opened.push_back(static_cast<std::uint32_t>(q));
                }
            }
        }
        closes_.emplace_back(key, std::move(table));
        return closes_.back().second;
    }

    const Byte* match_capture(const Byte* s, std::size_t l) const {
        const CaptureState& c = captures_[l];  // a closed capture
        if (c.len < 0) return nullptr;         // a position never matches text
        const auto len = static_cast<std::size_t>(c.len);
        if (static_cast<std::size_t>(src_end_ - s) >= len && std::memcmp(c.init, s, len) == 0) {
            return s + len;
        }
        return nullptr;
    }

    const Pattern& pattern_;
    const Pattern::Program& prog_;
    const Item* items_;
    std::size_t n_items_;
    const Lookahead* look_;
    bool lead_frontier_;
    const Byte* src_init_;
    const Byte* src_end_;
    bool can_record_;  // no back-references, and the rows fit
    bool recording_ = false;
    int level_ = 0;
    int depth_ = kMaxMatchDepth;
    long steps_;
    std::array<CaptureState, kMaxCaptures> captures_;  // written before read
    // Recording: the rows of failed states, `words_` words each, one bit per
    // offset of the subject and its end.
    std::size_t words_ = 0;
    std::vector<std::uint64_t> failed_;
    std::vector<PendingRun> pending_;
    std::vector<std::pair<unsigned, std::vector<std::uint32_t>>> closes_;
};

namespace {

// Lookaheads of every suffix of the items, from the back.
std::vector<Lookahead> lookaheads(const std::vector<Item>& items) {
    std::vector<Lookahead> look(items.size() + 1);  // the empty rest matches anywhere
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& it = items[i];
        const Lookahead& rest = look[i + 1];
        Lookahead& l = look[i];
        switch (it.kind) {
            case ItemKind::kOpen:
            case ItemKind::kOpenPosition:
            case ItemKind::kClose:  // consume nothing
                l = rest;
                break;
            case ItemKind::kFrontier:  // consumes nothing; the next byte (NUL at the end) is in the set
                l.any = false;
                l.bytes = it.set;
                l.at_end = it.set.has(0);
                if (!rest.any) {
                    l.bytes.intersect(rest.bytes);
                    l.at_end = l.at_end && rest.at_end;
                }
                break;
            case ItemKind::kEndAnchor:
                l.any = false;
                l.at_end = true;
                break;
            case ItemKind::kBalance:
                l.any = false;
                l.bytes.add(it.x);
                break;
            case ItemKind::kBackRef:  // the capture may be empty
                break;
            case ItemKind::kSingle:
                if (it.quant == '*' || it.quant == '?' || it.quant == '-') {
                    if (rest.any) break;
                    l = rest;
                    l.bytes.merge(it.set);
                } else {
                    l.any = false;
                    l.bytes = it.set;
                }
                break;
        }
    }
    return look;
}

// Marks the repetitions that need no backtracking (see Item::possessive).
void mark_possessive(std::vector<Item>& items, const std::vector<Lookahead>& look) {
    const auto cannot_begin_in = [&](std::size_t next, const ByteSet& set) {
        return !look[next].any && look[next].bytes.disjoint(set);
    };
    bool rest_always_matches = true;  // the items after i consume and test nothing
    for (std::size_t i = items.size(); i-- > 0;) {
        Item& it = items[i];
        if (it.kind == ItemKind::kSingle &&
            (it.quant == '*' || it.quant == '+' || it.quant == '?')) {
            it.possessive = rest_always_matches || cannot_begin_in(i + 1, it.set);
        }
        const bool marker = it.kind == ItemKind::kOpen || it.kind == ItemKind::kOpenPosition ||
                            it.kind == ItemKind::kClose;
        rest_always_matches = rest_always_matches && marker;
    }
}

// The fewest bytes a match of the items consumes: one for each single item
// that must occur, two for a balance; captures, anchors, frontiers and
// back-references (which may be empty) count none.
std::size_t min_match_length(const std::vector<Item>& items) {
    std::size_t n = 0;
    for (const Item& it : items) {
        if (it.kind == ItemKind::kBalance) {
            n += 2;
        } else if (it.kind == ItemKind::kSingle && (it.quant == 0 || it.quant == '+')) {
            n += 1;
        }
    }
    return n;
}

// The most bytes a match of the items can consume, or the largest size when
// a repetition, balance or back-reference leaves it open.
std::size_t max_match_length(const std::vector<Item>& items) {
    constexpr auto kOpen = static_cast<std::size_t>(-1);
    std::size_t n = 0;
    for (const Item& it : items) {
        switch (it.kind) {
            case ItemKind::kSingle:
                if (it.quant == '*' || it.quant == '+' || it.quant == '-') return kOpen;
                n += 1;
                break;
            case ItemKind::kBalance:
            case ItemKind::kBackRef:
                return kOpen;
            default:
                break;
        }
    }
    return n;
}

// Where the second byte of a match can be: after a first item "x" where the
// rest can match, after "x+" there or at another x.
Lookahead second_byte_lookahead(const std::vector<Item>& items,
                                const std::vector<Lookahead>& look) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        switch (it.kind) {
            case ItemKind::kOpen:
            case ItemKind::kOpenPosition:
            case ItemKind::kClose:
            case ItemKind::kFrontier:
                continue;  // consume nothing
            case ItemKind::kSingle:
                if (it.quant == 0) return look[i + 1];
                if (it.quant == '+' && !look[i + 1].any) {
                    Lookahead l = look[i + 1];
                    l.bytes.merge(it.set);
                    return l;
                }
                return Lookahead{};
            default:
                return Lookahead{};
        }
    }
    return Lookahead{};
}

// The rows of failed states a recording match needs: one for each item a
// match is called at (the first item, the first after the prefix, the item
// after a repetition or option that tries more than one way) and one for
// each repetition. None when the items hold a back-reference.
struct MemoLayout {
    bool memoisable = true;
    std::vector<MemoRows> memo;
    std::size_t rows = 0;
};

MemoLayout memo_layout(const std::vector<Item>& items, std::size_t prefix_size) {
    MemoLayout layout;
    layout.memo.assign(items.size() + 1, MemoRows{});
    int rows = 0;
    const auto called_at = [&](std::size_t i) {
        if (i < items.size() && layout.memo[i].state < 0) layout.memo[i].state = rows++;
    };
    called_at(0);
    called_at(prefix_size);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.kind == ItemKind::kBackRef) layout.memoisable = false;
        if (it.kind != ItemKind::kSingle || it.quant == 0) continue;
        if (it.quant != '?') layout.memo[i].loop = rows++;
        if (!it.possessive) called_at(i + 1);
    }
    layout.rows = static_cast<std::size_t>(rows);
    return layout;
}

}  // namespace

Pattern::Pattern(std::string pattern) : source_(std::move(pattern)) {
    const std::string& pat = source_;
    auto prog = std::make_shared<Program>();
    const std::size_t end = pat.size();
    std::size_t p = 0;
    if (p < end && pat[p] == '^') {
        prog->anchored = true;
        ++p;
    }
    const std::size_t body = p;

    std::array<bool, kMaxCaptures> closed{};
    std::array<std::size_t, kMaxCaptures> open{};
    std::size_t open_count = 0;
    std::size_t level = 0;
    while (p < end) {
        const char c = pat[p];
        Item item;
        if (c == '(') {
            if (level >= kMaxCaptures) fail("too many captures", pat);
            if (p + 1 < end && pat[p + 1] == ')') {
                item.kind = ItemKind::kOpenPosition;
                item.x = static_cast<Byte>(level);
                closed[level++] = true;
                p += 2;
            } else {
                item.kind = ItemKind::kOpen;
                item.x = static_cast<Byte>(level);
                closed[level] = false;
                open[open_count++] = level++;
                ++p;
            }
            prog->items.push_back(item);
            continue;
        }
        if (c == ')') {
            if (open_count == 0) fail("invalid pattern capture (unmatched ')')", pat);
            item.x = static_cast<Byte>(open[--open_count]);
            closed[item.x] = true;
            item.kind = ItemKind::kClose;
            prog->items.push_back(item);
            ++p;
            continue;
        }
        if (c == '$' && p + 1 == end) {
            item.kind = ItemKind::kEndAnchor;
            prog->items.push_back(item);
            ++p;
            continue;
        }
        if (c == '%' && p + 1 < end) {
            const auto d = static_cast<Byte>(pat[p + 1]);
            if (d == 'b') {
                if (p + 3 >= end) fail("malformed pattern (missing arguments to '%b')", pat);
                item.kind = ItemKind::kBalance;
                item.x = static_cast<Byte>(pat[p + 2]);
                item.y = static_cast<Byte>(pat[p + 3]);
                prog->items.push_back(item);
                p += 4;
                continue;
            }
            if (d == 'f') {
                p += 2;
                if (p >= end || pat[p] != '[') fail("missing '[' after '%f'", pat);
                const std::size_t ep = item_end(pat, p);
                item.kind = ItemKind::kFrontier;
                item.set = item_set(pat, p, ep);
                prog->items.push_back(item);
                p = ep;
                continue;
            }
            if (is_digit(d)) {
                const int l = d - '1';
                if (l < 0 || static_cast<std::size_t>(l) >= level ||
                    !closed[static_cast<std::size_t>(l)]) {
                    fail(std::string("invalid capture index %") + static_cast<char>(d), pat);
                }
                item.kind = ItemKind::kBackRef;
                item.x = static_cast<Byte>(l);
                prog->items.push_back(item);
                p += 2;
                continue;
            }
        }
        const std::size_t ep = item_end(pat, p);
        item.set = item_set(pat, p, ep);
        p = ep;
        if (p < end && (pat[p] == '*' || pat[p] == '+' || pat[p] == '-' || pat[p] == '?')) {
            item.quant = static_cast<Byte>(pat[p++]);
        }
        prog->items.push_back(item);
    }
    if (open_count != 0) fail("unfinished capture", pat);
    capture_count_ = level;

    const std::string_view body_text = std::string_view(pat).substr(body);
    if (body_text.find_first_of(kSpecials) == std::string_view::npos) {
        prog->plain = true;
        prog->literal = std::string(body_text);
    }
    prog->item_bytes.assign(prog->items.size(), '\0');
    for (std::size_t i = prog->items.size(); i-- > 0;) {
        Item& item = prog->items[i];
        const int byte = item.kind == ItemKind::kSingle && item.quant == 0 ? item.set.only_byte() : -1;
        if (byte < 0) continue;
        prog->item_bytes[i] = static_cast<char>(byte);
        const std::size_t after = i + 1 < prog->items.size() ? prog->items[i + 1].run : 0;
        item.run = static_cast<std::uint16_t>(std::min<std::size_t>(after + 1, 0xFFFF));
    }
    prog->look = lookaheads(prog->items);
    for (std::size_t i = 0; i < prog->items.size(); ++i) {
        Item& item = prog->items[i];
        item.any_byte = item.kind == ItemKind::kSingle && item.set.count() == 256;
        const Lookahead& rest = prog->look[i + 1];
        if (!rest.any && !rest.at_end) item.next_byte = static_cast<std::int16_t>(rest.bytes.only_byte());
    }
    mark_possessive(prog->items, prog->look);
    prog->second = second_byte_lookahead(prog->items, prog->look);
    prog->min_length = min_match_length(prog->items);

    if (!prog->items.empty() && prog->items.back().kind == ItemKind::kEndAnchor) {
        prog->max_length = max_match_length(prog->items);
    }
    const Lookahead& whole = prog->look[0];
    if (!whole.any && !whole.at_end) {
        prog->first_byte = whole.bytes.only_byte();
    }
    // A plain byte: an item that matches one given byte exactly once.
    const auto plain_byte = [](const Item& item) {
        return item.kind == ItemKind::kSingle && item.quant == 0 ? item.set.only_byte() : -1;
    };
    for (const Item& item : prog->items) {
        const int byte = plain_byte(item);
        if (byte < 0) break;
        prog->prefix += static_cast<char>(byte);
    }
    if (prog->prefix.size() < 2) prog->prefix.clear();
    if (prog->prefix.empty()) {
        for (const Item& item : prog->items) {
            if (item.kind == ItemKind::kOpen || item.kind == ItemKind::kClose) continue;
            const int byte = plain_byte(item);
            if (byte < 0) break;
            prog->lead += static_cast<char>(byte);
        }
        if (prog->lead.size() < 2) prog->lead.clear();
    }
    std::vector<std::string> runs(1);
    for (const Item& item : prog->items) {
        if (item.kind == ItemKind::kOpen || item.kind == ItemKind::kClose) continue;
        if (const int byte = plain_byte(item); byte >= 0) {
            runs.back() += static_cast<char>(byte);
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    }
    std::string longest;
    for (const std::string& run : runs) {
        if (run.size() > longest.size()) longest = run;
    }
    MemoLayout layout = memo_layout(prog->items, prog->prefix.size());
    prog->memoisable = layout.memoisable;
    prog->memo = std::move(layout.memo);
    prog->memo_rows = layout.rows;
    // A scan that looks for the prefix, the lead or the first byte first
    // needs no other look for bytes they hold.
    const auto scanned_for = [&prog](std::string_view run) {
        return !prog->anchored &&
               (prog->prefix.find(run) != std::string::npos ||
                prog->lead.find(run) != std::string::npos ||
                (run.size() == 1 && prog->first_byte == static_cast<unsigned char>(run[0])));
    };
    if (longest.size() >= 2) {
        for (std::string& run : runs) {
            if (run.size() >= 2 && !(prog->required.empty() && scanned_for(run))) {
                prog->required.emplace_back(std::move(run));
            }
        }
    } else if (!longest.empty() && !scanned_for(longest)) {
        prog->required.emplace_back(std::move(longest));
    }
    prog->literal_probe = probe_offset(prog->literal);
    prog->prefix_probe = probe_offset(prog->prefix);
    prog->lead_probe = probe_offset(prog->lead);
    program_ = std::move(prog);
}

Pattern::Opening Pattern::opening() const {
    const auto flags = [](const Lookahead& l) {
        std::bitset<256> set;
        for (unsigned c = 0; c < 256; ++c) {
            set[c] = l.any || l.bytes.has(static_cast<Byte>(c));
        }
        return set;
    };
    return Opening{flags(program_->look[0]), flags(program_->second)};
}

std::string_view Pattern::opening_text() const {
    return program_->prefix.empty() ? std::string_view(program_->lead)
                                    : std::string_view(program_->prefix);
}

bool Pattern::may_match_at_start(std::string_view subject) const {
    if (subject.size() < program_->min_length || subject.size() > program_->max_length) {
        return false;
    }
    const auto fits = [&](const Lookahead& l, std::size_t at) {
        return l.any || (at < subject.size() ? l.bytes.has(static_cast<Byte>(subject[at]))
                                             : l.at_end);
    };
    return fits(program_->look[0], 0) && fits(program_->second, 1);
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

namespace detail {

std::optional<Match> find(std::string_view subject, const Pattern& pattern, std::size_t init,
                          Matching matching) {
    if (init > subject.size()) return std::nullopt;
    PatternMatcher m(subject, pattern, matching);
    const Byte* start = nullptr;
    const Byte* stop = nullptr;
    if (!m.search(m.begin() + init, start, stop)) return std::nullopt;
    Match result;
    m.fill(result, start, stop);
    return result;
}

std::vector<Match> find_all(std::string_view subject, const Pattern& pattern, Matching matching) {
    std::vector<Match> result;
    PatternMatcher m(subject, pattern, matching);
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

}  // namespace detail

std::optional<Match> find(std::string_view subject, const Pattern& pattern, std::size_t init) {
    return detail::find(subject, pattern, init, detail::Matching::kAdaptive);
}

std::vector<Match> find_all(std::string_view subject, const Pattern& pattern) {
    return detail::find_all(subject, pattern, detail::Matching::kAdaptive);
}

namespace {

void check_replacement(std::string_view repl, std::size_t capture_count) {
    for (std::size_t i = repl.find('%'); i != std::string_view::npos; i = repl.find('%', i + 1)) {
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

// Walks a checked replacement: `literal(bytes)` for each run of plain
// bytes ("%%" gives one "%"), `capture(k)` for each "%k" (0 the match).
template <typename Literal, typename CaptureRef>
void walk_replacement(std::string_view repl, Literal&& literal, CaptureRef&& capture) {
    std::size_t i = 0;
    while (i < repl.size()) {
        const std::size_t pct = repl.find('%', i);
        if (pct == std::string_view::npos) {
            literal(repl.substr(i));
            return;
        }
        if (pct > i) literal(repl.substr(i, pct - i));
        const auto c = static_cast<Byte>(repl[pct + 1]);  // checked beforehand
        if (c == '%') {
            literal(repl.substr(pct + 1, 1));
        } else {
            capture(c - '0');
        }
        i = pct + 2;
    }
}

// Appends capture `k` of a replacement: 0 the whole match.
void append_replacement_capture(std::string& out, int k, const PatternMatcher& m,
                                const Byte* start, const Byte* stop) {
    if (k == 0) {
        out.append(reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start));
    } else {
        m.append_capture(out, static_cast<std::size_t>(k - 1), start, stop);
    }
}

void append_replacement(std::string& out, std::string_view repl, const PatternMatcher& m,
                        const Byte* start, const Byte* stop) {
    walk_replacement(
        repl, [&out](std::string_view bytes) { out.append(bytes); },
        [&](int k) { append_replacement_capture(out, k, m, start, stop); });
}

// Appends the substituted subject to `out`, or nothing when nothing matched
// (count 0): the caller decides whether the subject is copied. Gives the
// number of matches.
template <typename AppendFn>
std::size_t substitute_into(std::string& out, std::string_view subject, const Pattern& pattern,
                            long max_replacements, AppendFn&& append, std::size_t from = 0) {
    std::size_t count = 0;
    PatternMatcher m(subject, pattern);
    const Byte* src = m.begin();
    const Byte* start = nullptr;
    const Byte* stop = nullptr;
    bool have_last = false;
    // An anchored pattern only matches at the start.
    if (from > subject.size() || (from != 0 && m.anchored())) return 0;
    const Byte* scan = src + from;
    while (max_replacements < 0 || count < static_cast<std::size_t>(max_replacements)) {
        if (!m.search_next(scan, src, have_last, start, stop)) break;
        if (count == 0) out.reserve(out.size() + subject.size());
        out.append(reinterpret_cast<const char*>(src), static_cast<std::size_t>(start - src));
        append(out, m, start, stop);
        ++count;
        src = stop;
        scan = stop;
        have_last = true;
        if (m.anchored()) break;
    }
    if (count != 0) {
        out.append(reinterpret_cast<const char*>(src), static_cast<std::size_t>(m.end() - src));
    }
    return count;
}

// The substituted text in `result.text`, which is left empty when nothing
// matched (count 0).
template <typename AppendFn>
SubstResult substitute_with(std::string_view subject, const Pattern& pattern,
                            long max_replacements, AppendFn&& append) {
    SubstResult result;
    result.count = substitute_into(result.text, subject, pattern, max_replacements,
                                   std::forward<AppendFn>(append));
    return result;
}

// The subject rewritten in one pass over it as it is, into the thread's kept
// buffer (text/kept_buffer.hpp).
template <typename AppendFn>
std::size_t rewrite_kept(std::string& subject, const Pattern& pattern, long max_replacements,
                         AppendFn&& append, std::size_t from = 0) {
    return rewrite_into_kept_buffer(subject, [&](std::string& out) {
        return substitute_into(out, subject, pattern, max_replacements,
                               std::forward<AppendFn>(append), from);
    });
}

SubstResult substitute_text(std::string_view subject, const Pattern& pattern,
                            std::string_view replacement, long max_replacements) {
    check_replacement(replacement, pattern.capture_count());
    return substitute_with(subject, pattern, max_replacements,
                           [replacement](std::string& out, const PatternMatcher& m,
                                         const Byte* start, const Byte* stop) {
                               append_replacement(out, replacement, m, start, stop);
                           });
}

}  // namespace

SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       std::string_view replacement, long max_replacements) {
    SubstResult result = substitute_text(subject, pattern, replacement, max_replacements);
    if (result.count == 0) result.text.assign(subject);
    return result;
}

std::size_t substitute_in_place(std::string& subject, const Pattern& pattern,
                                std::string_view replacement, long max_replacements) {
    check_replacement(replacement, pattern.capture_count());
    return rewrite_kept(subject, pattern, max_replacements,
                        [replacement](std::string& out, const PatternMatcher& m,
                                      const Byte* start, const Byte* stop) {
                            append_replacement(out, replacement, m, start, stop);
                        });
}

Replacement::Replacement(std::string_view text, const Pattern& pattern)
    : text_(text), capture_count_(pattern.capture_count()) {
    check_replacement(text_, capture_count_);
    walk_replacement(
        text_,
        [this](std::string_view bytes) {
            if (pieces_.empty() || pieces_.back().capture >= 0) {
                pieces_.push_back(Piece{literals_.size(), 0, -1});
            }
            literals_ += bytes;
            pieces_.back().length += bytes.size();
        },
        [this](int k) { pieces_.push_back(Piece{0, 0, k}); });
}

std::size_t substitute_in_place(std::string& subject, const Pattern& pattern,
                                const Replacement& replacement, long max_replacements,
                                std::size_t from) {
    if (pattern.capture_count() != replacement.capture_count_) {
        check_replacement(replacement.text_, pattern.capture_count());
    }
    return rewrite_kept(subject, pattern, max_replacements,
                        [&replacement](std::string& out, const PatternMatcher& m,
                                       const Byte* start, const Byte* stop) {
                            for (const Replacement::Piece& piece : replacement.pieces_) {
                                if (piece.capture < 0) {
                                    out.append(replacement.literals_, piece.from, piece.length);
                                } else {
                                    append_replacement_capture(out, piece.capture, m, start, stop);
                                }
                            }
                        },
                        from);
}

SubstResult substitute(std::string_view subject, const Pattern& pattern,
                       const SubstFunction& replace, long max_replacements) {
    Match match;
    SubstResult result = substitute_with(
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
    if (result.count == 0) result.text.assign(subject);
    return result;
}

namespace {

// Hands one match to `append` as views into the subject, from an array of
// room for N captures; false when the match keeps its text.
template <std::size_t N>
bool append_match_with(std::string& out, const PatternMatcher& m, const Byte* start,
                       const Byte* stop, AppendMatch append, const void* context) {
    std::array<std::string_view, N> captures;
    const std::size_t count = m.level();
    for (std::size_t i = 0; i < count; ++i) captures[i] = m.capture_view(i);
    const std::string_view text(reinterpret_cast<const char*>(start),
                                static_cast<std::size_t>(stop - start));
    return append(context, out, MatchView{text, {captures.data(), count}});
}

// Most patterns have few captures: their views need no room for all.
bool append_match(std::string& out, const PatternMatcher& m, const Byte* start, const Byte* stop,
                  AppendMatch append, const void* context) {
    constexpr std::size_t kFewCaptures = 4;
    if (m.level() <= kFewCaptures) {
        return append_match_with<kFewCaptures>(out, m, start, stop, append, context);
    }
    return append_match_with<kMaxCaptures>(out, m, start, stop, append, context);
}

}  // namespace

std::size_t rewrite_in_place_erased(std::string& subject, const Pattern& pattern,
                                    AppendMatch append, const void* context,
                                    long max_replacements) {
    return rewrite_kept(
        subject, pattern, max_replacements,
        [&](std::string& to, const PatternMatcher& m, const Byte* start, const Byte* stop) {
            const std::size_t before = to.size();
            if (!append_match(to, m, start, stop, append, context)) {
                to.resize(before);
                to.append(reinterpret_cast<const char*>(start),
                          static_cast<std::size_t>(stop - start));
            }
        });
}

std::optional<std::size_t> find_plain(std::string_view subject, std::string_view needle,
                                      std::size_t init) {
    if (init > subject.size()) return std::nullopt;
    const std::size_t pos = find_text(subject, needle, init);
    if (pos == std::string_view::npos) return std::nullopt;
    return pos;
}

std::string to_lower_ascii(std::string_view s) {
    std::string out;
    assign_lower_ascii(out, s);
    return out;
}

void assign_lower_ascii(std::string& out, std::string_view s) {
    // Copied at once, then only the capitals changed: most of these texts
    // (codes, units) have none.
    out.assign(s);
    for (char& c : out) {
        if (is_upper(static_cast<Byte>(c))) c = static_cast<char>(c + ('a' - 'A'));
    }
}

std::string to_upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(upper_of(static_cast<Byte>(c)));
    return out;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower_of(static_cast<Byte>(a[i])) != lower_of(static_cast<Byte>(b[i]))) return false;
    }
    return true;
}

}  // namespace routespeak::text
