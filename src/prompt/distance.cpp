// The distance phrase: a fixed mile phrase where the language has one,
// otherwise the language's distance hook.
#include <algorithm>
#include <cmath>

#include "prompt/realization.hpp"
#include "text/host_text.hpp"
#include "text/number.hpp"

namespace routespeak {

namespace {

constexpr std::string_view kMile = "nav.variable.UNIT.mile";
constexpr std::string_view kMiles = "nav.variable.UNIT.miles";

}  // namespace

std::string _get_distance(const PromptTable& prompt_table, const Variables& variables,
                          const Mods& mods) {
    const ContentTable& content = prompt_table.current;
    if (!content.distance_value) {
        return {};
    }
    const std::string_view unit = content.distance_unit_phrase_id
                                      ? std::string_view(*content.distance_unit_phrase_id)
                                      : std::string_view();
    // The distance is the host's text: its "<" and ">" enter the sentence as
    // host text's own bytes, before the hook reads it.
    std::string_view distance = *content.distance_value;
    std::string as_data;
    if (std::any_of(distance.begin(), distance.end(),
                    [](char c) { return text::host_byte(c) != c; })) {
        text::append_host_text(as_data, distance);
        distance = as_data;
    }
    if (auto mile_phrase = _adapt_mile_phrase(distance, unit, variables)) {
        return *std::move(mile_phrase);
    }
    return mods.get_distance_phrase(distance, unit, variables);
}

std::optional<std::string> _adapt_mile_phrase(std::string_view distance_value,
                                              std::string_view distance_unit,
                                              const Variables& variables) {
    // Only miles have mile phrases: other units need no reading of the text.
    if (distance_unit != kMile && distance_unit != kMiles) {
        return std::nullopt;
    }
    // A text that is no number has no mile phrase; the hook gets it as it is.
    const std::optional<double> distance = text::parse_number(distance_value);
    if (!distance) {
        return std::nullopt;
    }
    const double whole = std::floor(*distance);
    const double fraction = *distance - whole;
    std::string phrase_id;
    if (distance_unit == kMiles && whole == 0) {
        if (fraction == 0.25) {
            phrase_id = "nav.variable.DISTANCE.quartermile";
        } else if (fraction == 0.5) {
            phrase_id = "nav.variable.DISTANCE.halfmile";
        } else if (fraction == 0.75) {
            phrase_id = "nav.variable.DISTANCE.threequartersmile";
        }
    } else if ((distance_unit == kMile || distance_unit == kMiles) && whole >= 1 && whole <= 9 &&
               fraction == 0.5) {
        phrase_id = "nav.variable.DISTANCE.";
        phrase_id += static_cast<char>('0' + static_cast<int>(whole));
        phrase_id += "andhalfmiles";
    }
    if (phrase_id.empty()) {
        return std::nullopt;
    }
    if (const std::string* phrase = variables.text(phrase_id)) {
        return *phrase;
    }
    return std::nullopt;
}

}  // namespace routespeak
