/*
 * Turns host events given as JSON into typed input records, and such records back into JSON. On
 * the way in, apply_event passes each value to a reader for its type, with maneuver_from_json
 * taking the nested maneuver objects; a wrong type or an unknown key ends the call with an
 * EventError. Values gather in a staging record and move into the caller's input only after all of
 * them have been read. On the way out, event_to_json picks the requested keys and hands maneuvers
 * to maneuver_to_json. Both directions of a maneuver walk the same tables of names and member
 * pointers.
 */
#include "routespeak/json_binding.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "quote.hpp"

namespace routespeak {

namespace {

using nlohmann::json;

// Being noreturn, this can end a failed check in the readers without a return value there. The
// path comes first in the message, as in "maneuver.turn: expected text".
[[noreturn]] void wrong_type(const std::string& where, const char* expected) {
    throw EventError(where + ": expected " + expected);
}

// A JSON null means "no value" and gives nullopt, while a value of another type throws: the number
// 5 is refused, not turned into text. The readers down to numbers_of treat a null value the same
// way.
std::optional<std::string> text_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) wrong_type(where, "text");
    return value.get<std::string>();
}

// Integers and fractions both pass and come back as double; true and false do not count as numbers
// in the JSON library and are refused.
std::optional<double> number_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) wrong_type(where, "a number");
    return value.get<double>();
}

std::optional<bool> bool_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_boolean()) wrong_type(where, "true or false");
    return value.get<bool>();
}

// Null is accepted for the map as a whole but not for an entry, so {"a": null} throws and names
// the entry. An empty object gives an empty map, which is a value and differs from nullopt.
std::optional<TextMap> text_map_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) wrong_type(where, "an object of texts");
    TextMap map;
    for (const auto& [key, entry] : value.items()) {
        if (!entry.is_string()) wrong_type(where + "." + shown_host_text(key), "text");
        map[key] = entry.get<std::string>();
    }
    return map;
}

// Keeps the order of the list. Each entry must be an object with a "text" string; "language_code"
// may be missing or null, and any other key throws. Errors carry the zero-based index, so a bad
// text in the second entry of next_street is reported at "maneuver.next_street[1].text".
std::optional<NameList> names_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) wrong_type(where, "a list of name entries");
    NameList list;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const json& entry = value[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) wrong_type(at, "an object with \"text\"");
        NameEntry name;
        // Needed because an empty string is a valid text, so name.text alone cannot show whether
        // the key was there.
        bool has_text = false;
        for (const auto& [key, field] : entry.items()) {
            if (key == "text") {
                if (!field.is_string()) wrong_type(at + ".text", "text");
                name.text = field.get<std::string>();
                has_text = true;
            } else if (key == "language_code") {
                name.language_code = text_of(field, at + ".language_code");
            } else {
                throw EventError(at + ": unknown field " + quoted_host_text(key));
            }
        }
        if (!has_text) throw EventError(at + ": a name entry needs \"text\"");
        list.push_back(std::move(name));
    }
    return list;
}

// Maps each landmark kind to its record. The three number fields are optional, so an empty record
// {} is kept as a landmark with nothing set, whereas null in place of a record throws.
std::optional<std::map<std::string, LandmarkRecord>> landmarks_of(const json& value,
                                                                  const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) wrong_type(where, "an object of landmark records");
    std::map<std::string, LandmarkRecord> map;
    for (const auto& [kind, record] : value.items()) {
        const std::string at = where + "." + shown_host_text(kind);
        if (!record.is_object()) wrong_type(at, "a landmark record");
        LandmarkRecord landmark;
        for (const auto& [key, field] : record.items()) {
            if (key == "importance") {
                landmark.importance = number_of(field, at + ".importance");
            } else if (key == "count") {
                landmark.count = number_of(field, at + ".count");
            } else if (key == "dist_to_first_element") {
                landmark.dist_to_first_element = number_of(field, at + ".dist_to_first_element");
            } else {
                throw EventError(at + ": unknown field " + quoted_host_text(key));
            }
        }
        map[kind] = landmark;
    }
    return map;
}

// A null inside the list is an error, unlike a null for the whole list: [1, null] fails at index
// 1.
std::optional<std::vector<double>> numbers_of(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) wrong_type(where, "a list of numbers");
    std::vector<double> list;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) wrong_type(where + "[" + std::to_string(i) + "]", "a number");
        list.push_back(value[i].get<double>());
    }
    return list;
}

