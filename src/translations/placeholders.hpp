// Sentence hooks must not touch platform placeholders: a changed audio file
// name or phonetic form would break the output.
#pragma once

#include <string>
#include <string_view>

namespace routespeak {

// Applies `rewrite` to each stretch of the sentence that lies outside the
// platform placeholders ("<NAME>" or "<NAME:parameter>"), and keeps the
// placeholders as they are.
std::string rewrite_outside_placeholders(std::string_view sentence,
                                         std::string (*rewrite)(std::string_view));

}  // namespace routespeak
