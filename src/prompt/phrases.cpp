// Placeholder until clause and phrase choice lands.
#include "prompt/realization.hpp"

namespace routespeak {

std::string _get_turn_keep_phrase(const PromptTable&, const Substitutes&, SegmentOrder) { return {}; }
std::string _get_direction_phrase(const PromptTable&, const Substitutes&, SegmentOrder) { return {}; }
std::optional<std::string> _get_natural_guidance(const NaturalGuidanceElement*, const Variables&) {
    return std::string();
}
std::optional<std::string> _get_immediately_phrase(const std::optional<std::string>& phrase_id,
                                                   const Variables& variables) {
    if (!phrase_id) {
        return std::string();
    }
    const std::string* phrase = variables.text(*phrase_id);
    return phrase ? std::optional<std::string>(*phrase) : std::nullopt;
}
std::optional<std::string> _get_again_phrase(const PromptTable&, const Variables&) {
    return std::string();
}

std::string _get_distance(const PromptTable& prompt_table, const Variables& variables,
                          const Mods& mods) {
    if (!prompt_table.current.distance_value) {
        return {};
    }
    return mods.get_distance_phrase(*prompt_table.current.distance_value,
                                    prompt_table.current.distance_unit_phrase_id.value_or(""),
                                    variables);
}
std::optional<std::string> _adapt_mile_phrase(std::string_view, std::string_view, const Variables&) {
    return std::nullopt;
}

std::string _get_direction(const DirectionElement* element, std::string_view, std::string_view,
                           std::string_view) {
    return element ? element->name : std::string();
}

}  // namespace routespeak
