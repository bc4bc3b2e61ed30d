// The package manifest: the package's identity and default voice settings,
// a list of assignments into the input record, run once at load time.
//
// Each assignment is {"name": N, "value": V} or, for an entry of one of the
// maps main_attribute_array and voice_settings, {"name": N, "key": K, "value": V}.
#pragma once

#include <nlohmann/json.hpp>

#include "routespeak/input.hpp"

namespace routespeak {

// Throws PackageError naming the assignment on a malformed manifest.
void run_skin(const nlohmann::json& skin, InputTable& input);

}  // namespace routespeak
