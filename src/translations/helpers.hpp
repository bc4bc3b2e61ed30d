// Mechanisms that the hooks of many languages share: reading the host's
// distance text, the decimal comma, choosing a unit row by the number, and
// sentence rules written as tables of patterns or words.
//
// A language's hooks are written as its rules read: a table of rules in
// their order on top of these helpers, each sentence rule applied through
// the guard (translations/guard.hpp), so that none of them edits a platform
// placeholder, its parameter or a phoneme span.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/pattern.hpp"
#include "text/search.hpp"
#include "translations/tables.hpp"

namespace routespeak::lang {

// ---------------------------------------------------------------- numbers

// A distance text that reads as a decimal number: one or more ASCII digits,
// optionally followed by "." and one or more digits, and nothing else (no
// sign, blank, exponent or hexadecimal form).
struct Decimal {
    double value = 0;
    std::string_view whole;     // the digits before the point
    std::string_view fraction;  // the digits after it; empty without a point

    // The value has a fractional part ("1.5"; not "2" or "2.0").
    bool is_fractional() const;
    // The whole part, rounded down; saturates at the largest value.
    std::uint64_t whole_value() const;
};
std::optional<Decimal> read_decimal(std::string_view text);

// The number in plain decimal digits: a whole value without a point ("25",
// "20"), any other value with a point and without trailing zeros ("0.5",
// "1.25").
std::string plain_number(double value);

// The ones digit and the tens part of a number's whole part (rounded down):
// 112 gives 2 and 10; a tens part of 10 marks last two digits of 10 to 19.
struct SpreadNumber {
    unsigned ones = 0;
    unsigned tens = 0;
};
SpreadNumber spread_number(double value);

// ---------------------------------------------------------------- distance

// Every run of one or more ASCII digits, a full stop and one or more digits
// (each run as long as it goes, runs taken from the left without overlap)
// with a comma in place of the full stop: "1.25" gives "1,25".
std::string decimal_comma(std::string_view text);
void decimal_comma_in_place(std::string& text);

// The spoken distance of the base hook with the decimal comma: the distance
// text with its decimal comma, one blank and the unit word (the text alone
// when the unit has no row).
std::string decimal_comma_distance(std::string_view distance, std::string_view distance_unit,
                                   const Variables& variables);

// The number part and the unit row of a spoken distance, put together as
// the number part, one blank and the row's text. A unit key without a row
// falls back to `fallback_unit` (the unit id the host sent); when that has
// none either, the number part alone.
std::string join_distance(std::string_view number_part, std::string_view unit_key,
                          std::string_view fallback_unit, const Variables& variables);

// Numeral rules: an ordered list of records, the first whose test holds
// chooses the number part and the unit key (the unit id, or the unit id
// with a suffix such as ".genitive"). No record applying leaves the number
// and the unit id. A distance text that does not read as a decimal number
// is spoken as given, with the unit word of the unit id.
struct NumeralForm {
    std::string number_part;
    // The unit key as a whole; where it is empty, the unit id followed by
    // `unit_suffix` (written where it is looked up, without a string of
    // its own).
    std::string unit_key;
    std::string_view unit_suffix = {};
};
struct NumeralRule {
    bool (*is_applicable)(const Decimal& number, std::string_view unit_id,
                          const Variables& variables);
    NumeralForm (*applicate)(const Decimal& number, std::string_view unit_id,
                             const Variables& variables);
};
std::string apply_numeral_rules(std::span<const NumeralRule> rules, std::string_view distance,
                                std::string_view unit_id, const Variables& variables);

// The unit id with a suffix appended ("nav.variable.UNIT.meters" and
// ".genitive"), and with "UNIT" replaced by "DISTANCE".
std::string with_suffix(std::string_view unit_id, std::string_view suffix);
std::string distance_id(std::string_view unit_id, std::string_view suffix);

// Unit declension by a table keyed by the translated unit word: the number
// printed in its plain form with the decimal comma, one blank and the unit
// word, which becomes its mapped form when the number is over 1 and under 5.
// A distance text that does not read as a decimal number is spoken as given
// (with the decimal comma) and keeps the plain unit word.
struct UnitWordForm {
    std::string_view word;      // the unit word as the variables give it
    std::string_view over_one;  // its form after a number over 1 and under 5
};
std::string decline_by_unit_word(std::span<const UnitWordForm> mapping, std::string_view distance,
                                 std::string_view unit_id, const Variables& variables);

// ---------------------------------------------------------------- words

// True when the bytes [start, start + length) of `text` are a whole word:
// neither the character before nor the one after is a word character. Word
// characters are ASCII letters and digits and every non-ASCII character but
// the no-break space, the general punctuation block (U+2000-U+206F, which
// holds the typographic spaces, dashes and quotation marks), guillemets and
// the CJK symbols and punctuation (U+3000-U+303F).
bool is_whole_word(std::string_view text, std::size_t start, std::size_t length);

// Which of `words` the text holds, in one pass over its blanks: each word
// begins with a blank (" улица"), and holds[i] tells whether words[i]
// stands anywhere in the text. A quick test for rules that need a word
// after a blank, cheaper than one search per word when the words begin
// with the same few bytes (the first byte of every Cyrillic letter).
void find_blank_words(std::string_view text, std::span<const std::string_view> words,
                      std::span<bool> holds);

// Every occurrence of `from`, left to right without overlap, replaced by
// `to`. With `whole_words`, only occurrences that are whole words.
std::string replace_text(std::string_view text, std::string_view from, std::string_view to,
                         bool whole_words = false, long max_replacements = -1);
// The same for a needle searched many times.
std::string replace_text(std::string_view text, const text::Needle& from, std::string_view to,
                         bool whole_words = false, long max_replacements = -1);

// ---------------------------------------------------------------- rule tables

// One sentence rule: a pattern with its replacement ("%1" and so on), a
// literal text, or a whole word, rewriting every occurrence from the left
// unless a limit is given.
class SentenceRule {
public:
    using Gate = text::Needle;

