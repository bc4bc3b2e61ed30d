/*
 * Rewrites the end of a whole number as Bulgarian speaks it, then adds the unit word. The number
 * text is settled first, by a gendered word for the last digit or else by the rule for a final 50;
 * the decimal comma and the unit follow.
 */
#include "translations/bg-BG/mods.hpp"

#include <cstdint>
#include <optional>

#include "translations/helpers.hpp"

namespace routespeak::bg_bg {

namespace {

// The word for the last digit in the unit's gender, from
// nav.variable.DISTANCE.<digit>.<unit>.
const std::string* gender_word(unsigned digit, std::string_view unit_id,
                               const Variables& variables) {
    // The key takes just the part after the last point; an id without a point is used whole.
    const std::size_t last_point = unit_id.rfind('.');
    const std::string_view unit =
        last_point == std::string_view::npos ? unit_id : unit_id.substr(last_point + 1);
    std::string key = "nav.variable.DISTANCE.";
    key += std::to_string(digit);
    key += '.';
    key += unit;
    return variables.text(key);
}

// The rest before the last part, " и " and the part; the part alone when
// nothing is left.
std::string with_conjunction(std::uint64_t rest, std::string_view part) {
    std::string text = rest == 0 ? std::string() : std::to_string(rest) + " и ";
    text += part;
    return text;
}

std::string number_text(std::string_view distance, std::string_view unit_id,
                        const Variables& variables) {
    const std::optional<lang::Decimal> number = lang::read_decimal(distance);
    if (!number || number->is_fractional()) {
        return std::string(distance);
    }
    const std::uint64_t whole = number->whole_value();
    const unsigned ones = static_cast<unsigned>(whole % 10);
    const unsigned tens = static_cast<unsigned>(whole / 10 % 10);
    // Numbers ending in 10 to 19 are left out, so 11 does not become "10 и" and a word. For 21 the
    // rest is 21 - 1 = 20.
    if (tens != 1) {
        if (const std::string* word = gender_word(ones, unit_id, variables)) {
            return with_conjunction(whole - ones, *word);
        }
    }
    // Reached when no row exists for the digit 0: 150 gives "100 и 50", while 55 stays as given.
    if (ones == 0 && tens == 5) {
        return with_conjunction(whole - 50, "50");
    }
    return std::string(distance);
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    // Fractions come back from number_text unchanged, so their decimal point is still there to
    // replace.
    const std::string number = lang::decimal_comma(number_text(distance, distance_unit, variables));
    return lang::join_distance(number, distance_unit, distance_unit, variables);
}

}  // namespace routespeak::bg_bg
