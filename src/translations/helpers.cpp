/*
 * Gives the language packages shared tools for distances and sentences. A distance is read as a
 * decimal, a numeral rule picks the spelling and the unit key, and the two are joined, with the
 * plain unit id as fallback for a key that has no word. A sentence goes through a rule table:
 * rules that cannot apply are passed over first, and only if one is left are the placeholders
 * masked and the remaining rules run in table order, each on the text the earlier ones left.
 */
#include "translations/helpers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "content/utils.hpp"
#include "text/kept_buffer.hpp"
#include "text/number.hpp"
#include "translations/guard.hpp"

namespace routespeak::lang {

namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digit_run(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    return end - at;
}

// The code point of the UTF-8 character that starts at `at`, or the byte
// itself when it starts no well-formed character.
char32_t code_point_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // A stray continuation byte is below 0xC0, so it gets length 1 and comes back as itself, as
    // does a character cut off by the end of the text.
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || at + length > text.size()) {
        return lead;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return lead;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    return cp;
}

// Above ASCII everything counts as part of a word except the no-break space, the two angle quotes
// and the general and CJK punctuation blocks. The zero-width non-joiner U+200C lies in the first
// of these blocks, so it bounds a word.
bool is_word_character(char32_t cp) {
    if (cp < 0x80) {
        return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    }
    if (cp == 0xA0 || cp == 0xAB || cp == 0xBB) {
        return false;
    }
    if ((cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F)) {
        return false;
    }
    return true;
}

// The start of the UTF-8 character that ends right before `at`.
std::size_t previous_character(std::string_view text, std::size_t at) {
    // `at` must be above 0. At most three continuation bytes are stepped over, the most a UTF-8
    // character can have, so a malformed run of them is not followed further back.
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

}  // namespace

// ---------------------------------------------------------------- numbers

bool Decimal::is_fractional() const { return value != std::floor(value); }

std::uint64_t Decimal::whole_value() const {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t n = 0;
    for (const char c : whole) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, since n * 10 + digit fits exactly when n is at most (kMax -
        // digit) / 10. A number too large gives the maximum instead of wrapping around.
        if (n > (kMax - digit) / 10) {
            return kMax;
        }
        n = n * 10 + digit;
    }
    return n;
}

// The entire text must be digits, or digits, a full stop and digits. "12" and "0.5" pass; "",
// ".5", "5.", "1,5", "-1" and "1 " give no value.
std::optional<Decimal> read_decimal(std::string_view text) {
    const std::size_t whole = digit_run(text, 0);
    if (whole == 0) {
        return std::nullopt;
    }
    Decimal number;
    number.whole = text.substr(0, whole);
    if (whole < text.size()) {
        if (text[whole] != '.') {
            return std::nullopt;
        }
        const std::size_t fraction = digit_run(text, whole + 1);
        if (fraction == 0 || whole + 1 + fraction != text.size()) {
            return std::nullopt;
        }
        number.fraction = text.substr(whole + 1);
    }
    const std::optional<double> value = text::parse_number(text);
    // A long enough run of digits has the right shape and still exceeds a double, so an infinite
    // value is refused here and callers can compute with `value`.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    number.value = *value;
    return number;
}

std::string plain_number(double value) { return text::format_number(value); }

// Splits the last two digits of the whole part into ones and tens: 347.8 gives 47, returned as 7
// and 40.
SpreadNumber spread_number(double value) {
    const double whole = std::floor(value);
    unsigned two = 0;
    if (whole >= 0 && whole < 1e15) {
        two = static_cast<unsigned>(static_cast<std::uint64_t>(whole) % 100);
    } else {
        // Negative and very large values would not survive the cast above. -3.5 floors to -4, fmod
        // keeps -4, and adding 100 gives 96.
        const double last_two = std::fmod(whole, 100.0);
        two = static_cast<unsigned>(last_two < 0 ? last_two + 100 : last_two);
    }
    return {two % 10, two - two % 10};
}

// ---------------------------------------------------------------- distance

void decimal_comma_in_place(std::string& text) {
    std::size_t at = text.find('.');
    if (at == std::string::npos) {
        return;
    }
    // From the start of the run of digits before the first full stop.
    while (at > 0 && is_digit(text[at - 1])) {
        --at;
    }
    // Changes a full stop that has digits on both sides. The scan resumes behind the fraction,
    // whose digits are not taken as a new whole part: "1.2.3" becomes "1,2.3".
    while (at < text.size()) {
        const std::size_t whole = digit_run(text, at);
        if (whole == 0) {
            ++at;
            continue;
        }
        const std::size_t point = at + whole;
        if (point < text.size() && text[point] == '.') {
            const std::size_t fraction = digit_run(text, point + 1);
            if (fraction > 0) {
                text[point] = ',';
                at = point + 1 + fraction;
                continue;
            }
        }
        at = point;
    }
}

