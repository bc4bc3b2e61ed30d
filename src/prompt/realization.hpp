// Internal interface of realization: the resolver and the phrase choices it
// calls for each template placeholder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/types.hpp"
#include "translations/mods.hpp"
#include "translations/tables.hpp"

namespace routespeak {

// Which maneuver a phrase is made for.
enum class SegmentOrder { current, next };

// The language's tables handed through every substitution, and the output
// format, which decides how transcribed names are laid out.
struct Substitutes {
    const Variables& variables;
    const TextTable& clauses;
    std::string_view output_format;  // "ssml", "raw" or "tts01"
    std::string_view clauses_file;   // for errors about a missing clause
};

// Fills the template's placeholders. `mods` is the language's hooks when a
// template is filled and nullptr when a clause is filled.
std::string _substitute_placeholders(std::string_view tmpl, const PromptTable& prompt_table,
                                     const Substitutes& substitutes, const Mods* mods);

std::string _cleanup(std::string phrase);

// Clause and phrase choice.
std::string _get_turn_keep_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order);
std::string _get_direction_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order);
std::optional<std::string> _get_natural_guidance(const NaturalGuidanceElement* element,
                                                 const Variables& variables);
std::optional<std::string> _get_immediately_phrase(const std::optional<std::string>& phrase_id,
                                                   const Variables& variables);
std::optional<std::string> _get_again_phrase(const PromptTable& prompt_table,
                                             const Variables& variables);

// Distance and mile phrases.
std::string _get_distance(const PromptTable& prompt_table, const Variables& variables,
                          const Mods& mods);
std::optional<std::string> _adapt_mile_phrase(std::string_view distance_value,
                                              std::string_view distance_unit,
                                              const Variables& variables);

// Spoken names.
std::string _get_direction(const DirectionElement* element, std::string_view marc_code,
                           std::string_view supported_lang_code, std::string_view output_format);

}  // namespace routespeak
