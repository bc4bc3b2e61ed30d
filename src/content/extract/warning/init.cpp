/*
 * Builds the messages of notices by starting from the common content and copying in the input's
 * switches that the kind of notice needs. The switches are passed on as given, without checks;
 * traffic ahead adds none.
 */
#include "content/extract/warning/init.hpp"

#include "content/extract/common.hpp"

namespace routespeak {

MessageTable extract_simple_warning(const InputTable& input) {
    MessageTable message = extract_common_content(input);
    message.use_speed_warner = input.speed_warner;
    return message;
}

MessageTable extract_safety_camera_warning(const InputTable& input) {
    MessageTable message = extract_common_content(input);
    message.above_speed_limit = input.above_speed_limit;
    message.use_speed_camera = input.speed_camera;
    return message;
}

MessageTable extract_traffic_ahead_warning(const InputTable& input) {
    return extract_common_content(input);
}

}  // namespace routespeak