std::string decimal_comma(std::string_view text) {
    std::string out(text);
    decimal_comma_in_place(out);
    return out;
}

namespace {

// The unit word of `unit_key` (or else of `fallback_unit`) after a blank,
// where the package has one.
void append_unit(std::string& phrase, std::string_view unit_key, std::string_view fallback_unit,
                 const Variables& variables) {
    const std::string* unit = variables.text(unit_key);
    // The second look-up is skipped when both keys are equal, as it would give the same answer.
    // Without a word for either key the number stands alone, with no trailing blank.
    if (unit == nullptr && fallback_unit != unit_key) {
        unit = variables.text(fallback_unit);
    }
    if (unit != nullptr) {
        phrase += ' ';
        phrase += *unit;
    }
}

}  // namespace

std::string decimal_comma_distance(std::string_view distance, std::string_view distance_unit,
                                   const Variables& variables) {
    std::string phrase(distance);
    decimal_comma_in_place(phrase);
    append_unit(phrase, distance_unit, distance_unit, variables);
    return phrase;
}

std::string join_distance(std::string_view number_part, std::string_view unit_key,
                          std::string_view fallback_unit, const Variables& variables) {
    std::string phrase(number_part);
    append_unit(phrase, unit_key, fallback_unit, variables);
    return phrase;
}

// The first applicable rule wins, so a narrow rule must stand before a broader one. Text that is
// no plain decimal keeps its own spelling, while a number that no rule takes is spelled anew by
// plain_number.
std::string apply_numeral_rules(std::span<const NumeralRule> rules, std::string_view distance,
                                std::string_view unit_id, const Variables& variables) {
    const std::optional<Decimal> number = read_decimal(distance);
    if (!number) {
        return join_distance(distance, unit_id, unit_id, variables);
    }
    for (const NumeralRule& rule : rules) {
        if (rule.is_applicable(*number, unit_id, variables)) {
            const NumeralForm form = rule.applicate(*number, unit_id, variables);
            // A rule names its unit by a full key or, when that is empty, by a suffix to the unit
            // id. Either way the bare unit id remains the fallback.
            if (!form.unit_key.empty()) {
                return join_distance(form.number_part, form.unit_key, unit_id, variables);
            }
            // The unit id and its suffix, on the stack where they fit.
            std::array<char, 96> room;
            std::string longer;
            std::string_view key;
            // `key` views either `room` or `longer`; both are declared outside this branch so that
            // they outlive the join below.
            if (unit_id.size() + form.unit_suffix.size() <= room.size()) {
                std::memcpy(room.data(), unit_id.data(), unit_id.size());
                std::memcpy(room.data() + unit_id.size(), form.unit_suffix.data(),
                            form.unit_suffix.size());
                key = std::string_view(room.data(), unit_id.size() + form.unit_suffix.size());
            } else {
                longer = with_suffix(unit_id, form.unit_suffix);
                key = longer;
            }
            return join_distance(form.number_part, key, unit_id, variables);
        }
    }
    return join_distance(plain_number(number->value), unit_id, unit_id, variables);
}

std::string with_suffix(std::string_view unit_id, std::string_view suffix) {
    std::string key(unit_id);
    key += suffix;
    return key;
}

std::string distance_id(std::string_view unit_id, std::string_view suffix) {
    std::string key(unit_id);
    // Only the first ".UNIT." is changed, and both of its dots stay: "X.UNIT.Y" with the suffix
    // "_Z" becomes "X.DISTANCE.Y_Z". An id without it just gets the suffix.
    if (const std::size_t at = key.find(".UNIT."); at != std::string::npos) {
        key.replace(at + 1, 4, "DISTANCE");
    }
    key += suffix;
    return key;
}

