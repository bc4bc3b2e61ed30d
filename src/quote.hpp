// Host input as an error text shows it.
//
// An error text names the host's value at fault, but a host value may be
// megabytes long or hold control bytes: it is shown cut to kShownBytes bytes
// (at a character boundary, "..." marking the cut), with double quotes and
// backslashes escaped and what host text cleaning removes written as an
// escape: control bytes and DEL as "\x1b", C1 controls and noncharacters as
// "\u0085", bytes that are not UTF-8 as "\xff". So an error stays one short
// line of UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace routespeak {

inline constexpr std::size_t kShownBytes = 80;

// The text cut and escaped, for a segment of a key path ("voice_settings.<key>").
std::string shown_host_text(std::string_view host_text);

// The same in double quotes.
std::string quoted_host_text(std::string_view host_text);

}  // namespace routespeak
