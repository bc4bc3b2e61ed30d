// Rules and messages for the tests of extraction and selection.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "config/init.hpp"
#include "config/rules.hpp"
#include "content/types.hpp"
#include "support/packages.hpp"

namespace routespeak::testing {

inline ConfigNode rule(const char* json_text) {
    return ConfigNode::from_json(nlohmann::json::parse(json_text), "test");
}

inline nlohmann::json shipped_rules_json() {
    std::ifstream in(source_dir() / "data/config/rules.json");
    return nlohmann::json::parse(in);
}

// A rules table and the selection rules of one call. Built in place: the
// selection rules point into the table.
struct Rules {
    explicit Rules(const nlohmann::json& table_json, const TextMap& voice_settings = {})
        : table(RulesTable::from_json(table_json)),
          selection(get_selection_rules(table, voice_settings)) {}
    explicit Rules(const char* table_json, const TextMap& voice_settings = {})
        : Rules(nlohmann::json::parse(table_json), voice_settings) {}
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

    RulesTable table;
    SelectionRules selection;
};

inline DirectionElement element(std::string name) {
    DirectionElement e;
    e.name = std::move(name);
    return e;
}

// An instruction message of a class at a distance in meters.
inline MessageTable message(const char* instruction_class, const char* trigger, double meters,
                            const char* order = "single") {
    MessageTable m;
    m.trigger = Word::lasting(trigger);
    m.trigger_class = "instruction";
    m.vp_supported_lang_code = "en";
    m.vp_marc_lang_code = "eng";
    m.order = Word::lasting(order);
    m.instruction_class = Word::lasting(instruction_class);
    m.road_class = "street";
    m.distance.value_in_meters = meters;
    m.distance.unit = "meters";
    m.distance.formatted_value_in_units = std::to_string(static_cast<long>(meters));
    return m;
}

}  // namespace routespeak::testing
