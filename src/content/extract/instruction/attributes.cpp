/*
 * Turns the host's raw maneuver texts, numbers and lists into the words and values that the
 * message extractors work with. Texts with a closed vocabulary go through constant tables or short
 * word checks, and free text such as names is cleaned on the way. A value that a reader does not
 * accept comes out as nullopt, never as an error or a default word. The readers keep no state and
 * can run in any order, but some have to agree on the same host ids: an id added to the class
 * table may also need a place in the arrival, highway category or leaving check.
 */
#include "content/extract/instruction/attributes.hpp"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "content/extract/common.hpp"
#include "text/host_text.hpp"
#include "text/pattern.hpp"

namespace routespeak {

namespace {

// Words, not views: the length of each literal is known when compiling.
bool is_one_of(std::optional<std::string_view> value, std::initializer_list<Word> vocabulary) {
    // An absent value belongs to no vocabulary, so callers need no check of their own before they
    // ask.
    if (!value) {
        return false;
    }
    for (const Word word : vocabulary) {
        if (same_text(*value, word)) {
            return true;
        }
    }
    return false;
}

// A host value and the engine's word for it.
struct WordRow {
    // host_row finds this column through &Row::host, so a row type used with it must keep a member
    // of this name.
    std::string_view host;
    Word word;
};

template <std::size_t N>
std::optional<Word> word_for(std::optional<std::string_view> value,
                             const std::array<WordRow, N>& rows) {
    const WordRow* row = host_row(value, rows);
    return row ? std::optional<Word>(row->word) : std::nullopt;
}

// A search for a part of the text, so that "HIGHWAY" and "URBAN_HIGHWAY" both count. An absent
// class counts as no highway.
bool mentions_highway(std::optional<std::string_view> road_class) {
    return road_class && road_class->find("HIGHWAY") != std::string::npos;
}

std::optional<double> positive(const std::optional<double>& value) {
    // The comparison is false for NaN as well, so NaN is dropped along with 0 and negative
    // numbers.
    if (value && *value > 0) {
        return value;
    }
    return std::nullopt;
}

enum class TurnSide { none, left, right };

// The twelve host turns: the engine's word, and the side of a left or right
// turn (whose side roads are counted).
struct TurnRow {
    std::string_view host;
    Word turn;
    TurnSide side;
};

// The table is static because the returned pointer leads into it and is read after the function
// has returned. get_turn and get_breaks_before_turn both look here, so a turn always has a word
// and a side together.
const TurnRow* turn_row(std::optional<std::string_view> turn) {
    static constexpr std::array<TurnRow, 12> kTurns = {{
        {"KEEP_RIGHT", "keep_right", TurnSide::right},
        {"LIGHT_RIGHT", "light_right", TurnSide::right},
        {"QUITE_RIGHT", "quite_right", TurnSide::right},
        {"HEAVY_RIGHT", "heavy_right", TurnSide::right},
        {"KEEP_LEFT", "keep_left", TurnSide::left},
        {"LIGHT_LEFT", "light_left", TurnSide::left},
        {"QUITE_LEFT", "quite_left", TurnSide::left},
        {"HEAVY_LEFT", "heavy_left", TurnSide::left},
        {"KEEP_MIDDLE", "keep_middle", TurnSide::none},
        {"RETURN", "return", TurnSide::none},
        {"NO_TURN", "no_turn", TurnSide::none},
        {"UNDEFINED", "undefined", TurnSide::none},
    }};
    return host_row(turn, kTurns);
}

}  // namespace

std::optional<Word> get_instruction_class(
    std::optional<std::string_view> id, std::optional<std::string_view> street_road_class,
    std::optional<std::string_view> next_street_road_class) {
    if (!id) {
        return std::nullopt;
    }
    // Decided ahead of the table because this id alone depends on the road classes, and both must
    // be highways: "HIGHWAY" to "URBAN_HIGHWAY" gives "highway_turn", while "HIGHWAY" to "STREET"
    // gives "junction".
    if (*id == "JUNCTION") {
        return mentions_highway(street_road_class) && mentions_highway(next_street_road_class)
                   ? Word("highway_turn")
                   : Word("junction");
    }
    static constexpr std::array<WordRow, 15> kClasses = {{
        {"END", "arrival"},
        {"STOPOVER", "arrival"},
        {"UTURN", "uturn"},
        {"FERRY", "ferry"},
        {"ROUNDABOUT", "roundabout"},
        {"ENTER_ROUNDABOUT", "roundabout"},
        {"EXIT_ROUNDABOUT", "exit_roundabout"},
        {"ENTER_HIGHWAY", "enter_highway"},
        {"ENTER_URBAN_HIGHWAY", "enter_highway"},
        {"ENTER_HIGHWAY_RIGHT", "enter_highway"},
        {"ENTER_HIGHWAY_LEFT", "enter_highway"},
        {"CONTINUE_HIGHWAY", "highway_turn"},
        {"CONTINUE_URBAN_HIGHWAY", "highway_turn"},
        {"LEAVE_HIGHWAY", "highway_turn"},
        {"LEAVE_URBAN_HIGHWAY", "highway_turn"},
    }};
    // An id without a row gives nullopt, and the maneuver then gets no extractor and no message. A
    // new word in the table needs a branch in extractor_for and in _select_instruction too.
    return word_for(id, kClasses);
}

Distance get_distance(const std::optional<double>& dist_to,
                      std::optional<std::string_view> dist_unit,
                      std::optional<std::string_view> dist_to_unit_string) {
    Distance distance;
    distance.value_in_meters = dist_to;
    // Without a unit the field stays absent, which differs from an empty unit:
    // drop_unspoken_distance checks only distances that have one.
    if (dist_unit) {
        text::assign_lower_ascii(distance.unit.emplace(), *dist_unit);
    }
    distance.formatted_value_in_units = dist_to_unit_string;
    // Spoken as the host wrote it, cleaned as all host text; a blank text is
    // no distance to speak.
    text::clean_host_text_or_drop(distance.formatted_value_in_units);
    return distance;
}

std::optional<Word> get_road_class(std::optional<std::string_view> road_class) {
    if (is_one_of(road_class, {"STREET", "RURAL", "URBAN"})) {
        return "street";
    }
    if (is_one_of(road_class, {"HIGHWAY"})) {
        return "highway";
    }
    if (is_one_of(road_class, {"URBAN_HIGHWAY"})) {
        return "urban_highway";
    }
    return std::nullopt;
}

// Covers the two ids that get_instruction_class maps to "arrival", and tells them apart again.
std::optional<Word> get_arrival_class(std::optional<std::string_view> id) {
    if (is_one_of(id, {"END"})) {
        return "end";
    }
    if (is_one_of(id, {"STOPOVER"})) {
        return "stopover";
    }
    return std::nullopt;
}

std::optional<Word> get_side_of_road(std::optional<std::string_view> side_of_destination) {
    static constexpr std::array<WordRow, 3> kSides = {{
        {"LEFT", "left"},
        {"RIGHT", "right"},
        {"FRONT", "front"},
    }};
    // A side outside the table, such as "BEHIND", is treated as if the host had named none.
    return word_for(side_of_destination, kSides);
}

std::optional<NaturalGuidanceTable> get_natural_guidance(
    const std::optional<std::map<std::string, LandmarkRecord>>& natural_guidance) {
    if (!natural_guidance) {
        return std::nullopt;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kKinds = {{
        {"traffic_light", "traffic_light"},
        {"stop_sign", "stop_sign"},
        {"t-junction", "t_junction"},
    }};
    NaturalGuidanceTable table;
    // Walks the kinds the engine knows rather than the host's map, so other keys are passed over:
    // a map that holds only "junction" leaves the table empty.
    for (const auto& [host_kind, kind] : kKinds) {
        // The map is keyed by std::string and its find takes no view, hence the temporary string.
        if (auto it = natural_guidance->find(std::string(host_kind));
            it != natural_guidance->end()) {
            table.emplace(std::string(kind), it->second);
        }
    }
    // An empty table becomes nullopt, so that "no landmark of use" has a single form.
    if (table.empty()) {
        return std::nullopt;
    }
    return table;
}

std::optional<DirectionElement> get_direction_element(
    const std::optional<NameList>& names, std::optional<std::string_view> phonetic_form,
    std::optional<std::string_view> phonetic_language) {
    // The empty list has to be caught here, since front() on an empty list is undefined.
    if (!names || names->empty()) {
        return std::nullopt;
    }
    // Only the first entry is considered. When it turns out blank, the later names are not tried
    // in its place.
    const NameEntry& first = names->front();
    DirectionElement element;
    element.name = first.text;
    // Host text never reaches the TTS engine with control characters (an
    // ESC would open an escape sequence) nor as bytes that are no text: they
    // go here, for every host.
    text::clean_host_text(element.name);
    // A name that is empty or blank names nothing: the sentence is said
    // without it, as without a name.
    if (text::is_blank(element.name)) {
        return std::nullopt;
    }
    // The phonetic form and its language come from the caller, the language of the spelling from
    // the list entry. Each is cleaned separately, so losing one of them does not cost the element
    // its name.
    element.phonetic_form = phonetic_form;
    element.phonetic_language = phonetic_language;
    element.orthographic_language = first.language_code;
    text::clean_host_text_or_drop(element.phonetic_form);
    text::clean_host_text_or_drop(element.phonetic_language);
    text::clean_host_text_or_drop(element.orthographic_language);
    return element;
}

std::optional<double> get_roundabout_exit_number(const std::optional<double>& extra_integer) {
    // The exit is spoken by its number, written as a whole number: a number
    // with a fraction names no exit.
    const auto number = positive(extra_integer);
    // 3 equals its truncated value and passes; 2.5 truncates to 2 and is refused. Zero and
    // negative numbers were already removed by positive().
    if (number && std::trunc(*number) != *number) {
        return std::nullopt;
    }
    return number;
}

std::optional<Word> get_turn(std::optional<std::string_view> turn) {
    const TurnRow* row = turn_row(turn);
    return row ? std::optional<Word>(row->turn) : std::nullopt;
}

std::optional<Word> get_highway_category(std::optional<std::string_view> id) {
    if (is_one_of(id, {"ENTER_HIGHWAY", "ENTER_HIGHWAY_RIGHT", "ENTER_HIGHWAY_LEFT"})) {
        return "regular";
    }
    if (is_one_of(id, {"ENTER_URBAN_HIGHWAY"})) {
        return "urban";
    }
    return std::nullopt;
}

std::optional<double> get_breaks_before_turn(std::optional<std::string_view> turn,
                                             const std::optional<double>& exits_left,
                                             const std::optional<double>& exits_right) {
    const TurnRow* row = turn_row(turn);
    // An unknown turn and a turn without a side, such as "KEEP_MIDDLE", end here alike. The null
    // test must come first, as the second test reads the row.
    if (row == nullptr || row->side == TurnSide::none) {
        return std::nullopt;
    }
    // With none ruled out above, a side that is not right is left. "KEEP_RIGHT" with 2 exits on
    // the right and 5 on the left gives 2; with 0 on the right it gives nullopt.
    return positive(row->side == TurnSide::right ? exits_right : exits_left);
}

// Three answers, not two: false is a statement about the maneuver, nullopt means that the question
// does not arise. The five ids named here are the ones that can become a "highway_turn".
std::optional<bool> get_leaving_highway(std::optional<std::string_view> id) {
    if (is_one_of(id, {"LEAVE_HIGHWAY", "LEAVE_URBAN_HIGHWAY"})) {
        return true;
    }
    if (is_one_of(id, {"JUNCTION", "CONTINUE_HIGHWAY", "CONTINUE_URBAN_HIGHWAY"})) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::vector<double>> get_lane_information(
    const std::optional<std::vector<double>>& lane_information) {
    if (!lane_information) {
        return std::nullopt;
    }
    // One bad value refuses the whole list, because leaving out a single lane would shift the
    // position of the others: {0, 1, 3} gives nullopt. An empty list passes the loop and is
    // returned as an empty list.
    for (double lane : *lane_information) {
        // Written so that a NaN value is refused as well.
        if (!(lane >= -1 && lane <= 2)) {
            return std::nullopt;
        }
    }
    return lane_information;
}

}  // namespace routespeak
