// The engine's own records: message tables (what extraction found), content
// tables (what selection chose) and the prompt table handed to realization.
// An absent field is an empty optional.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "routespeak/input.hpp"

namespace routespeak {

// A street, route, signpost or exit name as spoken.
struct DirectionElement {
    std::string name;
    std::optional<std::string> phonetic_form;
    std::optional<std::string> phonetic_language;
    std::optional<std::string> orthographic_language;
    std::optional<std::string> preposition_id;  // set by selection only
};

// The distance of a maneuver.
struct Distance {
    std::optional<double> value_in_meters;
    std::optional<std::string> unit;  // lower case
    std::optional<std::string> formatted_value_in_units;
};

// Landmark kinds of the engine: "traffic_light", "stop_sign", "t_junction".
using NaturalGuidanceTable = std::map<std::string, LandmarkRecord>;

struct MessageTable {
    // Common fields.
    std::string trigger;        // lower case
    std::string trigger_class;  // "instruction", "simple_warning", ...
    std::string vp_supported_lang_code;
    std::string vp_marc_lang_code;
    std::optional<std::string> order;  // "single", "first", "second"

    // Warning fields.
    std::optional<std::string> use_speed_warner;
    std::optional<bool> above_speed_limit;
    std::optional<std::string> use_speed_camera;

    // Instruction fields (every class).
    std::optional<std::string> instruction_class;
    std::optional<std::string> road_class;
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
    std::optional<std::string> arrival_class;
    std::optional<std::string> side_of_road;
    std::optional<double> roundabout_exit_number;
    std::optional<std::string> turn;
    std::optional<double> breaks_before_turn;
    std::optional<std::string> highway_category;
    std::optional<bool> leaving_highway;
    std::optional<std::vector<double>> lane_information;
};

// Phrase ids chosen for one turn.
struct TurnInformation {
    std::optional<std::string> move_phrase_id;
    std::string turn_clause_id;
    std::optional<std::string> lane_phrase_id;
};

// One landmark as chosen for a maneuver.
struct NaturalGuidanceElement {
    std::string type;  // "traffic_light", "stop_sign", "t_junction"
    std::optional<double> count;
    std::optional<double> importance;
    std::optional<double> dist_to_first_element;
};

struct ContentTable {
    std::optional<std::string> prompt_class;  // "instruction", "notification"
    std::optional<std::string> class_;        // the field "class"
    std::optional<std::string> vp_marc_lang_code;
    std::optional<std::string> vp_supported_lang_code;
    std::optional<std::string> time;  // "-", "now", "afterdistance"
    std::optional<std::string> distance_unit_phrase_id;
    std::optional<std::string> distance_value;
    std::optional<std::string> immediately;
    std::optional<std::string> additional_information;
    std::optional<std::string> action;
    std::optional<std::string> purpose;
    std::optional<std::string> highway_category;
    std::optional<std::string> goal;
    std::optional<std::string> side_of_road;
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
    ContentTable current;
    std::optional<ContentTable> next;
    std::optional<std::string> prompt_id;
};

}  // namespace routespeak
