/*
 * Turns the manifest's JSON list into fields of the input record, in list order, so a later
 * assignment to the same name or key replaces an earlier one. run_skin checks the shape of each
 * assignment, then hands one with a key to assign_entry, which sets a single map entry, and one
 * without to assign, which sets a whole field. Both read values through text_value, so only JSON
 * strings reach the record. An error stops the run with the earlier assignments already made.
 */
#include "skin.hpp"

#include <string>

#include "routespeak/error.hpp"

namespace routespeak {

namespace {

constexpr const char* kFile = "skin.json";

std::string text_value(const nlohmann::json& value, const std::string& name) {
    if (!value.is_string()) {
        throw PackageError(kFile, name, "value must be text");
    }
    return value.get<std::string>();
}

TextMap map_value(const nlohmann::json& value, const std::string& name) {
    if (!value.is_object()) {
        throw PackageError(kFile, name, "value must be a map of texts");
    }
    TextMap map;
    // The joined name leads an error to its entry: a number under "rate" in voice_settings is
    // reported as "voice_settings.rate".
    for (const auto& [key, entry] : value.items()) {
        map[key] = text_value(entry, name + "." + key);
    }
    return map;
}

void assign_entry(InputTable& input, const std::string& name, const std::string& key,
                  const nlohmann::json& value) {
    std::optional<TextMap>* map = nullptr;
    if (name == "main_attribute_array") {
        map = &input.main_attribute_array;
    } else if (name == "voice_settings") {
        map = &input.voice_settings;
    } else {
        throw PackageError(kFile, name, "only main_attribute_array and voice_settings take entries");
    }
    // Entries add to a map that an earlier assignment set; it is created just when absent, as
    // emplacing again would drop its entries.
    if (!*map) {
        map->emplace();
    }
    (**map)[key] = text_value(value, name + "." + key);
}

void assign(InputTable& input, const std::string& name, const nlohmann::json& value) {
    std::optional<std::string>* text = nullptr;
    if (name == "_package_settings") {
        input._package_settings = map_value(value, name);
    } else if (name == "main_attribute_array") {
        input.main_attribute_array = map_value(value, name);
    } else if (name == "voice_settings") {
        input.voice_settings = map_value(value, name);
    } else if (name == "feature_list") {
        if (!value.is_array()) {
            throw PackageError(kFile, name, "value must be a list of texts");
        }
        // Built apart, so a bad entry throws before the field's old list is touched.
        std::vector<std::string> list;
        for (const auto& entry : value) {
            list.push_back(text_value(entry, name));
        }
        input.feature_list = std::move(list);
    } else if (name == "language") {
        text = &input.language;
    } else if (name == "language_id") {
        text = &input.language_id;
    } else if (name == "language_loc") {
        text = &input.language_loc;
    } else if (name == "marc_code") {
        text = &input.marc_code;
    } else if (name == "speed_camera") {
        text = &input.speed_camera;
    } else if (name == "speed_warner") {
        text = &input.speed_warner;
    } else if (name == "config_file") {
        text = &input.config_file;
    } else if (name == "description") {
        text = &input.description;
    } else if (name == "id") {
        text = &input.id;
    } else if (name == "output_type") {
        text = &input.output_type;
    } else {
        throw PackageError(kFile, name, "not a manifest value");
    }
    // Still null when a branch above has stored a map or list itself; the plain text fields share
    // this one conversion.
    if (text != nullptr) {
        *text = text_value(value, name);
    }
}

}  // namespace

void run_skin(const nlohmann::json& skin, InputTable& input) {
    if (!skin.is_array()) {
        throw PackageError(kFile, "", "the manifest must be a list of assignments");
    }
    for (const auto& assignment : skin) {
        // Both keys must be known to exist before they are read: operator[] on a const JSON object
        // may not be given a missing key.
        if (!assignment.is_object() || !assignment.contains("name") ||
            !assignment["name"].is_string() || !assignment.contains("value")) {
            throw PackageError(kFile, "", "each assignment needs a name and a value");
        }
        const std::string name = assignment["name"].get<std::string>();
        if (auto key = assignment.find("key"); key != assignment.end()) {
            if (!key->is_string()) {
                throw PackageError(kFile, name, "key must be text");
            }
            assign_entry(input, name, key->get<std::string>(), assignment["value"]);
        } else {
            assign(input, name, assignment["value"]);
        }
    }
}

}  // namespace routespeak