std::string decline_by_unit_word(std::span<const UnitWordForm> mapping, std::string_view distance,
                                 std::string_view unit_id, const Variables& variables) {
    const std::optional<Decimal> number = read_decimal(distance);
    if (!number) {
        return decimal_comma_distance(distance, unit_id, variables);
    }
    std::string phrase = decimal_comma(plain_number(number->value));
    const std::string* unit = variables.text(unit_id);
    if (unit == nullptr) {
        return phrase;
    }
    std::string_view word = *unit;
    // Strictly between 1 and 5, fractions included: 1.5 and 4.9 take the over_one form, while 0.5,
    // 1 and 5 keep the unit word. A word that the mapping lacks stays as it is.
    if (number->value > 1 && number->value < 5) {
        for (const UnitWordForm& form : mapping) {
            if (form.word == word) {
                word = form.over_one;
                break;
            }
        }
    }
    phrase += ' ';
    phrase += word;
    return phrase;
}

// ---------------------------------------------------------------- words

bool is_whole_word(std::string_view text, std::size_t start, std::size_t length) {
    // Looks at the characters that touch the match on either side; the ends of the text count as
    // boundaries. "cat" is whole in "a cat." but not in "cats".
    if (start > 0 && is_word_character(code_point_at(text, previous_character(text, start)))) {
        return false;
    }
    const std::size_t end = start + length;
    return end >= text.size() || !is_word_character(code_point_at(text, end));
}

// Sets holds[i] when words[i] occurs in the text. The words must begin with a blank, because
// matches are tried at blanks only; an empty word counts as found at the first blank. Up to 64
// words share one pass, in which `left` keeps a bit for each word not found yet, so the pass can
// stop early.
void find_blank_words(std::string_view text, std::span<const std::string_view> words,
                      std::span<bool> holds) {
    std::fill(holds.begin(), holds.end(), false);
    const std::size_t count = std::min(words.size(), holds.size());
    // The words by the byte two after their blank (for a word in a script
    // of two-byte letters, the second byte of its first letter, which tells
    // most apart); words of fewer bytes are compared at every blank.
    std::array<std::uint64_t, 256> by_third{};
    std::uint64_t short_words = 0;
    std::uint64_t left = 0;
    for (std::size_t i = 0; i < count && i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (words[i].size() < 3) {
            short_words |= bit;
        } else {
            by_third[static_cast<unsigned char>(words[i][2])] |= bit;
        }
        left |= bit;
    }
    for (std::size_t at = text.find(' '); at != std::string_view::npos && left != 0;
         at = text.find(' ', at + 1)) {
        const std::string_view rest = text.substr(at);
        std::uint64_t candidates = short_words;
        // With fewer than three bytes remaining, only words of one or two bytes can still fit, and
        // those are in short_words already.
        if (rest.size() >= 3) {
            candidates |= by_third[static_cast<unsigned char>(rest[2])];
        }
        // Each round clears the lowest set bit, and countr_zero gives the index of its word:
        // 0b10100 tries word 2, then word 4.
        for (candidates &= left; candidates != 0; candidates &= candidates - 1) {
            const std::size_t i = static_cast<std::size_t>(std::countr_zero(candidates));
            if (rest.starts_with(words[i])) {
                holds[i] = true;
                left &= ~(std::uint64_t{1} << i);
            }
        }
    }
    // More than 64 words: the others one by one.
    for (std::size_t i = 64; i < count; ++i) {
        for (std::size_t at = text.find(' '); at != std::string_view::npos && !holds[i];
             at = text.find(' ', at + 1)) {
            holds[i] = text.substr(at).starts_with(words[i]);
        }
    }
}

namespace {

// replace_text with the probe of `from` (text/search.hpp) and its first
// occurrence known (npos for none): the count of replacements made.
std::size_t replace_probed(std::string& out, std::string_view text, std::string_view from,
                           std::size_t probe, std::size_t first, std::string_view to,
                           bool whole_words, long max_replacements) {
    // `out` is cleared before `text` is read, so `text` must not be a view of it.
    out.clear();
    out.reserve(text.size());
    std::size_t plain = 0;
    // The count starts at 0 and only rises, so a negative limit is never reached and means no
    // limit. A limit of 0 copies the text unchanged.
    long count = 0;
    for (std::size_t at = first;
         at != std::string_view::npos && count != max_replacements;
         at = text::find_with_probe(text, from, probe, at)) {
        if (whole_words && !is_whole_word(text, at, from.size())) {
            // Moves on by one byte instead of the length of `from`, so an overlapping occurrence
            // that is a whole word can still be found.
            ++at;
            continue;
        }
        out.append(text, plain, at - plain);
        out += to;
        // The search goes on in the source text behind the match, so occurrences do not overlap
        // and a `to` that contains `from` is not replaced again.
        at += from.size();
        plain = at;
        ++count;
    }
    out.append(text, plain);
    return static_cast<std::size_t>(count);
}

}  // namespace

