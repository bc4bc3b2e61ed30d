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
// absent, or a value has neither its own branch nor "*".
const ConfigNode* get_config_leaf(const ConfigNode* config_table,
                                  const AttributeTable* attribute_table);
// The setting of the leaf that the walk reaches, or nullptr.
const nlohmann::json* get_config_value(const ConfigNode* config_table,
                                       const AttributeTable* attribute_table);
// The number of the leaf that the walk reaches, if it is a number.
std::optional<double> get_config_number(const ConfigNode* config_table,
                                        const AttributeTable* attribute_table);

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
// The prompt id of a table whose contents are in place.
void set_prompt_id(PromptTable& table);

}  // namespace routespeak
