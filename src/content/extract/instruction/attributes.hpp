// Readers that turn the host's maneuver fields into the engine's vocabulary.
// Each gives nullopt for a value outside its vocabulary.
#pragma once

#include <optional>
#include <string>

#include "content/types.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

std::optional<std::string> get_instruction_class(const std::optional<std::string>& id,
                                                 const std::optional<std::string>& street_road_class,
                                                 const std::optional<std::string>& next_street_road_class);

}  // namespace routespeak
