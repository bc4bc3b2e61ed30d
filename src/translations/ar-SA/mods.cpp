/*
 * Builds a spoken distance by matching the unit id to a table row, reading the distance as a
 * number, and letting that number pick which of the row's keys is looked up in the variables. The
 * table lookup is shared with the check for whether a unit can be spoken, so both agree on the
 * base unit. No state is kept between calls.
 */
#include "translations/ar-SA/mods.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "translations/helpers.hpp"
#include "translations/unit_first.hpp"

namespace routespeak::ar_sa {

namespace {

// The base units, searched for in the unit id in this order, and the row of
// each form: the forms by remainder for kilometer and mile, one row for the
// others.
struct BaseUnit {
    std::string_view found_by;
    std::string_view singular;
    std::string_view dual;
    std::string_view below10;
    std::string_view below100;
};

// "kilometer" must stand before "meter", which it contains: the first hit wins, so the other order
// would read kilometers as meters.
constexpr std::array<BaseUnit, 5> kUnitTable = {{
    {"feet", "nav.variable.UNIT.foot", "", "", ""},
    {"kilometer", "nav.variable.UNIT.kilometer", "nav.variable.UNIT.kilometers.dual",
     "nav.variable.UNIT.kilometers.below10", "nav.variable.UNIT.kilometers.below100"},
    {"meter", "nav.variable.UNIT.meter", "", "", ""},
    {"mile", "nav.variable.UNIT.mile", "nav.variable.UNIT.miles.dual",
     "nav.variable.UNIT.miles.below10", "nav.variable.UNIT.miles.below100"},
    {"yard", "nav.variable.UNIT.yard", "", "", ""},
}};

const BaseUnit* base_unit(std::string_view unit_id) {
    for (const BaseUnit& unit : kUnitTable) {
        if (unit_id.find(unit.found_by) != std::string_view::npos) {
            return &unit;
        }
    }
    return nullptr;
}

// An empty dual key marks a unit with a single row.
bool is_counted_by_remainder(const BaseUnit& unit) { return !unit.dual.empty(); }

std::string_view form_by_remainder(const BaseUnit& unit, double value) {
    if (!is_counted_by_remainder(unit)) {
        return unit.singular;
    }
    // The fraction survives: 102 leaves 2 and takes the dual, but 2.5 matches neither the dual nor
    // 3 to 10 and falls through to below100. 100 leaves 0, hence the singular.
    const double r = std::fmod(value, 100.0);
    if (r <= 1) {
        return unit.singular;
    }
    if (r == 2) {
        return unit.dual;
    }
    if (r >= 3 && r <= 10) {
        return unit.below10;
    }
    return unit.below100;
}

}  // namespace

bool speaks_unit(std::string_view distance_unit, const Variables& variables) {
    const BaseUnit* unit = base_unit(distance_unit);
    return unit != nullptr && variables.text(unit->singular) != nullptr;
}

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    const BaseUnit* unit = base_unit(distance_unit);
    if (unit == nullptr) {
        return std::string(distance);
    }
    const std::optional<lang::Decimal> number = lang::read_decimal(distance);
    if (!number) {
        return lang::unit_first_for_one(distance, false, variables.text(unit->singular));
    }
    const std::string* word = variables.text(form_by_remainder(*unit, number->value));
    // Tests the whole value, not the remainder: 102 also gets the dual word but keeps its number.
    if (number->value == 2 && is_counted_by_remainder(*unit) && word != nullptr) {
        return *word;
    }
    return lang::unit_first_for_one(lang::plain_number(number->value), number->value == 1, word);
}

}  // namespace routespeak::ar_sa
