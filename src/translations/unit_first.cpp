/*
 * Joins a number and its unit word with one blank, unit first when the caller sets `is_one`; the
 * number's text is not examined here.
 */
#include "translations/unit_first.hpp"

namespace routespeak::lang {

std::string unit_first_for_one(std::string_view number, bool is_one, const std::string* unit) {
    if (unit == nullptr) {
        return std::string(number);
    }
    std::string phrase;
    phrase.reserve(number.size() + 1 + unit->size());
    if (is_one) {
        phrase.append(*unit).append(1, ' ').append(number);
    } else {
        phrase.append(number).append(1, ' ').append(*unit);
    }
    return phrase;
}

}  // namespace routespeak::lang
