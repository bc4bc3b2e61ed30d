/*
 * Turns content and prompt tables into JSON objects. Absent optional fields are left out rather
 * than written as null, so a missing key means an empty optional; the exception is "prompt_id",
 * which is written as null. The prompt view is flat: the next content's fields join the current
 * ones under prefixed names.
 */
#include "content/types_json.hpp"

#include <string>

namespace routespeak {

namespace {

// "name" is written even when empty, because it is not optional in the record.
nlohmann::json element_json(const DirectionElement& e) {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = e.name;
    if (e.phonetic_form) j["phonetic_form"] = *e.phonetic_form;
    if (e.phonetic_language) j["phonetic_language"] = *e.phonetic_language;
    if (e.orthographic_language) j["orthographic_language"] = *e.orthographic_language;
    if (e.preposition_id) j["preposition_id"] = *e.preposition_id;
    return j;
}

// Serves both Word and string fields, as either optional converts to an optional view. The JSON
// value keeps its own copy of the text.
void put(nlohmann::json& j, const char* name, std::optional<std::string_view> value) {
    if (value) j[name] = *value;
}

void put(nlohmann::json& j, const char* name, const std::optional<DirectionElement>& value) {
    if (value) j[name] = element_json(*value);
}

}  // namespace

nlohmann::json to_json(const ContentTable& c) {
    nlohmann::json j = nlohmann::json::object();
    put(j, "prompt_class", c.prompt_class);
    put(j, "class", c.class_);
    put(j, "vp_marc_lang_code", c.vp_marc_lang_code);
    put(j, "vp_supported_lang_code", c.vp_supported_lang_code);
    put(j, "time", c.time);
    put(j, "distance_unit_phrase_id", c.distance_unit_phrase_id);
    put(j, "distance_value", c.distance_value);
    put(j, "immediately", c.immediately);
    put(j, "additional_information", c.additional_information);
    put(j, "action", c.action);
    put(j, "purpose", c.purpose);
    put(j, "highway_category", c.highway_category);
    put(j, "goal", c.goal);
    put(j, "side_of_road", c.side_of_road);
    put(j, "roundabout_exit_number", c.roundabout_exit_number);
    if (c.turn_information) {
        nlohmann::json t = nlohmann::json::object();
        // The clause id is not optional, so it appears whenever there is turn information, even if
        // empty.
        t["turn_clause_id"] = c.turn_information->turn_clause_id;
        put(t, "move_phrase_id", c.turn_information->move_phrase_id);
        put(t, "lane_phrase_id", c.turn_information->lane_phrase_id);
        j["turn_information"] = t;
    }
    put(j, "street", c.street);
    put(j, "route", c.route);
    put(j, "signpost", c.signpost);
    put(j, "exit_name", c.exit_name);
    if (c.natural_guidance) {
        const auto& n = *c.natural_guidance;
        nlohmann::json g = nlohmann::json::object();
        g["type"] = n.type;
        if (n.count) g["count"] = *n.count;
        if (n.importance) g["importance"] = *n.importance;
        if (n.dist_to_first_element) g["dist_to_first_element"] = *n.dist_to_first_element;
        j["natural_guidance"] = g;
    }
    return j;
}

nlohmann::json to_json(const PromptTable& prompt_table) {
    nlohmann::json j = to_json(prompt_table.current);
    if (prompt_table.next) {
        // Kept in a named variable because items() only refers to the object it walks; calling it
        // on a temporary would leave the loop with a dangling reference.
        const nlohmann::json next = to_json(*prompt_table.next);
        for (const auto& [key, value] : next.items()) {
            // The prefix keeps the next content from overwriting the current one: "action" becomes
            // "next_action". Only top-level keys change, so a street inside "next_street" still
            // has a plain "name".
            j["next_" + key] = value;
        }
    }
    j["prompt_id"] = prompt_table.prompt_id ? nlohmann::json(*prompt_table.prompt_id) : nlohmann::json();
    return j;
}

}  // namespace routespeak
