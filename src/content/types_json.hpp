// JSON views of the engine's records, for diagnostics.
#pragma once

#include <nlohmann/json.hpp>

#include "content/types.hpp"

namespace routespeak {

nlohmann::json to_json(const ContentTable& content);
// Every field of the current content under its name, the next content's
// under "next_" names, and "prompt_id".
nlohmann::json to_json(const PromptTable& prompt_table);

}  // namespace routespeak