// A host name list with its phonetic form and language.
struct NameFields {
    // The base key; the keys for the phonetic form and its language are built from it with the two
    // suffixes below.
    const char* name;
    std::optional<NameList> Maneuver::*list;
    std::optional<std::string> Maneuver::*phoneme;
    std::optional<std::string> Maneuver::*phoneme_lang;
};

// Read by assign_name_field and written by maneuver_to_json, so a new row works in both
// directions. Each row must pair members of the same name, since nothing else ties the key to its
// members.
constexpr NameFields kNames[] = {
    {"next_street", &Maneuver::next_street, &Maneuver::next_street_phoneme_nt_sampa,
     &Maneuver::next_street_phoneme_nt_sampa_lang},
    {"next_route", &Maneuver::next_route, &Maneuver::next_route_phoneme_nt_sampa,
     &Maneuver::next_route_phoneme_nt_sampa_lang},
    {"signpost_route", &Maneuver::signpost_route, &Maneuver::signpost_route_phoneme_nt_sampa,
     &Maneuver::signpost_route_phoneme_nt_sampa_lang},
    {"signpost_direction", &Maneuver::signpost_direction,
     &Maneuver::signpost_direction_phoneme_nt_sampa,
     &Maneuver::signpost_direction_phoneme_nt_sampa_lang},
    {"route", &Maneuver::route, &Maneuver::route_phoneme_nt_sampa,
     &Maneuver::route_phoneme_nt_sampa_lang},
    {"exit_name", &Maneuver::exit_name, &Maneuver::exit_name_phoneme_nt_sampa,
     &Maneuver::exit_name_phoneme_nt_sampa_lang},
};

constexpr const char* kPhonemeSuffix = "_phoneme_nt_sampa";
constexpr const char* kPhonemeLangSuffix = "_phoneme_nt_sampa_lang";

// The scalar fields of a maneuver record.
template <typename T>
struct ScalarField {
    // The exact JSON key, used for matching on input and as the output key.
    const char* name;
    std::optional<T> Maneuver::*member;
};

// Each row serves both reading and writing. A key belongs in one table only, because
// maneuver_from_json stops at the first table that knows it.
constexpr ScalarField<std::string> kTextFields[] = {
    {"id", &Maneuver::id},
    {"street_road_class", &Maneuver::street_road_class},
    {"next_street_road_class", &Maneuver::next_street_road_class},
    {"dist_unit", &Maneuver::dist_unit},
    {"dist_to_unit_string", &Maneuver::dist_to_unit_string},
    {"turn", &Maneuver::turn},
    {"side_of_destination", &Maneuver::side_of_destination},
};

constexpr ScalarField<double> kNumberFields[] = {
    {"dist_to", &Maneuver::dist_to},
    {"extra_integer", &Maneuver::extra_integer},
    {"exits_left", &Maneuver::exits_left},
    {"exits_right", &Maneuver::exits_right},
};

// Reads the field named `key`, if it is one of `fields`.
template <typename T, std::size_t N, typename Read>
bool assign_field(Maneuver& m, const ScalarField<T> (&fields)[N], const std::string& key,
                  const json& value, const std::string& at, Read read) {
    // The result tells whether the key is known, not whether a value was set: a null value leaves
    // the member empty and still returns true. If the reader throws, the error passes straight
    // through.
    for (const auto& field : fields) {
        if (key == field.name) {
            m.*field.member = read(value, at);
            return true;
        }
    }
    return false;
}

// A whole number is written without a fraction, as a host writes it.
json number_json(double value) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    // These tests must come before the cast, since converting an infinity, a NaN or a double
    // beyond the integer's range is undefined. So 3.0 is written as 3, while 2.5 and 1e300 stay
    // doubles. The bound itself is excluded, because from 2^53 on neighbouring whole numbers can
    // share one double.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < kExact) {
        return json(static_cast<std::int64_t>(value));
    }
    return json(value);
}

// Compares whole keys, so "route" cannot match "next_route". For
// "next_street_phoneme_nt_sampa_lang" the first row fails on the base and on the first suffix,
// then matches with the language suffix and is read as text. False means that no row knows the
// key.
bool assign_name_field(Maneuver& m, const std::string& key, const json& value,
                       const std::string& at) {
    for (const auto& names : kNames) {
        const std::string base = names.name;
        if (key == base) {
            m.*names.list = names_of(value, at);
            return true;
        }
        if (key == base + kPhonemeSuffix) {
            m.*names.phoneme = text_of(value, at);
            return true;
        }
        if (key == base + kPhonemeLangSuffix) {
            m.*names.phoneme_lang = text_of(value, at);
            return true;
        }
    }
    return false;
}

}  // namespace

