// Assembly of the selection rules of one call.
#pragma once

#include <map>
#include <string>

#include "config/rules.hpp"

namespace routespeak {

// The rules table adjusted to the call's voice settings: `nguidance` switches
// natural guidance on or off, and each landmark switch set to "false" drops its
// kind from the landmark priority list. The rules table itself is unchanged.
SelectionRules get_selection_rules(const RulesTable& rules,
                                   const std::map<std::string, std::string>& voice_settings);

}  // namespace routespeak
