// Instruction messages: the common instruction fields and each class's own.
// Each extractor gives a new message; the host's record is not changed.
#pragma once

#include "content/types.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

// Each reads the record named by input.maneuver (input.current_maneuver()).
MessageTable extract_common_instruction_content(const InputTable& input);
MessageTable extract_arrival(const InputTable& input);
MessageTable extract_uturn(const InputTable& input);
MessageTable extract_ferry(const InputTable& input);
MessageTable extract_exit_roundabout(const InputTable& input);
MessageTable extract_roundabout(const InputTable& input);
MessageTable extract_enter_highway(const InputTable& input);
MessageTable extract_junction(const InputTable& input);
MessageTable extract_highway_turn(const InputTable& input);

}  // namespace routespeak