// Builds a fresh record, so fields missing from the JSON stay empty. Null is refused here;
// maneuver_of handles it before calling.
Maneuver maneuver_from_json(const json& record) {
    if (!record.is_object()) wrong_type("maneuver", "an object");
    Maneuver m;
    for (const auto& [key, value] : record.items()) {
        const std::string at = "maneuver." + key;
        // The tables are tried in turn and the first match ends the search. What is left goes to
        // the two special fields and then to the name fields, and a key that none of them takes is
        // an error.
        if (assign_field(m, kTextFields, key, value, at, text_of) ||
            assign_field(m, kNumberFields, key, value, at, number_of)) {
            continue;
        }
        if (key == "natural_guidance") m.natural_guidance = landmarks_of(value, at);
        else if (key == "lane_information") m.lane_information = numbers_of(value, at);
        else if (!assign_name_field(m, key, value, at)) {
            throw EventError("maneuver: unknown field " + quoted_host_text(key));
        }
    }
    return m;
}

// Leaves out members that hold no value, while present but empty lists and maps are written as []
// or {}. Reading the result back with maneuver_from_json therefore keeps the difference between
// absent and empty.
json maneuver_to_json(const Maneuver& record) {
    json out = json::object();
    for (const auto& field : kTextFields) {
        if (const auto& value = record.*field.member) out[field.name] = *value;
    }
    for (const auto& field : kNumberFields) {
        if (const auto& value = record.*field.member) out[field.name] = number_json(*value);
    }
    if (record.natural_guidance) {
        // The assignment returns the element stored in out, so the reference fills the object in
        // place.
        json& landmarks = out["natural_guidance"] = json::object();
        for (const auto& [kind, landmark] : *record.natural_guidance) {
            json& entry = landmarks[kind] = json::object();
            if (landmark.importance) entry["importance"] = number_json(*landmark.importance);
            if (landmark.count) entry["count"] = number_json(*landmark.count);
            if (landmark.dist_to_first_element) {
                entry["dist_to_first_element"] = number_json(*landmark.dist_to_first_element);
            }
        }
    }
    if (record.lane_information) {
        json& lanes = out["lane_information"] = json::array();
        for (double lane : *record.lane_information) lanes.push_back(number_json(lane));
    }
    for (const auto& names : kNames) {
        const std::string base = names.name;
        if (const auto& list = record.*names.list) {
            json& entries = out[base] = json::array();
            for (const NameEntry& name : *list) {
                // The inner braces form a key and value pair, which the JSON library turns into an
                // object with one member rather than an array.
                json entry = {{"text", name.text}};
                if (name.language_code) entry["language_code"] = *name.language_code;
                entries.push_back(std::move(entry));
            }
        }
        if (const auto& phoneme = record.*names.phoneme) out[base + kPhonemeSuffix] = *phoneme;
        if (const auto& lang = record.*names.phoneme_lang) out[base + kPhonemeLangSuffix] = *lang;
    }
    return out;
}

// Writes exactly the keys asked for. Unlike the fields inside a maneuver, a requested value that
// is not set appears as null, so the caller can rely on the key being there. An unknown key is an
// error in the caller's list, not in a host event, and so throws std::invalid_argument.
json event_to_json(const InputTable& input, std::initializer_list<std::string_view> keys) {
    const auto text = [](const std::optional<std::string>& value) {
        return value ? json(*value) : json();
    };
    const auto number = [](const std::optional<double>& value) {
        return value ? number_json(*value) : json();
    };
    const auto maneuver = [](const std::optional<Maneuver>& value) {
        return value ? maneuver_to_json(*value) : json();
    };
    const auto map = [](const std::optional<TextMap>& value) {
        return value ? json(*value) : json();
    };
    json out = json::object();
    for (std::string_view key : keys) {
        json& value = out[std::string(key)];
        if (key == "trigger") value = text(input.trigger);
        else if (key == "maneuver_1") value = maneuver(input.maneuver_1);
        else if (key == "maneuver_2") value = maneuver(input.maneuver_2);
        else if (key == "maneuver_count") value = number(input.maneuver_count);
        else if (key == "current_speed_in_m_s") value = number(input.current_speed_in_m_s);
        else if (key == "above_speed_limit") {
            value = input.above_speed_limit ? json(*input.above_speed_limit) : json();
        }
        else if (key == "audio_files_path_absolute") value = text(input.audio_files_path_absolute);
        else if (key == "voice_settings") value = map(input.voice_settings);
        else if (key == "speed_camera") value = text(input.speed_camera);
        else if (key == "speed_warner") value = text(input.speed_warner);
        else if (key == "marc_code") value = text(input.marc_code);
        else if (key == "main_attribute_array") value = map(input.main_attribute_array);
        else throw std::invalid_argument("not an input value of a host event: " + std::string(key));
    }
    return out;
}

