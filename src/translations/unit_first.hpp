// The word order of languages that put the unit word before the number one
// ("kilometer 1") and after every other number ("2 kilometers").
#pragma once

#include <string>
#include <string_view>

namespace routespeak::lang {

// The unit word, one blank and the number when `is_one`; otherwise the
// number, one blank and the unit word. Without a unit word, the number alone.
std::string unit_first_for_one(std::string_view number, bool is_one, const std::string* unit);

}  // namespace routespeak::lang
