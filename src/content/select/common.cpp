#include "content/select/common.hpp"

#include <cstring>

namespace routespeak {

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
    attributes.set(Attribute::trigger_class, message.trigger_class)
        .set(Attribute::trigger, message.trigger)
        .set(Attribute::use_speed_camera, message.use_speed_camera)
        .set(Attribute::use_speed_warner, message.use_speed_warner);
    return setting_is_true(get_config_value(rules.get(Rule::ignore_warning), &attributes));
}

std::optional<Word> _get_additional_information_segment(const ContentTable& content) {
    return content.additional_information ? content.additional_information
                                          : std::optional<Word>("-");
}

namespace {

// The segments of an instruction's prompt id: time, action, purpose and
// additional information, then those of the next maneuver ("-" for a follow
// form or a single maneuver).
struct InstructionId {
    std::string_view time, action, purpose, additional_information;
    std::string_view next_action = "-", next_purpose = "-", next_additional_information = "-";
};

bool instruction_id(const ContentTable& content, const ContentTable* next, InstructionId& id) {
    if (!content.action || !content.time) {
        return false;
    }
    id.time = *content.time;
    id.action = *content.action;
    id.purpose = content.purpose.value_or("-");
    id.additional_information = *_get_additional_information_segment(content);
    if (*content.action != "follow" && next != nullptr) {
        if (!next->action) {
            return false;
        }
        id.next_action = *next->action;
        id.next_purpose = next->purpose.value_or("-");
        id.next_additional_information = *_get_additional_information_segment(*next);
    }
    return true;
}

// Copies the segment to `at` and gives the place after it and its ".". Many
// segments are the one byte "-", which needs no call to memcpy.
char* put_segment(char* at, std::string_view segment) {
    if (segment.size() == 1) {
        *at = segment.front();
    } else {
        std::memcpy(at, segment.data(), segment.size());
    }
    return at + segment.size() + 1;
}

// Puts `size` dots into `slot`, in the storage of `buffer` where that helps:
// a short text is kept in place anyway.
std::string& dotted(std::optional<std::string>& slot, std::string&& buffer, std::size_t size) {
    static const std::size_t kInPlace = std::string().capacity();
    if (size <= kInPlace || buffer.capacity() < size) {
        return slot.emplace(size, '.');
    }
    std::string& out = slot.emplace(std::move(buffer));
    out.assign(size, '.');
    return out;
}

// "nav." and the segments joined by ".", written over a text of the exact
// size that starts out as all dots.
void write_instruction_id(const InstructionId& id, std::optional<std::string>& slot,
                          std::string&& buffer) {
    std::string& out = dotted(slot, std::move(buffer),
                              4 + id.time.size() + id.action.size() + id.purpose.size() +
                                  id.additional_information.size() + id.next_action.size() +
                                  id.next_purpose.size() + id.next_additional_information.size() +
                                  6);
    std::memcpy(out.data(), "nav", 3);
    char* at = put_segment(out.data() + 4, id.time);
    at = put_segment(at, id.action);
    at = put_segment(at, id.purpose);
    at = put_segment(at, id.additional_information);
    at = put_segment(at, id.next_action);
    at = put_segment(at, id.next_purpose);
    put_segment(at, id.next_additional_information);
}

bool is_instruction(const ContentTable& content) {
    return content.prompt_class && *content.prompt_class == "instruction";
}

// A notice's id is "nav." and its action.
bool has_notice_id(const ContentTable& content) {
    return content.prompt_class && content.action;
}

// Writes the id, when the contents give one, into the empty `slot`, in the
// storage of `buffer`.
void write_prompt_id(const ContentTable& content, const ContentTable* next,
                     std::optional<std::string>& slot, std::string&& buffer = {}) {
    if (is_instruction(content)) {
        if (InstructionId id; instruction_id(content, next, id)) {
            write_instruction_id(id, slot, std::move(buffer));
        }
    } else if (has_notice_id(content)) {
        std::string& id = dotted(slot, std::move(buffer), 4 + content.action->size());
        std::memcpy(id.data(), "nav", 3);
        put_segment(id.data() + 4, *content.action);
    }
}

}  // namespace

std::optional<std::string> _get_prompt_id(const ContentTable& content,
                                          const ContentTable* next_content) {
    std::optional<std::string> prompt_id;
    write_prompt_id(content, next_content, prompt_id);
    return prompt_id;
}

PromptTable get_prompt_table(ContentTable content, std::optional<ContentTable> next_content) {
    PromptTable table;
    table.current = std::move(content);
    table.next = std::move(next_content);
    set_prompt_id(table);
    return table;
}

// Written straight into the table: the id is never moved.
void set_prompt_id(PromptTable& table, std::string&& buffer) {
    table.prompt_id.reset();
    write_prompt_id(table.current, table.next ? &*table.next : nullptr, table.prompt_id,
                    std::move(buffer));
}

}  // namespace routespeak
