// Placeholder until instruction selection lands.
#include "content/select/instruction/init.hpp"

namespace routespeak {

std::optional<ContentTable> get_suppressed_instruction(const std::optional<std::string>&,
                                                       std::optional<double>,
                                                       const std::optional<std::string>&,
                                                       const std::optional<std::string>&,
                                                       const ConfigNode*) {
    return std::nullopt;
}
ContentTable select_arrival(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_uturn(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_ferry(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_exit_roundabout(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_roundabout(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_enter_highway(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_junction(const MessageTable&, const SelectionRules&) { return {}; }
ContentTable select_highway_turn(const MessageTable&, const SelectionRules&) { return {}; }

}  // namespace routespeak
