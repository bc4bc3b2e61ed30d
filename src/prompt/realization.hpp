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

// The content of the maneuver, or nullptr when there is no second one.
const ContentTable* content_of(const PromptTable& table, SegmentOrder order);

// One clause being filled, and the clause whose filling asked for it.
struct ClauseFrame {
    std::string_view clause_id;
    SegmentOrder segment_order;
    const ClauseFrame* outer;
};

// The language's tables handed through every substitution, and the output
// format, which decides how transcribed names are laid out.
struct Substitutes {
    const Variables& variables;
    const TextTable& clauses;
    std::string_view output_format;  // "ssml", "raw" or "tts01"
    std::string_view clauses_file;   // for errors about a missing clause
    // The clauses being filled, innermost first: a clause that asks for
    // itself again is a defect of the package, not an endless loop.
    const ClauseFrame* filling = nullptr;
};

// Fills the template's placeholders. `mods` is the language's hooks when a
// template is filled and nullptr when a clause is filled.
std::string _substitute_placeholders(std::string_view tmpl, const PromptTable& prompt_table,
                                     const Substitutes& substitutes, const Mods* mods);
// The same, appended to `out`: clauses and names are written straight into
// the sentence that asks for them.
void append_substituted(std::string& out, std::string_view tmpl, const PromptTable& prompt_table,
                        const Substitutes& substitutes, const Mods* mods);

std::string _cleanup(std::string phrase);

// Clause and phrase choice. A clause id without a row throws PackageError.
std::string _get_turn_keep_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order);
std::string _get_direction_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order);
// The two clauses above, appended to `out`.
void append_turn_keep_phrase(std::string& out, const PromptTable& prompt_table,
                             const Substitutes& substitutes, SegmentOrder segment_order);
void append_direction_phrase(std::string& out, const PromptTable& prompt_table,
                             const Substitutes& substitutes, SegmentOrder segment_order);
std::optional<std::string> _get_natural_guidance(const NaturalGuidanceElement* element,
                                                 const Variables& variables);
std::optional<std::string> _get_immediately_phrase(std::optional<std::string_view> phrase_id,
                                                   const Variables& variables);
std::optional<std::string> _get_again_phrase(const PromptTable& prompt_table,
                                             const Variables& variables);

// Distance and mile phrases.
std::string _get_distance(const PromptTable& prompt_table, const Variables& variables,
                          const Mods& mods);
std::optional<std::string> _adapt_mile_phrase(std::string_view distance_value,
                                              std::string_view distance_unit,
                                              const Variables& variables);

// Spoken names. `marc_code` is the package's voice-language code and
// `supported_lang_code` its two-letter language code, both lower case as the
// prompt table carries them; an empty output format means "ssml".
std::string _get_direction(const DirectionElement* element,
                           std::optional<std::string_view> marc_code,
                           std::optional<std::string_view> supported_lang_code,
                           std::string_view output_format);
// The same, appended to `out`.
void append_direction(std::string& out, const DirectionElement* element,
                      std::optional<std::string_view> marc_code,
                      std::optional<std::string_view> supported_lang_code,
                      std::string_view output_format);
bool _phonemes_supported(std::string_view output_format);
std::string _get_phoneme(std::string_view information_string,
                         std::optional<std::string_view> information_phoneme,
                         std::optional<std::string_view> phoneme_lang_code,
                         std::optional<std::string_view> marc_code,
                         std::optional<std::string_view> supported_lang_code,
                         std::string_view output_format);
std::string _build_ssml_phoneme(std::string_view nuance_lang_code, std::string_view phoneme,
                                std::string_view orthographic);

// The TTS voice code of a package's upper-cased voice-language code, and the
// voice code that reads a transcription of an upper-cased phonetic language.
std::optional<std::string_view> marc_to_nuance(std::string_view marc_code);
std::optional<std::string_view> phoneme_lang_to_nuance(std::string_view phoneme_lang_code);

}  // namespace routespeak
