/*
 * Looks up the ordinal word for a count by its decimal text, returning a pointer into a static
 * table that outlives the call.
 */
#include "prompt/constants.hpp"

#include <utility>

namespace routespeak {

const std::string* order_prefix(std::string_view count) {
    static const std::array<std::pair<std::string, std::string>, 4> kOrderPrefix = {{
        {"0", ""},
        {"1", "next"},
        {"2", "second"},
        {"3", "third"},
    }};
    for (const auto& [key, word] : kOrderPrefix) {
        if (key == count) {
            return &word;
        }
    }
    return nullptr;
}

}  // namespace routespeak
