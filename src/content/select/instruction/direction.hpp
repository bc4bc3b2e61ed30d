// Which names a maneuver speaks (street, route, signpost; a highway exit's
// name), under a distance limit and a filter rule, and the preposition of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/rules.hpp"
#include "content/types.hpp"

namespace routespeak {

// The selected names, each a copy carrying its preposition id. A selected
// signpost route is kept as the route.
// (A constructor of its own, as the records it holds have.)
struct DirectionInformation {
    DirectionInformation() noexcept {}

    std::optional<DirectionElement> street;
    std::optional<DirectionElement> route;
    std::optional<DirectionElement> signpost;

    bool empty() const { return !street && !route && !signpost; }
};

// The selected exit name of a highway turn (a copy, without preposition).
struct HighwayExitInformation {
    std::optional<DirectionElement> exit_name;
};

// False when a limit for the trigger and road class comes back and the
// distance lies strictly beyond it. A distance that is not known is never
// beyond a limit.
bool use_direction_information(std::string_view trigger,
                               std::optional<std::string_view> road_class,
                               std::optional<double> distance_in_meters,
                               const ConfigNode* direction_information_limit);
bool get_skip_direction_information(std::string_view trigger,
                                    std::optional<std::string_view> road_class,
                                    std::optional<double> distance_in_meters,
                                    const ConfigNode* direction_information_limit);

// "{" + the present names among street, route, signpost_route, signpost
// joined by "," + "}"; nullopt when none is present.
std::optional<Word> get_direction_information_key(
    const std::optional<DirectionElement>& street, const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost);

// The names that the filter rule lists for this maneuver, with prepositions
// chosen by the action and purpose. Empty when no name is present; nullopt
// when the rule gives no list.
std::optional<DirectionInformation> get_direction_information(
    std::optional<std::string_view> order, std::string_view trigger,
    std::optional<std::string_view> instruction_class,
    std::optional<std::string_view> road_class, const std::optional<DirectionElement>& street,
    const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost, const ConfigNode* direction_information_rules,
    std::optional<std::string_view> action, std::optional<std::string_view> purpose);

// The slots of a record that selected names are copied into.
struct DirectionSlots {
    std::optional<DirectionElement>& street;
    std::optional<DirectionElement>& route;
    std::optional<DirectionElement>& signpost;
};

// What the filter rule is asked about a maneuver, with its names, the action
// and the purpose that choose the prepositions.
struct DirectionQuestion {
    std::optional<std::string_view> order;
    std::string_view trigger;
    std::optional<std::string_view> instruction_class;
    std::optional<std::string_view> road_class;
    const std::optional<DirectionElement>& street;
    const std::optional<DirectionElement>& route;
    const std::optional<DirectionElement>& signpost_route;
    const std::optional<DirectionElement>& signpost;
    const ConfigNode* direction_information_rules;
    std::optional<std::string_view> action;
    std::optional<std::string_view> purpose;
};

// The selection of get_direction_information, with the names copied straight
// into `out`, which holds none of them yet. False when the rule gives no list
// (nothing is copied).
bool select_direction_information(const DirectionQuestion& question, DirectionSlots out);

// "{exit_name}" when there is an exit name.
std::optional<Word> get_exit_key(const std::optional<DirectionElement>& exit_name);

// The exit name to speak: nullopt without either rule, without an exit name
// or without a listed "exit_name"; an empty record beyond the distance limit.
std::optional<HighwayExitInformation> get_highway_exit_information(
    std::optional<std::string_view> order, std::string_view trigger,
    const std::optional<DirectionElement>& exit_name, std::optional<std::string_view> road_class,
    std::optional<double> distance_in_meters, const ConfigNode* direction_information_limit,
    const ConfigNode* highway_exit_rules);

std::optional<Word> _get_preposition_id(std::string_view direction_element_name,
                                               std::optional<std::string_view> action,
                                               std::optional<std::string_view> purpose);
// The signpost cut to its first destination (name before the first ",",
// phonetic form before the first "<break>").
DirectionElement _get_filtered_signpost(const DirectionElement& signpost);
// The text before the first `separator` (all of it when there is none).
std::string_view _get_first_segment(std::string_view text, std::string_view separator);

}  // namespace routespeak