    static SentenceRule pattern(std::string pattern, std::string replacement,
                                long max_replacements = -1);
    // A pattern whose every match holds the text `anchor`: a sentence
    // without it is passed over without matching.
    static SentenceRule anchored_pattern(std::string anchor, std::string pattern,
                                         std::string replacement, long max_replacements = -1);
    static SentenceRule literal(std::string from, std::string to, long max_replacements = -1);
    static SentenceRule word(std::string from, std::string to, long max_replacements = -1);

    // The rule with `gate`, a text that every match of it holds, which the
    // rules next to it in the table that share the same gate share: a
    // sentence without it is passed over for all of them at once. A literal
    // rule or a word must hold its gate (std::invalid_argument otherwise).
    SentenceRule sharing(std::string gate) &&;

    std::string apply(std::string_view text) const;
    // The rule applied to `text` itself, which is only rewritten where the
    // rule matched; false when it did not.
    bool apply_in_place(std::string& text) const;
    // apply_in_place for a text that may_apply has been given already.
    bool rewrite_in_place(std::string& text) const { return rewrite_in_place(text, 0); }
    // False when the rule cannot change the text: it lacks the literal text,
    // the word or the anchor. True for a pattern without an anchor.
    bool may_apply(std::string_view text) const { return applies_from(text) != kCannotApply; }

private:
    enum class Kind { pattern, literal, word };
    SentenceRule(Kind kind, std::string from, std::string to, long max_replacements);

    static constexpr std::size_t kCannotApply = std::string_view::npos;
    // kCannotApply where may_apply is false; else the offset before which
    // no change can begin: that of the anchor where every match of the
    // pattern begins with it, 0 otherwise.
    std::size_t applies_from(std::string_view text) const;
    // The rewrite of a text that applies_from gave `from` for.
    bool rewrite_in_place(std::string& text, std::size_t from) const;

    Kind kind_;
    std::optional<text::Pattern> pattern_;
    std::optional<text::Replacement> replacement_;  // of the pattern
    std::string from_;
    std::string to_;
    long max_replacements_;
    text::Needle needed_;  // the literal text, the word or the anchor; empty for none
    text::Needle gate_;    // shared with the rules next to it; empty for none
    bool needs_decimal_point_ = false;  // a match holds a full stop between digits
    bool begins_with_anchor_ = false;   // every match of the pattern begins with the anchor

    friend SentenceRule anchored_decimal_comma(std::string_view anchor, bool one_digit_each);
    friend std::string apply_sentence_rules(std::string sentence,
                                            std::span<const SentenceRule> rules);
};

// The rules in order, each over the output of the one before, on the
// sentence with its protected spans masked (translations/guard.hpp). A rule
// that cannot apply is passed over, and a sentence that no rule can change
// is handed back as it is, without being masked.
std::string apply_sentence_rules(std::string sentence, std::span<const SentenceRule> rules);

// The anchored decimal comma as a rule: wherever `anchor` is followed by
// exactly one ASCII white-space character, a run of digits, a full stop, a
// run of digits and one white-space character, the full stop becomes a
// comma. With `one_digit_each`, each run is exactly one digit.
SentenceRule anchored_decimal_comma(std::string_view anchor, bool one_digit_each = false);

}  // namespace routespeak::lang
