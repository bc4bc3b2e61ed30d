#include "content/select/common.hpp"

namespace routespeak {

const nlohmann::json* get_config_value(const ConfigNode* config_table,
                                       const AttributeTable* attribute_table) {
    if (config_table == nullptr || attribute_table == nullptr) {
        return nullptr;
    }
    const ConfigNode* node = config_table;
    while (!node->setting) {
        const std::string_view* value = attribute_table->get(node->attribute);
        if (value == nullptr) {
            return nullptr;
        }
        auto branch = node->values.find(*value);
        if (branch != node->values.end()) {
            node = &branch->second;
        } else if (node->star != nullptr) {
            node = node->star;
        } else {
            return nullptr;
        }
    }
    return &*node->setting;
}

std::optional<double> setting_number(const nlohmann::json* setting) {
    if (setting != nullptr && setting->is_number()) {
        return setting->get<double>();
    }
    return std::nullopt;
}

bool setting_is_set(const nlohmann::json* setting) {
    return setting != nullptr && !(setting->is_boolean() && !setting->get<bool>());
}

bool setting_is_true(const nlohmann::json* setting) {
    return setting != nullptr && setting->is_boolean() && setting->get<bool>();
}

bool setting_is_false(const nlohmann::json* setting) {
    return setting != nullptr && setting->is_boolean() && !setting->get<bool>();
}

bool is_ignored_warning(const SelectionRules& rules, const MessageTable& message) {
    AttributeTable attributes;
    attributes.set("trigger_class", message.trigger_class)
        .set("trigger", message.trigger)
        .set("use_speed_camera", message.use_speed_camera)
        .set("use_speed_warner", message.use_speed_warner);
    return setting_is_true(get_config_value(rules.get(Rule::ignore_warning), &attributes));
}

std::optional<Word> _get_additional_information_segment(const ContentTable& content) {
    return content.additional_information ? content.additional_information
                                          : std::optional<Word>("-");
}

namespace {

std::optional<std::string> prompt_id_instruction(const ContentTable& content,
                                                 const ContentTable* next) {
    if (!content.action || !content.time) {
        return std::nullopt;
    }
    std::string id;
    id.reserve(96);  // room for the longest ids: one allocation
    id += "nav.";
    id += *content.time;
    id += '.';
    id += *content.action;
    id += '.';
    id += content.purpose.value_or("-");
    id += '.';
    id += *_get_additional_information_segment(content);
    if (*content.action != "follow" && next != nullptr) {
        if (!next->action) {
            return std::nullopt;
        }
        id += '.';
        id += *next->action;
        id += '.';
        id += next->purpose.value_or("-");
        id += '.';
        id += *_get_additional_information_segment(*next);
    } else {
        id += ".-.-.-";
    }
    return id;
}

std::optional<std::string> prompt_id_warning(const ContentTable& content) {
    if (!content.prompt_class || !content.action) {
        return std::nullopt;
    }
    std::string id = "nav.";
    id += *content.action;
    return id;
}

}  // namespace

std::optional<std::string> _get_prompt_id(const ContentTable& content,
                                          const ContentTable* next_content) {
    if (content.prompt_class && *content.prompt_class == "instruction") {
        return prompt_id_instruction(content, next_content);
    }
    return prompt_id_warning(content);
}

PromptTable get_prompt_table(ContentTable content, std::optional<ContentTable> next_content) {
    PromptTable table{std::move(content), std::move(next_content), std::nullopt};
    set_prompt_id(table);
    return table;
}

void set_prompt_id(PromptTable& table) {
    table.prompt_id = _get_prompt_id(table.current, table.next ? &*table.next : nullptr);
}

}  // namespace routespeak
