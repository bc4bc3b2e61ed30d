#include "content/extract/instruction/attributes.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "text/pattern.hpp"

namespace routespeak {

namespace {

bool is_one_of(const std::optional<std::string>& value,
               std::initializer_list<std::string_view> vocabulary) {
    if (!value) {
        return false;
    }
    for (std::string_view word : vocabulary) {
        if (*value == word) {
            return true;
        }
    }
    return false;
}

bool mentions_highway(const std::optional<std::string>& road_class) {
    return road_class && road_class->find("HIGHWAY") != std::string::npos;
}

std::optional<double> positive(const std::optional<double>& value) {
    if (value && *value > 0) {
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> get_instruction_class(
    const std::optional<std::string>& id, const std::optional<std::string>& street_road_class,
    const std::optional<std::string>& next_street_road_class) {
    if (!id) {
        return std::nullopt;
    }
    if (*id == "JUNCTION") {
        return mentions_highway(street_road_class) && mentions_highway(next_street_road_class)
                   ? "highway_turn"
                   : "junction";
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kClasses = {{
        {"END", "arrival"},
        {"STOPOVER", "arrival"},
        {"UTURN", "uturn"},
        {"FERRY", "ferry"},
        {"ROUNDABOUT", "roundabout"},
        {"ENTER_ROUNDABOUT", "roundabout"},
        {"EXIT_ROUNDABOUT", "exit_roundabout"},
        {"ENTER_HIGHWAY", "enter_highway"},
        {"ENTER_URBAN_HIGHWAY", "enter_highway"},
        {"ENTER_HIGHWAY_RIGHT", "enter_highway"},
        {"ENTER_HIGHWAY_LEFT", "enter_highway"},
        {"CONTINUE_HIGHWAY", "highway_turn"},
        {"CONTINUE_URBAN_HIGHWAY", "highway_turn"},
        {"LEAVE_HIGHWAY", "highway_turn"},
        {"LEAVE_URBAN_HIGHWAY", "highway_turn"},
    }};
    for (const auto& [maneuver, instruction_class] : kClasses) {
        if (*id == maneuver) {
            return std::string(instruction_class);
        }
    }
    return std::nullopt;
}

Distance get_distance(const std::optional<double>& dist_to,
                      const std::optional<std::string>& dist_unit,
                      const std::optional<std::string>& dist_to_unit_string) {
    Distance distance;
    distance.value_in_meters = dist_to;
    if (dist_unit) {
        distance.unit = text::to_lower_ascii(*dist_unit);
    }
    distance.formatted_value_in_units = dist_to_unit_string;
    return distance;
}

std::optional<std::string> get_road_class(const std::optional<std::string>& road_class) {
    if (is_one_of(road_class, {"STREET", "RURAL", "URBAN"})) {
        return "street";
    }
    if (is_one_of(road_class, {"HIGHWAY"})) {
        return "highway";
    }
    if (is_one_of(road_class, {"URBAN_HIGHWAY"})) {
        return "urban_highway";
    }
    return std::nullopt;
}

std::optional<std::string> get_arrival_class(const std::optional<std::string>& id) {
    if (is_one_of(id, {"END"})) {
        return "end";
    }
    if (is_one_of(id, {"STOPOVER"})) {
        return "stopover";
    }
    return std::nullopt;
}

std::optional<std::string> get_side_of_road(const std::optional<std::string>& side_of_destination) {
    if (is_one_of(side_of_destination, {"LEFT", "RIGHT", "FRONT"})) {
        return text::to_lower_ascii(*side_of_destination);
    }
    return std::nullopt;
}

std::optional<NaturalGuidanceTable> get_natural_guidance(
    const std::optional<std::map<std::string, LandmarkRecord>>& natural_guidance) {
    if (!natural_guidance) {
        return std::nullopt;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kKinds = {{
        {"traffic_light", "traffic_light"},
        {"stop_sign", "stop_sign"},
        {"t-junction", "t_junction"},
    }};
    NaturalGuidanceTable table;
    for (const auto& [host_kind, kind] : kKinds) {
        if (auto it = natural_guidance->find(std::string(host_kind));
            it != natural_guidance->end()) {
            table.emplace(std::string(kind), it->second);
        }
    }
    if (table.empty()) {
        return std::nullopt;
    }
    return table;
}

std::optional<DirectionElement> get_direction_element(
    const std::optional<NameList>& names, const std::optional<std::string>& phonetic_form,
    const std::optional<std::string>& phonetic_language) {
    if (!names || names->empty()) {
        return std::nullopt;
    }
    const NameEntry& first = names->front();
    DirectionElement element;
    element.name = first.text;
    element.phonetic_form = phonetic_form;
    element.phonetic_language = phonetic_language;
    element.orthographic_language = first.language_code;
    return element;
}

std::optional<double> get_roundabout_exit_number(const std::optional<double>& extra_integer) {
    return positive(extra_integer);
}

std::optional<std::string> get_turn(const std::optional<std::string>& turn) {
    if (is_one_of(turn, {"KEEP_RIGHT", "LIGHT_RIGHT", "QUITE_RIGHT", "HEAVY_RIGHT", "KEEP_LEFT",
                         "LIGHT_LEFT", "QUITE_LEFT", "HEAVY_LEFT", "KEEP_MIDDLE", "RETURN",
                         "NO_TURN", "UNDEFINED"})) {
        return text::to_lower_ascii(*turn);
    }
    return std::nullopt;
}

std::optional<std::string> get_highway_category(const std::optional<std::string>& id) {
    if (is_one_of(id, {"ENTER_HIGHWAY", "ENTER_HIGHWAY_RIGHT", "ENTER_HIGHWAY_LEFT"})) {
        return "regular";
    }
    if (is_one_of(id, {"ENTER_URBAN_HIGHWAY"})) {
        return "urban";
    }
    return std::nullopt;
}

std::optional<double> get_breaks_before_turn(const std::optional<std::string>& turn,
                                             const std::optional<double>& exits_left,
                                             const std::optional<double>& exits_right) {
    if (is_one_of(turn, {"KEEP_RIGHT", "LIGHT_RIGHT", "QUITE_RIGHT", "HEAVY_RIGHT"})) {
        return positive(exits_right);
    }
    if (is_one_of(turn, {"KEEP_LEFT", "LIGHT_LEFT", "QUITE_LEFT", "HEAVY_LEFT"})) {
        return positive(exits_left);
    }
    return std::nullopt;
}

std::optional<bool> get_leaving_highway(const std::optional<std::string>& id) {
    if (is_one_of(id, {"LEAVE_HIGHWAY", "LEAVE_URBAN_HIGHWAY"})) {
        return true;
    }
    if (is_one_of(id, {"JUNCTION", "CONTINUE_HIGHWAY", "CONTINUE_URBAN_HIGHWAY"})) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::vector<double>> get_lane_information(
    const std::optional<std::vector<double>>& lane_information) {
    if (!lane_information) {
        return std::nullopt;
    }
    for (double lane : *lane_information) {
        // Written so that a NaN value is refused as well.
        if (!(lane >= -1 && lane <= 2)) {
            return std::nullopt;
        }
    }
    return lane_information;
}

}  // namespace routespeak
