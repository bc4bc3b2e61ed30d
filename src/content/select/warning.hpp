// Content of notices: one fixed sentence per kind, named by its action.
#pragma once

#include <string_view>

#include "content/types.hpp"

namespace routespeak {

ContentTable select_common_content();
ContentTable select_simple_warning(std::string_view trigger);
ContentTable select_safety_camera_warning(const MessageTable& message);
ContentTable select_traffic_ahead_warning(const MessageTable& message);

}  // namespace routespeak
