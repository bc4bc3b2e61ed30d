// The engine's own records: message tables (what extraction found), content
// tables (what selection chose) and the prompt table handed to realization.
// An absent field is an empty optional.
//
// The large records have a default constructor of their own: one that is
// only implied lets value-initialization (`T{}`, `slot.emplace()`) clear the
// whole object byte by byte before constructing its members, a kilobyte and
// more on every call.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "routespeak/input.hpp"

namespace routespeak {

// A word of one of the engine's fixed vocabularies (a trigger, a class, an
// action, a phrase id ...): a view of text that outlives every record holding
// it, namely a literal, a row of a constant table or a text of the loaded
// rules. It is made from a literal, or from such a view by `Word::lasting`,
// and never from a string that may go away; copying one costs nothing.
class Word : public std::string_view {
public:
    constexpr Word() noexcept = default;
    template <std::size_t N>
    constexpr Word(const char (&text)[N]) noexcept : std::string_view(text, N - 1) {}
    // `text` must outlive every record the word is put into.
    static constexpr Word lasting(std::string_view text) noexcept { return Word(text, 0); }

private:
    constexpr Word(std::string_view text, int) noexcept : std::string_view(text) {}
};

// Builds a record where it is kept: `slot.emplace(BuiltBy{maker})` runs the
// maker straight into the optional's storage, so a large record is not made
// first and moved in afterwards.
template <typename Maker>
struct BuiltBy {
    Maker make;
    operator std::invoke_result_t<Maker&>() { return make(); }
};
template <typename Maker>
BuiltBy(Maker) -> BuiltBy<Maker>;

// A street, route, signpost or exit name as spoken.
struct DirectionElement {
    DirectionElement() noexcept {}

    std::string name;
    std::optional<std::string> phonetic_form;
    std::optional<std::string> phonetic_language;
    std::optional<std::string> orthographic_language;
    std::optional<Word> preposition_id;  // set by selection only
};

// The phrase id of a distance unit is this prefix and the unit
// ("nav.variable.UNIT.meters").
inline constexpr std::string_view kUnitPhrasePrefix = "nav.variable.UNIT.";

// The distance of a maneuver.
struct Distance {
    Distance() noexcept {}

    std::optional<double> value_in_meters;
    std::optional<std::string> unit;  // lower case
    std::optional<std::string> formatted_value_in_units;
};

// Landmark kinds of the engine: "traffic_light", "stop_sign", "t_junction".
using NaturalGuidanceTable = std::map<std::string, LandmarkRecord>;

struct MessageTable {
    MessageTable() noexcept {}

    // Common fields.
    Word trigger;        // lower case
    Word trigger_class;  // "instruction", "simple_warning", ...
    std::string vp_supported_lang_code;
    std::string vp_marc_lang_code;
    std::optional<Word> order;  // "single", "first", "second"

    // Warning fields.
    std::optional<std::string> use_speed_warner;
    std::optional<bool> above_speed_limit;
    std::optional<std::string> use_speed_camera;

    // Instruction fields (every class).
    std::optional<Word> instruction_class;
    std::optional<Word> road_class;
    Distance distance;
    std::optional<double> speed;
    std::optional<NaturalGuidanceTable> natural_guidance;

    // Class fields.
    std::optional<DirectionElement> street;
    std::optional<DirectionElement> route;
    std::optional<DirectionElement> signpost_route;
    std::optional<DirectionElement> signpost;
    std::optional<DirectionElement> current_route;
    std::optional<DirectionElement> exit_name;
    std::optional<Word> arrival_class;
    std::optional<Word> side_of_road;
    std::optional<double> roundabout_exit_number;
    std::optional<Word> turn;
    std::optional<double> breaks_before_turn;
    std::optional<Word> highway_category;
    std::optional<bool> leaving_highway;
    std::optional<std::vector<double>> lane_information;
};

// Phrase ids chosen for one turn.
struct TurnInformation {
    std::optional<Word> move_phrase_id;
    Word turn_clause_id;
    std::optional<std::string> lane_phrase_id;
};

// One landmark as chosen for a maneuver.
struct NaturalGuidanceElement {
    Word type;  // "traffic_light", "stop_sign", "t_junction"
    std::optional<double> count;
    std::optional<double> importance;
    std::optional<double> dist_to_first_element;
};

struct ContentTable {
    ContentTable() noexcept {}

    std::optional<Word> prompt_class;  // "instruction", "notification"
    std::optional<Word> class_;        // the field "class"
    std::optional<std::string> vp_marc_lang_code;
    std::optional<std::string> vp_supported_lang_code;
    std::optional<Word> time;  // "-", "now", "afterdistance"
    std::optional<std::string> distance_unit_phrase_id;
    std::optional<std::string> distance_value;
    std::optional<Word> immediately;
    std::optional<Word> additional_information;
    std::optional<Word> action;
    std::optional<Word> purpose;
    std::optional<Word> highway_category;
    std::optional<Word> goal;
    std::optional<Word> side_of_road;
    std::optional<std::string> roundabout_exit_number;
    std::optional<TurnInformation> turn_information;
    std::optional<DirectionElement> street;
    std::optional<DirectionElement> route;
    std::optional<DirectionElement> signpost;
    std::optional<DirectionElement> exit_name;
    std::optional<NaturalGuidanceElement> natural_guidance;
};

// The current content merged with the next one (its fields read as "next_"
// names), and the prompt id.
struct PromptTable {
    PromptTable() noexcept {}
    // The current content made by `content.make()` in place.
    template <typename Maker>
    explicit PromptTable(BuiltBy<Maker> content) : current(content.make()) {}

    ContentTable current;
    std::optional<ContentTable> next;
    std::optional<std::string> prompt_id;
};

}  // namespace routespeak