std::string replace_text(std::string_view text, std::string_view from, std::string_view to,
                         bool whole_words, long max_replacements) {
    // An empty `from` would give the replacement loop nothing to step over.
    if (from.empty()) {
        return std::string(text);
    }
    const std::size_t probe = text::probe_offset(from);
    std::string out;
    replace_probed(out, text, from, probe, text::find_with_probe(text, from, probe), to,
                   whole_words, max_replacements);
    return out;
}

std::string replace_text(std::string_view text, const text::Needle& from, std::string_view to,
                         bool whole_words, long max_replacements) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    replace_probed(out, text, from.text(), from.probe(), from.find_in(text), to, whole_words,
                   max_replacements);
    return out;
}

// ---------------------------------------------------------------- rule tables

SentenceRule::SentenceRule(Kind kind, std::string from, std::string to, long max_replacements)
    : kind_(kind), from_(std::move(from)), to_(std::move(to)), max_replacements_(max_replacements) {
    // The pattern is built once here and its replacement is prepared against it, so pattern_ must
    // be set first. A plain pattern has no needed text; a literal or word rule needs its own
    // `from`.
    if (kind_ == Kind::pattern) {
        pattern_.emplace(from_);
        replacement_.emplace(to_, *pattern_);
    } else {
        needed_ = text::Needle(from_);
    }
}

SentenceRule SentenceRule::pattern(std::string pattern, std::string replacement,
                                   long max_replacements) {
    return SentenceRule(Kind::pattern, std::move(pattern), std::move(replacement),
                        max_replacements);
}

// The anchor must occur in every text the pattern can match. A sentence without it is passed over
// before the pattern is tried, so a wrong anchor silently turns the rule off.
SentenceRule SentenceRule::anchored_pattern(std::string anchor, std::string pattern,
                                            std::string replacement, long max_replacements) {
    SentenceRule rule(Kind::pattern, std::move(pattern), std::move(replacement), max_replacements);
    // If the opening text of the pattern starts with the anchor, no match can begin before the
    // first anchor, and the search may start there. An anchor from further inside the pattern only
    // tells whether a match is possible.
    rule.begins_with_anchor_ = !anchor.empty() && rule.pattern_->opening_text().starts_with(anchor);
    rule.needed_ = text::Needle(std::move(anchor));
    return rule;
}

SentenceRule SentenceRule::literal(std::string from, std::string to, long max_replacements) {
    return SentenceRule(Kind::literal, std::move(from), std::move(to), max_replacements);
}

SentenceRule SentenceRule::word(std::string from, std::string to, long max_replacements) {
    return SentenceRule(Kind::word, std::move(from), std::move(to), max_replacements);
}

SentenceRule SentenceRule::sharing(std::string gate) && {
    // A gate that the literal does not contain could be absent from a sentence the rule matches,
    // and the rule would be skipped wrongly. For a pattern this is not checked, so whoever writes
    // the table must see to it.
    if (kind_ != Kind::pattern && from_.find(gate) == std::string::npos) {
        throw std::invalid_argument("the rule for \"" + from_ + "\" does not hold its gate \"" +
                                    gate + "\"");
    }
    gate_ = text::Needle(std::move(gate));
    return std::move(*this);
}

std::string SentenceRule::apply(std::string_view text) const {
    std::string out(text);
    apply_in_place(out);
    return out;
}

bool SentenceRule::apply_in_place(std::string& text) const {
    // Literal and word rules go straight on, since rewrite_in_place looks for their text itself;
    // patterns first pass the anchor and decimal point tests.
    if (kind_ != Kind::pattern) return rewrite_in_place(text, 0);
    const std::size_t from = applies_from(text);
    return from != kCannotApply && rewrite_in_place(text, from);
}

bool SentenceRule::rewrite_in_place(std::string& text, std::size_t from) const {
    if (kind_ == Kind::pattern) {
        return text::substitute_in_place(text, *pattern_, *replacement_, max_replacements_, from) !=
               0;
    }
    // `from` plays no part for these kinds. The first occurrence is looked up before the buffer is
    // touched, so a text without one costs a search and no copy.
    const std::size_t first = needed_.find_in(text);
    if (first == std::string_view::npos || max_replacements_ == 0) {
        return false;
    }
    return text::rewrite_into_kept_buffer(text, [&](std::string& out) {
               return replace_probed(out, text, from_, needed_.probe(), first, to_,
                                     kind_ == Kind::word, max_replacements_);
           }) != 0;
}

