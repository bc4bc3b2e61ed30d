// Extraction and selection dispatch.
#pragma once

#include <optional>

#include "config/rules.hpp"
#include "content/types.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

// The message of the record named by input.maneuver, or nullopt.
std::optional<MessageTable> extract(const InputTable& input);

// The prompt table of the event, or nullopt for an ignored warning.
std::optional<PromptTable> select(const MessageTable& message, const MessageTable* next_message,
                                  const SelectionRules& rules);
// The same, written into `table` (emptied first), so that the prompt table is
// built where it is kept.
void select_into(std::optional<PromptTable>& table, const MessageTable& message,
                 const MessageTable* next_message, const SelectionRules& rules);

ContentTable _select_instruction(const MessageTable& message, const SelectionRules& rules);

}  // namespace routespeak
