/*
 * Fits the unit word to its number by handing a small word table to the shared declension helper.
 */
#include "translations/sr-CS/mods.hpp"

#include <array>

#include "translations/helpers.hpp"

namespace routespeak::sr_cs {

namespace {

// Rows match the spoken word, not the unit id: 2 turns "milja" into "milje", while "metara",
// having no row, stays.
constexpr std::array<lang::UnitWordForm, 2> kDistanceUnitMapping = {{
    {"kilometara", "kilometra"},
    {"milja", "milje"},
}};

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decline_by_unit_word(kDistanceUnitMapping, distance, distance_unit, variables);
}

}  // namespace routespeak::sr_cs
