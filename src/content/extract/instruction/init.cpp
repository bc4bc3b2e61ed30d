/*
 * Builds the message for one maneuver in layers. Each extractor first calls
 * extract_common_instruction_content, which itself starts from extract_common_content, and then
 * adds the fields its class needs through the readers of attributes.hpp. The record comes from the
 * slot that input.maneuver names at the time of the call, so the caller must set that slot first.
 * Fields a class does not fill keep what the common layers left in them.
 */
#include "content/extract/instruction/init.hpp"

#include "content/extract/common.hpp"
#include "content/extract/instruction/attributes.hpp"

namespace routespeak {

namespace {

// Every extractor is called for an instruction whose record is present; an
// absent record reads as one with no fields.
const Maneuver& current(const InputTable& input) {
    // Static, so that the reference returned for an absent record outlives the call. It is const
    // and shared by all such calls.
    static const Maneuver kNone;
    const Maneuver* maneuver = input.current_maneuver();
    return maneuver != nullptr ? *maneuver : kNone;
}

// The street, route, signpost route and signpost after the maneuver.
void add_direction_elements(MessageTable& message, const Maneuver& m) {
    // These read the road after the maneuver; the road being left goes into current_route, which
    // only extract_highway_turn fills.
    message.street = get_direction_element(m.next_street, m.next_street_phoneme_nt_sampa,
                                           m.next_street_phoneme_nt_sampa_lang);
    message.route = get_direction_element(m.next_route, m.next_route_phoneme_nt_sampa,
                                          m.next_route_phoneme_nt_sampa_lang);
    message.signpost_route =
        get_direction_element(m.signpost_route, m.signpost_route_phoneme_nt_sampa,
                              m.signpost_route_phoneme_nt_sampa_lang);
    message.signpost =
        get_direction_element(m.signpost_direction, m.signpost_direction_phoneme_nt_sampa,
                              m.signpost_direction_phoneme_nt_sampa_lang);
}

}  // namespace

MessageTable extract_common_instruction_content(const InputTable& input) {
    MessageTable message = extract_common_content(input);
    // A reference into input, not a copy, so it is valid only while the input's record stays in
    // place.
    const Maneuver& m = current(input);
    message.instruction_class =
        get_instruction_class(m.id, m.street_road_class, m.next_street_road_class);
    // The class of the road driven now, not of the next one. Selection tests it together with the
    // distance to decide on the follow form.
    message.road_class = get_road_class(m.street_road_class);
    message.distance = get_distance(m.dist_to, m.dist_unit, m.dist_to_unit_string);
    // The speed belongs to the input rather than to a maneuver, so both messages of a pair carry
    // the same one.
    message.speed = input.current_speed_in_m_s;
    message.natural_guidance = get_natural_guidance(m.natural_guidance);
    return message;
}

MessageTable extract_arrival(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    const Maneuver& m = current(input);
    message.arrival_class = get_arrival_class(m.id);
    message.side_of_road = get_side_of_road(m.side_of_destination);
    return message;
}

// Adds nothing to the common fields, so a U-turn message gets no street, route or signpost here.
MessageTable extract_uturn(const InputTable& input) {
    return extract_common_instruction_content(input);
}

MessageTable extract_ferry(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    add_direction_elements(message, current(input));
    return message;
}

MessageTable extract_exit_roundabout(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    add_direction_elements(message, current(input));
    return message;
}

MessageTable extract_roundabout(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    const Maneuver& m = current(input);
    // For this class extra_integer is read as the exit number; a value such as 0 or 2.5 leaves the
    // field empty.
    message.roundabout_exit_number = get_roundabout_exit_number(m.extra_integer);
    add_direction_elements(message, m);
    return message;
}

MessageTable extract_enter_highway(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    const Maneuver& m = current(input);
    add_direction_elements(message, m);
    message.turn = get_turn(m.turn);
    // The instruction class is the same for regular and urban entries, so the id is read again to
    // keep them apart.
    message.highway_category = get_highway_category(m.id);
    message.lane_information = get_lane_information(m.lane_information);
    return message;
}

MessageTable extract_junction(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    const Maneuver& m = current(input);
    add_direction_elements(message, m);
    message.turn = get_turn(m.turn);
    // Takes the raw host turn, not message.turn, because the reader looks up the side by the
    // host's spelling.
    message.breaks_before_turn = get_breaks_before_turn(m.turn, m.exits_left, m.exits_right);
    message.lane_information = get_lane_information(m.lane_information);
    return message;
}

MessageTable extract_highway_turn(const InputTable& input) {
    MessageTable message = extract_common_instruction_content(input);
    const Maneuver& m = current(input);
    // Kept beside message.route, which comes from next_route, so that selection can compare the
    // two for a change of road.
    message.current_route =
        get_direction_element(m.route, m.route_phoneme_nt_sampa, m.route_phoneme_nt_sampa_lang);
    add_direction_elements(message, m);
    message.turn = get_turn(m.turn);
    // Continuing and leaving share one instruction class, and this flag is what separates them in
    // the message.
    message.leaving_highway = get_leaving_highway(m.id);
    message.exit_name = get_direction_element(m.exit_name, m.exit_name_phoneme_nt_sampa,
                                              m.exit_name_phoneme_nt_sampa_lang);
    message.lane_information = get_lane_information(m.lane_information);
    return message;
}

}  // namespace routespeak
