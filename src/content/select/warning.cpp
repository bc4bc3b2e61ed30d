/*
 * Builds the content of notices: each function starts from the common "notification" content and
 * at most adds an action.
 */
#include "content/select/warning.hpp"

namespace routespeak {

ContentTable select_common_content() {
    ContentTable content;
    content.prompt_class = "notification";
    return content;
}

// Any trigger not matched here leaves the action empty.
ContentTable select_simple_warning(std::string_view trigger) {
    ContentTable content = select_common_content();
    if (trigger == "gps_signal_lost") {
        content.action = "gpslost";
    } else if (trigger == "gps_signal_restored") {
        content.action = "gpsrestored";
    } else if (trigger == "route_recalculation") {
        content.action = "newroute";
    } else if (trigger == "speed_warner") {
        content.action = "speedsignal";
    }
    // A failed traffic detour is accepted and never spoken: no action.
    return content;
}

ContentTable select_safety_camera_warning(const MessageTable& message) {
    ContentTable content = select_common_content();
    // An absent flag counts as not speeding. Both literals are wrapped in Word because bare ones
    // of different lengths would decay to pointers, which Word cannot be made from.
    content.action =
        message.above_speed_limit.value_or(false) ? Word("speedcameraspeeding") : Word("speedcamera");
    return content;
}

ContentTable select_traffic_ahead_warning(const MessageTable&) { return select_common_content(); }

}  // namespace routespeak
