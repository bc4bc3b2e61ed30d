// Placeholder until the attribute readers land.
#include "content/extract/instruction/attributes.hpp"

namespace routespeak {

std::optional<std::string> get_instruction_class(const std::optional<std::string>&,
                                                 const std::optional<std::string>&,
                                                 const std::optional<std::string>&) {
    return std::nullopt;
}

}  // namespace routespeak
