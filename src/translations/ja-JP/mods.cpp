/*
 * Builds Japanese distance phrases by reading the distance text as a decimal, choosing a numeral
 * form by its size and fraction, and appending the unit text directly. Text that is not a decimal
 * passes through unchanged. Whole numbers and the whole part of fractions share one converter,
 * which covers 1 to 999 and falls back to ASCII digits elsewhere. A separate sentence hook
 * collapses a doubled exit word through the shared rule runner.
 */
#include "translations/ja-JP/mods.hpp"

#include <array>
#include <optional>
#include <utility>

#include "translations/helpers.hpp"

namespace routespeak::ja_jp {

namespace {

constexpr std::string_view kHundreds = "百";
constexpr std::string_view kTens = "十";
constexpr std::string_view kZero = "零";
constexpr std::string_view kPoint = "点";

// The sign of a digit in a place with its place sign ("百", "十"): the digit's
// own sign only when it is over 1.
void append_place(std::string& out, unsigned digit, std::string_view place_sign) {
    if (digit == 0) {
        return;
    }
    if (digit > 1) {
        out += kNumberToString[digit];
    }
    out += place_sign;
}

// A number below 1000 with a fraction: the whole part, "点" and the digits
// after the point one by one, without trailing zeros.
std::string fraction_numeral(const lang::Decimal& number) {
    // Zero is handled here because the converter would return the ASCII "0" for it.
    const std::uint64_t whole = number.whole_value();
    std::string out(whole == 0 ? std::string(kZero) : convert_numeric_to_string(whole));
    std::string_view fraction = number.fraction;
    // Cuts after the last nonzero digit: "50" has it at index 0, so one character, "5", is kept.
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    out += kPoint;
    for (const char digit : fraction) {
        // The table entry for 0 is empty, so a zero needs its own sign or it would vanish: "1.05"
        // gives "一点零五".
        out += digit == '0' ? kZero : kNumberToString[static_cast<unsigned>(digit - '0')];
    }
    return out;
}

std::string spoken_number(std::string_view distance) {
    const std::optional<lang::Decimal> number = lang::read_decimal(distance);
    if (!number) {
        return std::string(distance);
    }
    // Tested before the fraction, so "1000.5" stays in ASCII digits instead of mixing them with
    // "点".
    if (number->value >= 1000) {
        return lang::plain_number(number->value);
    }
    if (number->is_fractional()) {
        return fraction_numeral(*number);
    }
    return convert_numeric_to_string(number->whole_value());
}

const std::array<lang::SentenceRule, 1>& sentence_rules() {
    static const std::array<lang::SentenceRule, 1> rules = {
        lang::SentenceRule::literal("出口出口", "出口"),
    };
    return rules;
}

}  // namespace

std::string convert_numeric_to_string(std::uint64_t number) {
    // The upper bound also keeps the hundreds digit within the sign table, since 1000 / 100 would
    // give index 10.
    if (number == 0 || number >= 1000) {
        return std::to_string(number);
    }
    const auto hundreds = static_cast<unsigned>(number / 100);
    const auto tens = static_cast<unsigned>(number / 10 % 10);
    const auto ones = static_cast<unsigned>(number % 10);
    std::string out;
    append_place(out, hundreds, kHundreds);
    append_place(out, tens, kTens);
    if (ones > 0) {
        out += kNumberToString[ones];
    }
    return out;
}

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    std::string phrase = spoken_number(distance);
    if (const std::string* unit = variables.text(distance_unit)) {
        phrase += *unit;
    }
    return phrase;
}

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), sentence_rules());
}

}  // namespace routespeak::ja_jp
