// Placeholder until the instruction extractors land.
#include "content/extract/instruction/init.hpp"

#include "content/extract/common.hpp"

namespace routespeak {

MessageTable extract_common_instruction_content(const InputTable& input) {
    return extract_common_content(input);
}
MessageTable extract_arrival(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_uturn(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_ferry(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_exit_roundabout(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_roundabout(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_enter_highway(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_junction(const InputTable& input) { return extract_common_instruction_content(input); }
MessageTable extract_highway_turn(const InputTable& input) { return extract_common_instruction_content(input); }

}  // namespace routespeak
