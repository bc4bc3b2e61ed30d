// The host's input record and maneuver record.
//
// The host sets these values after loading a package and before each call of
// VoicePackage::get_text_output(). Absent values are empty optionals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace routespeak {

// One entry of a host name list (street, route, signpost, exit).
struct NameEntry {
    std::string text;
    std::optional<std::string> language_code;
};

// One landmark kind before the maneuver.
struct LandmarkRecord {
    std::optional<double> importance;
    std::optional<double> count;
    std::optional<double> dist_to_first_element;
};

using NameList = std::vector<NameEntry>;

// One upcoming maneuver as the host describes it.
struct Maneuver {
    std::optional<std::string> id;
    std::optional<std::string> street_road_class;
    std::optional<std::string> next_street_road_class;
    std::optional<double> dist_to;
    std::optional<std::string> dist_unit;
    std::optional<std::string> dist_to_unit_string;
    // Keyed by the host's landmark kind: "traffic_light", "stop_sign", "t-junction".
    std::optional<std::map<std::string, LandmarkRecord>> natural_guidance;

    std::optional<NameList> next_street;
    std::optional<std::string> next_street_phoneme_nt_sampa;
    std::optional<std::string> next_street_phoneme_nt_sampa_lang;
    std::optional<NameList> next_route;
    std::optional<std::string> next_route_phoneme_nt_sampa;
    std::optional<std::string> next_route_phoneme_nt_sampa_lang;
    std::optional<NameList> signpost_route;
    std::optional<std::string> signpost_route_phoneme_nt_sampa;
    std::optional<std::string> signpost_route_phoneme_nt_sampa_lang;
    std::optional<NameList> signpost_direction;
    std::optional<std::string> signpost_direction_phoneme_nt_sampa;
    std::optional<std::string> signpost_direction_phoneme_nt_sampa_lang;
    std::optional<NameList> route;
    std::optional<std::string> route_phoneme_nt_sampa;
    std::optional<std::string> route_phoneme_nt_sampa_lang;
    std::optional<NameList> exit_name;
    std::optional<std::string> exit_name_phoneme_nt_sampa;
    std::optional<std::string> exit_name_phoneme_nt_sampa_lang;

    std::optional<double> extra_integer;
    std::optional<std::string> turn;
    std::optional<double> exits_left;
    std::optional<double> exits_right;
    std::optional<std::string> side_of_destination;
    std::optional<std::vector<double>> lane_information;
};

using TextMap = std::map<std::string, std::string>;

// Which host record the engine extracted last.
enum class ManeuverSlot { none, maneuver_1, maneuver_2 };

// The package's input record: values the host sets, values the manifest sets
// when the package is loaded, and what the engine writes back.
struct InputTable {
    // Set by the host before each call.
    std::optional<std::string> trigger;
    std::optional<Maneuver> maneuver_1;
    std::optional<Maneuver> maneuver_2;
    std::optional<double> maneuver_count;
    std::optional<double> current_speed_in_m_s;
    std::optional<bool> above_speed_limit;
    std::optional<std::string> audio_files_path_absolute;
    std::optional<TextMap> voice_settings;

    // Set by the manifest at load time (the host may set them again after loading).
    std::optional<TextMap> _package_settings;
    std::optional<TextMap> main_attribute_array;
    std::optional<std::string> language;
    std::optional<std::string> language_id;
    std::optional<std::string> language_loc;
    std::optional<std::string> marc_code;
    std::optional<std::string> speed_camera;
    std::optional<std::string> speed_warner;
    std::optional<std::string> config_file;
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> feature_list;
    std::optional<std::string> id;
    std::optional<std::string> output_type;

    // Written by the engine.
    ManeuverSlot maneuver = ManeuverSlot::none;
    std::vector<std::string> result_list;

    // The record named by `maneuver`, or nullptr.
    const Maneuver* current_maneuver() const;
};

}  // namespace routespeak
