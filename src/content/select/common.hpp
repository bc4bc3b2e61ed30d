// Shared selection functions: the rule walk, ignored warnings and the prompt
// table with its prompt id.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/rules.hpp"
#include "content/types.hpp"

namespace routespeak {

// Walks a rule with the attributes of one question. Gives the leaf reached,
// or nullptr when the rule or table is absent, an attribute on the path is
// absent, or a value has neither its own branch nor "*". Defined here so
// that each selection file may inline it: a call walks several rules, most
// of them one or two nodes deep.
inline const ConfigNode* get_config_leaf(const ConfigNode* config_table,
                                         const AttributeTable* attribute_table) {
    if (config_table == nullptr || attribute_table == nullptr) {
        return nullptr;
    }
    const ConfigNode* node = config_table;
    while (!node->setting) {
        const std::string_view* value = attribute_table->get(node->attribute_name());
        if (value == nullptr) {
            return nullptr;
        }
        if (const ConfigNode* branch = node->values.find(*value)) {
            node = branch;
        } else if (node->star != nullptr) {
            node = node->star;
        } else {
            return nullptr;
        }
    }
    return node;
}
// The setting of the leaf that the walk reaches, or nullptr.
inline const nlohmann::json* get_config_value(const ConfigNode* config_table,
                                              const AttributeTable* attribute_table) {
    const ConfigNode* leaf = get_config_leaf(config_table, attribute_table);
    return leaf != nullptr ? &*leaf->setting : nullptr;
}
// The number of the leaf that the walk reaches, if it is a number.
inline std::optional<double> get_config_number(const ConfigNode* config_table,
                                               const AttributeTable* attribute_table) {
    const ConfigNode* leaf = get_config_leaf(config_table, attribute_table);
    return leaf != nullptr ? leaf->number : std::nullopt;
}

// Convenience readers of a setting.
std::optional<double> setting_number(const nlohmann::json* setting);
// True when the setting is present and not false.
bool setting_is_set(const nlohmann::json* setting);
bool setting_is_true(const nlohmann::json* setting);
bool setting_is_false(const nlohmann::json* setting);

// True when the rules silence this message (a switched-off speed camera or
// speed warner).
bool is_ignored_warning(const SelectionRules& rules, const MessageTable& message);

std::optional<Word> _get_additional_information_segment(const ContentTable& content);
std::optional<std::string> _get_prompt_id(const ContentTable& content,
                                          const ContentTable* next_content);
PromptTable get_prompt_table(ContentTable content, std::optional<ContentTable> next_content);
// The prompt id of a table whose contents are in place, written in the
// storage of `buffer` (the id of the table's last use, say).
void set_prompt_id(PromptTable& table, std::string&& buffer = {});

}  // namespace routespeak
