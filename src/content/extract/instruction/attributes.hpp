// Readers that turn the host's maneuver fields into the engine's vocabulary.
// Each gives nullopt for a value outside its vocabulary, so that selection
// treats an unrecognised value like a missing one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/types.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

// "arrival", "uturn", "ferry", "exit_roundabout", "roundabout",
// "enter_highway", "junction" or "highway_turn"; a "JUNCTION" between two
// highway classes is a "highway_turn".
std::optional<std::string> get_instruction_class(
    const std::optional<std::string>& id, const std::optional<std::string>& street_road_class,
    const std::optional<std::string>& next_street_road_class);

// Meters, the spoken unit in lower case, and the host's display text.
Distance get_distance(const std::optional<double>& dist_to,
                      const std::optional<std::string>& dist_unit,
                      const std::optional<std::string>& dist_to_unit_string);

// "street" (also for "RURAL" and "URBAN"), "highway" or "urban_highway".
std::optional<std::string> get_road_class(const std::optional<std::string>& road_class);

// "end" or "stopover".
std::optional<std::string> get_arrival_class(const std::optional<std::string>& id);

// "left", "right" or "front".
std::optional<std::string> get_side_of_road(const std::optional<std::string>& side_of_destination);

// The landmarks keyed by the engine's kinds ("t-junction" becomes
// "t_junction"); nullopt when the host gave none of the three kinds.
std::optional<NaturalGuidanceTable> get_natural_guidance(
    const std::optional<std::map<std::string, LandmarkRecord>>& natural_guidance);

// The first name of the list with its phonetic form and that form's language;
// nullopt for an absent or empty list.
std::optional<DirectionElement> get_direction_element(
    const std::optional<NameList>& names, const std::optional<std::string>& phonetic_form,
    const std::optional<std::string>& phonetic_language);

// The exit to take from a roundabout, when above 0.
std::optional<double> get_roundabout_exit_number(const std::optional<double>& extra_integer);

// The turn in lower case when it is one of the twelve host turns.
std::optional<std::string> get_turn(const std::optional<std::string>& turn);

// "regular" or "urban" for the four highway entries.
std::optional<std::string> get_highway_category(const std::optional<std::string>& id);

// The side roads before a left or right turn on the turn's side, when above 0.
std::optional<double> get_breaks_before_turn(const std::optional<std::string>& turn,
                                             const std::optional<double>& exits_left,
                                             const std::optional<double>& exits_right);

// True when leaving a highway, false when continuing on one or at a junction.
std::optional<bool> get_leaving_highway(const std::optional<std::string>& id);

// The host's lane list when every value lies from -1 to 2.
std::optional<std::vector<double>> get_lane_information(
    const std::optional<std::vector<double>>& lane_information);

}  // namespace routespeak
