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

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Writes a maneuver record as maneuver_from_json reads it: the fields that
// are present, whole numbers without a fraction.
nlohmann::json maneuver_to_json(const Maneuver& record);

// The event that sets the named values of the input record to those of
// `input`, as apply_event reads it: each key with its value, or null where
// the value is absent. Throws std::invalid_argument for a name that is no
// host value.
nlohmann::json event_to_json(const InputTable& input, std::initializer_list<std::string_view> keys);

}  // namespace routespeak