namespace {

// The values of one event, read before any is assigned: `values` holds them,
// and `assign` the steps that move each into the input record. Only the
// event's own keys are copied, never the rest of the record.
struct StagedEvent {
    InputTable values;
    // Only the first count slots are filled. The twelve keys that apply_event accepts fit in the
    // sixteen slots; a new key beyond that needs a larger array.
    std::array<void (*)(InputTable&, InputTable&) noexcept, 16> assign{};
    std::size_t count = 0;

    // The member is a template argument, so members of different types still give functions of one
    // signature, which fit in one array.
    template <auto Member>
    static void move_member(InputTable& to, InputTable& from) noexcept {
        to.*Member = std::move(from.*Member);
    }

    // Needs a free slot, which apply_event checks before each key. The value is stored first and
    // its step recorded after it.
    template <auto Member, class Value>
    void set(Value&& value) {
        values.*Member = std::forward<Value>(value);
        assign[count++] = &move_member<Member>;
    }

    // Moving an optional value cannot fail: the record is changed whole.
    void apply_to(InputTable& input) noexcept {
        for (std::size_t i = 0; i < count; ++i) {
            assign[i](input, values);
        }
    }
};

// Null clears the maneuver. Otherwise the general prefix in an error is replaced by the event's
// key, so "maneuver.turn: expected text" becomes "maneuver_1.turn: expected text" and shows which
// of the two was wrong. The 8 is the length of "maneuver".
std::optional<Maneuver> maneuver_of(const json& value, const std::string& key) {
    if (value.is_null()) return std::nullopt;
    try {
        return maneuver_from_json(value);
    } catch (const EventError& e) {
        std::string what = e.what();
        if (what.rfind("maneuver", 0) == 0) what.replace(0, 8, key);
        throw EventError(what);
    }
}

}  // namespace

// An event is a partial update: a key that is absent leaves the input's value alone, and a key
// with null empties it. A maneuver is replaced whole, not merged with the earlier one, so fields
// missing from the new one are lost.
void apply_event(InputTable& input, const json& event) {
    if (!event.is_object()) {
        throw EventError("an event must be a JSON object");
    }
    StagedEvent staged;
    for (const auto& [key, value] : event.items()) {
        // An object's keys are distinct, so each member is set at most once.
        if (staged.count == staged.assign.size()) {
            throw EventError("an event holds more values than the input record has");
        }
        if (key == "trigger") staged.set<&InputTable::trigger>(text_of(value, key));
        else if (key == "maneuver_1") staged.set<&InputTable::maneuver_1>(maneuver_of(value, key));
        else if (key == "maneuver_2") staged.set<&InputTable::maneuver_2>(maneuver_of(value, key));
        else if (key == "maneuver_count") staged.set<&InputTable::maneuver_count>(number_of(value, key));
        else if (key == "current_speed_in_m_s")
            staged.set<&InputTable::current_speed_in_m_s>(number_of(value, key));
        else if (key == "above_speed_limit")
            staged.set<&InputTable::above_speed_limit>(bool_of(value, key));
        else if (key == "audio_files_path_absolute")
            staged.set<&InputTable::audio_files_path_absolute>(text_of(value, key));
        else if (key == "voice_settings") staged.set<&InputTable::voice_settings>(text_map_of(value, key));
        else if (key == "speed_camera") staged.set<&InputTable::speed_camera>(text_of(value, key));
        else if (key == "speed_warner") staged.set<&InputTable::speed_warner>(text_of(value, key));
        else if (key == "marc_code") staged.set<&InputTable::marc_code>(text_of(value, key));
        else if (key == "main_attribute_array")
            staged.set<&InputTable::main_attribute_array>(text_map_of(value, key));
        else throw EventError("unknown input value " + quoted_host_text(key));
    }
    // Must stay after the loop. An error in any key leaves before this point, with the input as it
    // was.
    staged.apply_to(input);
}

}  // namespace routespeak
