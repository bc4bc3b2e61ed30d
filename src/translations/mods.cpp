#include "translations/mods.hpp"

namespace routespeak {

std::string base_get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                     const Variables& variables) {
    std::string phrase(distance);
    if (const std::string* unit = variables.text(distance_unit)) {
        // Added only with a unit word.
        phrase += ' ';
        phrase += *unit;
    }
    return phrase;
}

bool base_speaks_unit(std::string_view distance_unit, const Variables& variables) {
    return variables.text(distance_unit) != nullptr;
}

std::string base_apply_language_specific_mods(std::string sentence) { return sentence; }

}  // namespace routespeak
