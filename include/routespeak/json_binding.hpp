// A host event as JSON: one object whose keys are names of the input record.
//
//   {"trigger": "RANGE", "maneuver_count": 1,
//    "maneuver_1": {"id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 300,
//                   "dist_unit": "METERS", "dist_to_unit_string": "300",
//                   "next_street": [{"text": "High Street", "language_code": "ENG"}]},
//    "voice_settings": {"tts_output_format": "raw"}}
//
// Every key present is assigned; null makes the value absent; keys left out
// keep their values.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "routespeak/input.hpp"

namespace routespeak {

class EventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Assigns the event's values into the input record, in place: the cost is
// that of the event's own values, not of what the record held before. On an
// error (unknown key, value of the wrong type) throws EventError and leaves
// the record unchanged; the error quotes host text cut to 80 bytes.
void apply_event(InputTable& input, const nlohmann::json& event);

// Reads a maneuver record; throws EventError naming the field at fault.
Maneuver maneuver_from_json(const nlohmann::json& record);

}  // namespace routespeak
