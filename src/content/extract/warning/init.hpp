// Messages of the three kinds of notice.
#pragma once

#include "content/types.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

MessageTable extract_simple_warning(const InputTable& input);
MessageTable extract_safety_camera_warning(const InputTable& input);
MessageTable extract_traffic_ahead_warning(const InputTable& input);

}  // namespace routespeak
