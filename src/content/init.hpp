// Extraction and selection dispatch.
#pragma once

#include <optional>

#include "config/rules.hpp"
#include "content/types.hpp"
#include "routespeak/input.hpp"
#include "prompt/init.hpp"
#include "translations/tables.hpp"

namespace routespeak {

// The message of the record named by input.maneuver, or nullopt.
std::optional<MessageTable> extract(const InputTable& input);

// The second message of a call whose first one is `message` (the notice's,
// or the first maneuver's, read with input.maneuver naming maneuver_1). Sets
// the order of `message`: "single" when the host counts one maneuver, and
// "first" otherwise. For an instruction that is not single, gives the second
// maneuver's message with the order "second", when its record gives one,
// and leaves input.maneuver naming maneuver_2.
std::optional<MessageTable> extract_next_message(InputTable& input, MessageTable& message);

// Drops a roundabout message's exit number when the language has no phrase
// for it: the roundabout is then announced as one without an exit number,
// rather than with an empty place where the exit would be spoken.
void drop_unspoken_exit_number(MessageTable& message, const Variables& phrases);

// Drops a message's distance text when the language has no word for its unit,
// so that the maneuver is announced as one without a distance rather than as
// a bare number.
void drop_unspoken_distance(MessageTable& message, const LanguageTables& tables);

// The prompt table of the event, or nullopt for an ignored warning.
std::optional<PromptTable> select(const MessageTable& message, const MessageTable* next_message,
                                  const SelectionRules& rules);
// The same, written into `table` (emptied first), so that the prompt table is
// built where it is kept.
void select_into(std::optional<PromptTable>& table, const MessageTable& message,
                 const MessageTable* next_message, const SelectionRules& rules);

ContentTable _select_instruction(const MessageTable& message, const SelectionRules& rules);

}  // namespace routespeak
