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
std::optional<Word> get_instruction_class(
    std::optional<std::string_view> id, std::optional<std::string_view> street_road_class,
    std::optional<std::string_view> next_street_road_class);

// Meters, the spoken unit in lower case, and the host's display text.
Distance get_distance(const std::optional<double>& dist_to,
                      std::optional<std::string_view> dist_unit,
                      std::optional<std::string_view> dist_to_unit_string);

// "street" (also for "RURAL" and "URBAN"), "highway" or "urban_highway".
std::optional<Word> get_road_class(std::optional<std::string_view> road_class);

// "end" or "stopover".
std::optional<Word> get_arrival_class(std::optional<std::string_view> id);

// "left", "right" or "front".
std::optional<Word> get_side_of_road(std::optional<std::string_view> side_of_destination);

// The landmarks keyed by the engine's kinds ("t-junction" becomes
// "t_junction"); nullopt when the host gave none of the three kinds.
std::optional<NaturalGuidanceTable> get_natural_guidance(
    const std::optional<std::map<std::string, LandmarkRecord>>& natural_guidance);

// The first name of the list with its phonetic form and that form's language;
// nullopt for an absent or empty list.
std::optional<DirectionElement> get_direction_element(
    const std::optional<NameList>& names, std::optional<std::string_view> phonetic_form,
    std::optional<std::string_view> phonetic_language);

// The exit to take from a roundabout, when above 0 and whole.
std::optional<double> get_roundabout_exit_number(const std::optional<double>& extra_integer);

// The turn in lower case when it is one of the twelve host turns.
std::optional<Word> get_turn(std::optional<std::string_view> turn);

// "regular" or "urban" for the four highway entries.
std::optional<Word> get_highway_category(std::optional<std::string_view> id);

// The side roads before a left or right turn on the turn's side, when above 0.
std::optional<double> get_breaks_before_turn(std::optional<std::string_view> turn,
                                             const std::optional<double>& exits_left,
                                             const std::optional<double>& exits_right);

// True when leaving a highway, false when continuing on one or at a junction.
std::optional<bool> get_leaving_highway(std::optional<std::string_view> id);

// The host's lane list when every value lies from -1 to 2.
std::optional<std::vector<double>> get_lane_information(
    const std::optional<std::vector<double>>& lane_information);

}  // namespace routespeak