// Returns the offset from which a match is worth looking for, or kCannotApply. The tests are
// necessary conditions only: an offset does not promise a match.
std::size_t SentenceRule::applies_from(std::string_view text) const {
    std::size_t anchor = 0;
    if (!needed_.empty()) {
        anchor = needed_.find_in(text);
        if (anchor == std::string_view::npos) {
            return kCannotApply;
        }
    }
    const std::size_t from = begins_with_anchor_ ? anchor : 0;
    if (needs_decimal_point_) {
        // The digits may stand anywhere, even before the anchor, as the pattern has the last word.
        // "Après 2.5 km" passes, while "Après 2 km." does not.
        for (std::size_t at = text.find('.'); at != std::string_view::npos; at = text.find('.', at + 1)) {
            if (at > 0 && is_digit(text[at - 1]) && at + 1 < text.size() && is_digit(text[at + 1])) {
                return from;
            }
        }
        return kCannotApply;
    }
    return from;
}

namespace {

// Whether the text holds the gate of each rule in turn, worked out once for
// the rules in a row that share a gate, until the text changes.
class Gates {
public:
    bool open(const SentenceRule::Gate& gate, std::string_view text) {
        if (gate.empty()) {
            return true;
        }
        // Gates are compared by text, so neighbouring rules with equal gates share one search. The
        // pointer kept here refers into the rule table, which must outlive this object.
        if (last_ == nullptr || last_->text() != gate.text()) {
            last_ = &gate;
            open_ = gate.is_in(text);
        }
        return open_;
    }
    // Must be called after each edit, or open() may answer for the text as it was before.
    void text_changed() { last_ = nullptr; }

private:
    const SentenceRule::Gate* last_ = nullptr;
    bool open_ = false;
};

}  // namespace

std::string apply_sentence_rules(std::string sentence, std::span<const SentenceRule> rules) {
    // Masking only takes bytes away, so a rule that cannot apply to the
    // sentence cannot apply to it masked either.
    Gates gates;
    auto first = rules.begin();
    std::size_t first_from = SentenceRule::kCannotApply;
    // The rules passed over here are not tried again: none of them edited the sentence, so `first`
    // sees the same text they did.
    for (; first != rules.end(); ++first) {
        if (gates.open(first->gate_, sentence)) {
            first_from = first->applies_from(sentence);
            if (first_from != SentenceRule::kCannotApply) break;
        }
    }
    if (first == rules.end()) {
        return sentence;
    }
    // Unmasked, the first rule that may apply is known to, from where it
    // was found to.
    const bool unmasked = sentence.find('<') == std::string::npos;
    rewrite_unprotected_in_place(sentence, [first, first_from, rules, unmasked](std::string& text) {
        // Made anew for each call, because this function may run on the masked text and then again
        // on single stretches, and an answer for one text does not hold for another.
        Gates gates;
        for (auto rule = first; rule != rules.end(); ++rule) {
            bool changed = false;
            // `first_from` is an offset into the sentence as received. With a '<' in it the text
            // here may be masked or a mere stretch, where that offset means nothing, so the rule
            // is then tested afresh.
            if (rule == first && unmasked) {
                changed = rule->rewrite_in_place(text, first_from);
            } else if (gates.open(rule->gate_, text)) {
                changed = rule->apply_in_place(text);
            }
            if (changed) {
                gates.text_changed();
            }
        }
    });
    return sentence;
}

SentenceRule anchored_decimal_comma(std::string_view anchor, bool one_digit_each) {
    // White space bounds the number on both sides, so with one digit each "Après 12.5 km" and
    // "Après 0.55 km" do not match at all, not even in part. A number that ends the sentence has
    // no white space behind it and keeps its full stop.
    const std::string digits = one_digit_each ? "%d" : "%d+";
    SentenceRule rule = SentenceRule::anchored_pattern(
        std::string(anchor),
        "(" + escape_pattern_string(anchor) + "%s" + digits + ")%.(" + digits + "%s)", "%1,%2");
    // Every match holds a full stop between two digits, so a text without one can skip the pattern
    // even when the anchor is there.
    rule.needs_decimal_point_ = true;
    return rule;
}

}  // namespace routespeak::lang
