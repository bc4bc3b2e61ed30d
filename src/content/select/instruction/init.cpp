/*
 * Turns the message of one maneuver into the content table a prompt is built from. The selector of
 * a maneuver class starts with select_common_content, which fills class, language codes, time and
 * distance, then adds action, names, landmark, goal or purpose as the rules allow. The steps lean
 * on what earlier ones left in the content: names are chosen by action and purpose, landmarks are
 * weighed against names and lanes, and get_additional_info summarises the fields present, so it
 * runs after they are in place. Rule questions are put in a local AttributeTable and answered by a
 * walk that may find nothing, which mostly means leaving the field out. Long stretches without a
 * maneuver get a fixed "follow" content through get_suppressed_instruction instead. The string
 * storage lent for unit phrase ids is the one mutable state kept between calls, one per thread.
 */
#include "content/select/instruction/init.hpp"

#include <array>

#include "content/select/common.hpp"
#include "content/select/instruction/direction.hpp"
#include "content/select/instruction/natural_guidance.hpp"
#include "prompt/constants.hpp"
#include "text/number.hpp"

namespace routespeak {

namespace {

constexpr std::string_view kUnitPrefix = kUnitPhrasePrefix;

// An absent value matches no text, not even an empty one, so callers need no check of their own
// before comparing.
bool is_text(std::optional<std::string_view> value, std::string_view text) {
    return value && *value == text;
}

// The message's distance as spoken, when it can be.
bool speakable_distance(const Distance& distance) {
    // Both parts are needed, because set_distance dereferences both without a test.
    return distance.unit.has_value() && distance.formatted_value_in_units.has_value();
}

// The storage lent by lend_unit_phrase_id, until an id takes it.
std::string& lent_unit_phrase_id() {
    // One string per thread, so threads that select at the same time need no lock. The reference
    // stays valid for the life of the calling thread.
    thread_local std::string lent;
    return lent;
}

// The unit's phrase id, written in the storage lent for it where there is
// some (an id is too long to be kept in place).
void set_unit_phrase_id(ContentTable& content, std::string_view unit) {
    // The id takes over the lent buffer through the move, and assign then overwrites whatever text
    // it still held. When nothing was lent, the same lines work on an empty string and allocate as
    // usual.
    std::string& lent = lent_unit_phrase_id();
    std::string& id = content.distance_unit_phrase_id.emplace(std::move(lent));
    // A moved-from string has an unspecified value. Giving it a fresh one marks the storage as
    // taken, so the next id on this thread starts from an empty string until something is lent
    // again.
    lent = std::string();
    id.assign(kUnitPrefix);
    id += unit;
}

// Call this after speakable_distance has returned true: an absent unit or text would be
// dereferenced here.
void set_distance(ContentTable& content, const Distance& distance) {
    set_unit_phrase_id(content, *distance.unit);
    content.distance_value = *distance.formatted_value_in_units;
}

// Undoes what select_common_content decided about time as well as distance: both "afterdistance"
// and "now" become "-". The three fields change together, so that no time phrase is left
// announcing a distance that is gone.
void drop_distance(ContentTable& content) {
    content.time = "-";
    content.distance_unit_phrase_id.reset();
    content.distance_value.reset();
}

// A text of a rule's record (the setting of `leaf`): it lives as long as the
// package's rules.
std::optional<Word> text_field(const ConfigNode* leaf, RecordField name) {
    // A missing record, a missing field and a field that is not text all give nullopt, so callers
    // treat them alike.
    const SettingField* field = leaf != nullptr ? leaf->field(name) : nullptr;
    if (field == nullptr || !field->is_text) {
        return std::nullopt;
    }
    return Word::lasting(field->text);
}

// True when the rule's record has the field and it is not false.
bool flag_field(const ConfigNode* leaf, RecordField name) {
    const SettingField* field = leaf != nullptr ? leaf->field(name) : nullptr;
    return field != nullptr && field->is_set;
}

// The setting of a leaf, or nullptr.
const nlohmann::json* setting_of(const ConfigNode* leaf) {
    // The dereference relies on the walk: get_config_leaf stops only at a node that has a setting,
    // so a leaf that is not null has one to point to.
    return leaf != nullptr ? &*leaf->setting : nullptr;
}

// The attribute table lives only for this call, while the leaf returned belongs to the rules and
// stays usable afterwards. Both get_arrival_information and select_arrival ask through here, so
// they see the same answer.
const ConfigNode* arrival_leaf(std::string_view trigger, std::optional<std::string_view> order,
                               std::string_view side_of_road,
                               const ConfigNode* arrival_information_rules) {
    AttributeTable attributes;
    attributes.set(Attribute::trigger, trigger)
        .set(Attribute::instruction_order, order)
        .set(Attribute::side_of_road, side_of_road);
    return get_config_leaf(arrival_information_rules, &attributes);
}

const ConfigNode* enter_highway_leaf(std::optional<std::string_view> turn, std::string_view trigger,
                                     std::optional<std::string_view> order,
                                     const ConfigNode* turn_rules) {
    // Without a turn the rules are not walked at all, so not even a "*" branch can supply a
    // record.
    if (!turn) {
        return nullptr;
    }
    AttributeTable attributes;
    attributes.set(Attribute::turn, *turn)
        .set(Attribute::trigger, trigger)
        .set(Attribute::instruction_order, order);
    return get_config_leaf(turn_rules, &attributes);
}

// The phrase id of a highway category ("regular" or "urban").
std::optional<Word> highway_category_phrase(std::string_view category) {
    // A category other than these two gives nullopt, and the content then carries no highway
    // category, which also keeps "highway" out of its summary.
    if (category == "regular") {
        return "nav.variable.HIGHWAY.regular";
    }
    if (category == "urban") {
        return "nav.variable.HIGHWAY.urban";
    }
    return std::nullopt;
}

// The names to speak, when the distance allows them, copied straight into
// the content (which holds none yet). False when no list of names applies.
bool add_direction(ContentTable& content, const MessageTable& message,
                   const SelectionRules& rules, std::optional<std::string_view> action,
                   std::optional<std::string_view> purpose) {
    // The limit is tested first, so beyond it the filter rule is not asked and the content stays
    // untouched. True means that a list of names applied, not that a name was copied: the message
    // may have none of the listed ones.
    return use_direction_information(message.trigger, message.road_class,
                                     message.distance.value_in_meters,
                                     rules.get(Rule::direction_information_limit)) &&
           select_direction_information(
               {.order = message.order,
                .trigger = message.trigger,
                .instruction_class = message.instruction_class,
                .road_class = message.road_class,
                .street = message.street,
                .route = message.route,
                .signpost_route = message.signpost_route,
                .signpost = message.signpost,
                .direction_information_rules = rules.get(Rule::filter_direction_information),
                .action = action,
                .purpose = purpose},
               {content.street, content.route, content.signpost});
}

std::optional<NaturalGuidanceElement> landmark_choice(const MessageTable& message,
                                                      const SelectionRules& rules) {
    return get_element(message, message.order, rules);
}

// Puts the landmark into the content and drops the distance when the
// landmark takes its place.
void add_landmark(ContentTable& content, std::optional<NaturalGuidanceElement> element,
                  const SelectionRules& rules) {
    // The question has to come before the move below, which hands the element's contents over to
    // the content.
    if (excludes_distance(element, rules.get(Rule::use_distance_with_natural_guidance))) {
        drop_distance(content);
    }
    content.natural_guidance = std::move(element);
}

std::optional<ActionContent> turn_step(const MessageTable& message, const SelectionRules& rules,
                                       const std::optional<double>& breaks_before_turn,
                                       std::optional<std::string_view> purpose) {
    // Passes the message's own order, lanes, road class and distance along with the lane rules.
    // Breaks and purpose come from the caller because they differ by class: highway maneuvers pass
    // no breaks, which rules out a counted move such as "second left".
    return get_action_for_turn(
        message.trigger, message.turn, breaks_before_turn, message.order, message.lane_information,
        purpose, message.road_class, message.distance.value_in_meters,
        rules.get(Rule::use_lane_information), rules.get(Rule::lane_information_limit),
        rules.get(Rule::lane_count_limit));
}

void add_turn(ContentTable& content, const std::optional<ActionContent>& action_content) {
    // For a turn that is not in the table the content keeps its action and turn information as
    // they were.
    if (action_content) {
        content.action = action_content->action;
        content.turn_information = action_content->turn_information;
    }
}

// The landmark of a junction or of a highway entry announced as a turn: kept
// unless the names (those of `add_direction`) or the lane phrase beside it
// exclude it.
void add_turn_landmark(ContentTable& content, const MessageTable& message,
                       const SelectionRules& rules, bool has_direction,
                       const std::optional<ActionContent>& action_content) {
    // The content must already hold the names when this runs, since the first exclusion test looks
    // at them. The lane test looks at the action content built by turn_step.
    auto element = landmark_choice(message, rules);
    if (excluded_by_direction(has_direction, content, element,
                              rules.get(Rule::use_natural_guidance_with_direction)) ||
        excluded_by_lane_information(action_content, element, message.order,
                                     rules.get(Rule::use_natural_guidance_with_lane_information))) {
        element.reset();
    }
    // Called even when the element was just dropped, so the distance rule is asked about the final
    // choice and not about the landmark that was excluded.
    add_landmark(content, std::move(element), rules);
}

}  // namespace

// Takes back the storage of an id that is no longer needed, for the next set_unit_phrase_id on the
// same thread. The id is empty afterwards whether or not its storage was kept.
void lend_unit_phrase_id(std::optional<std::string>& id) {
    // The larger buffer wins: with 30 characters of room already lent, an id with room for 50
    // replaces it, while one with room for 20 is simply released.
    if (id && id->capacity() > lent_unit_phrase_id().capacity()) {
        lent_unit_phrase_id() = std::move(*id);
    }
    id.reset();
}

// Decides whether the maneuver is still so far off that the driver is just told to follow the
// road, and whether that may name the distance. With thresholds of 5000 for "without_distance" and
// 2000 for "with_distance", 6000 metres gives the first, 3000 the second and 1000 nullopt, so the
// maneuver itself is announced.
std::optional<Word> suppressing_distance_flag(std::optional<std::string_view> road_class,
                                              std::optional<double> distance_in_meters,
                                              const ConfigNode* suppressing_threshold) {
    // An unknown distance cannot reach a threshold, so the maneuver is not suppressed.
    if (!distance_in_meters) {
        return std::nullopt;
    }
    // One table serves both walks: the flag set last is the one they see.
    AttributeTable attributes;
    attributes.set(Attribute::road_class, road_class);
    const auto reached = [&](Word distance_flag) {
        attributes.set(Attribute::distance_flag, distance_flag);
        const auto threshold = get_config_number(suppressing_threshold, &attributes);
        // The threshold itself counts as reached. A walk that finds no number gives false, so
        // without a rule nothing is suppressed.
        return threshold && *distance_in_meters >= *threshold;
    };
    // Asked first, so it wins when both thresholds are reached.
    if (reached("without_distance")) {
        return "without_distance";
    }
    // Needs a road class, unlike the question above, which is put to the rules even when the class
    // is unknown.
    if (road_class && reached("with_distance")) {
        return "with_distance";
    }
    return std::nullopt;
}

// Builds the "follow" content for a flag already decided. It reads no rules, and any flag other
// than "without_distance" is treated as a wish to name the distance.
ContentTable select_suppressed_instruction(
    std::optional<std::string_view> road_class, Word distance_flag,
    std::optional<std::string_view> distance_unit,
    std::optional<std::string_view> formatted_distance_in_units) {
    ContentTable content;
    content.prompt_class = "instruction";
    content.class_ = "follow";
    content.action = "follow";
    // Stays "-" even when a distance is filled in below. Here the summary, such as
    // "distance-road", tells that a distance is present.
    content.time = "-";
    if (is_text(road_class, "street")) {
        content.additional_information = "road";
    } else if (is_text(road_class, "highway")) {
        // Both kinds of highway share this summary and are told apart by the category alone.
        content.additional_information = "highway";
        content.highway_category = highway_category_phrase("regular");
    } else if (is_text(road_class, "urban_highway")) {
        content.additional_information = "highway";
        content.highway_category = highway_category_phrase("urban");
    }
    if (distance_flag == "without_distance") {
        return content;
    }
    // Without a unit and a text the distance cannot be spoken: the driver is
    // told to follow the road alone. A road class that names no summary
    // gets none with the distance either.
    if (distance_unit && formatted_distance_in_units) {
        set_unit_phrase_id(content, *distance_unit);
        content.distance_value.emplace(*formatted_distance_in_units);
        if (content.additional_information) {
            // The summary can only be "road" or "highway" at this point, so whatever is not "road"
            // is the highway one.
            content.additional_information = *content.additional_information == "road"
                                                  ? Word("distance-road")
                                                  : Word("distance-highway");
        }
    }
    return content;
}

std::optional<ContentTable> get_suppressed_instruction(
    std::optional<std::string_view> road_class, std::optional<double> distance_in_meters,
    std::optional<std::string_view> distance_unit,
    std::optional<std::string_view> formatted_distance_in_units,
    const ConfigNode* suppressing_threshold) {
    // The rule walks come first: most maneuvers are announced by their class.
    const auto flag =
        suppressing_distance_flag(road_class, distance_in_meters, suppressing_threshold);
    if (!flag) {
        return std::nullopt;
    }
    // Built where it is returned: a content is large to move.
    return std::optional<ContentTable>(std::in_place, BuiltBy{[&] {
        return select_suppressed_instruction(road_class, *flag, distance_unit,
                                             formatted_distance_in_units);
    }});
}

// Tells whether the second of two chained maneuvers follows so closely that it is announced as
// immediate. With a limit of 150, a distance of 150 is immediate and 151 is not.
bool _is_immediate_maneuver(const MessageTable& message, const ConfigNode* close_distance_limit) {
    if (!is_text(message.order, "second")) {
        return false;
    }
    AttributeTable attributes;
    attributes.set(Attribute::road_class, message.road_class)
        .set(Attribute::instruction_class, message.instruction_class);
    const auto limit = get_config_number(close_distance_limit, &attributes);
    // No limit for this road class and instruction class means that a second maneuver counts as
    // immediate at any distance, even an unknown one.
    if (!limit) {
        return true;
    }
    const auto& distance = message.distance.value_in_meters;
    // Once there is a limit, an unknown distance is not immediate.
    return distance && *distance <= *limit;
}

// Fills the fields that do not depend on the kind of maneuver. The selectors call it first and
// overwrite what their class needs differently, as a landmark does with the distance and an
// arrival notification with the prompt class.
ContentTable select_common_content(const MessageTable& message,
                                   const ConfigNode* close_distance_limit) {
    ContentTable content;
    content.class_ = message.instruction_class;
    content.prompt_class = "instruction";
    content.vp_marc_lang_code = message.vp_marc_lang_code;
    content.vp_supported_lang_code = message.vp_supported_lang_code;
    // At the maneuver itself no distance is set, even if the message has one. Arrivals and
    // roundabouts get "-" there, and the other classes get "now".
    if (message.trigger == "action") {
        const bool as_it_comes = is_text(message.instruction_class, "arrival") ||
                                 is_text(message.instruction_class, "roundabout");
        content.time = as_it_comes ? Word("-") : Word("now");
    } else if (speakable_distance(message.distance)) {
        // Set together with both distance fields, and left at "-" when either the unit or the text
        // is missing.
        content.time = "afterdistance";
        set_distance(content, message.distance);
    } else {
        content.time = "-";
    }
    if (_is_immediate_maneuver(message, close_distance_limit)) {
        content.immediately = "nav.variable.immediately";
    }
    return content;
}

// Names the kinds of information present, joined by "-", or nullopt when there are none. A content
// with a street and a landmark has mask 1 + 16 = 17 and gives "direction-landmark". Fields set
// after this call are missing from the summary.
std::optional<Word> get_additional_info(const ContentTable& c) {
    // The components in ascending byte order; every summary is made once.
    static constexpr std::array<std::string_view, 6> kComponents = {
        "direction", "exit", "goal", "highway", "landmark", "side"};
    // Six components make 64 combinations, and the mask is the index. The table is built on the
    // first call, which C++ guards against concurrent initialisation. It must stay static, because
    // the Word returned below is declared lasting and refers to one of its strings.
    static const std::array<std::string, 64> kSummaries = [] {
        std::array<std::string, 64> summaries;
        for (std::size_t mask = 0; mask < summaries.size(); ++mask) {
            for (std::size_t i = 0; i < kComponents.size(); ++i) {
                if ((mask & (std::size_t{1} << i)) != 0) {
                    // The separator goes in front of every component but the first, so a summary
                    // neither starts nor ends with "-".
                    summaries[mask] += summaries[mask].empty() ? "" : "-";
                    summaries[mask] += kComponents[i];
                }
            }
        }
        return summaries;
    }();
    // Each bit must match the position of its component in kComponents: exit is index 1 and so 2,
    // highway index 3 and so 8, and both together give 10, "exit-highway". Street, route and
    // signpost share one bit, since the summary does not tell them apart.
    const std::size_t mask = (c.street || c.route || c.signpost ? 1u : 0u) |
                             (c.exit_name ? 2u : 0u) | (c.goal ? 4u : 0u) |
                             (c.highway_category ? 8u : 0u) | (c.natural_guidance ? 16u : 0u) |
                             (c.side_of_road ? 32u : 0u);
    if (mask == 0) {
        return std::nullopt;
    }
    return Word::lasting(kSummaries[mask]);
}

namespace {

// A host turn with its action, bearing and move phrase id.
struct TurnRow {
    std::string_view turn;
    Word action;
    Word bearing;
    Word move_phrase_id;
};

// Finds the row of a turn, or nullptr when the turn is absent or unknown. The light, quite and
// heavy turns of a side share action and bearing and differ only in the move phrase. The row is in
// static storage, so callers may keep views of its words.
const TurnRow* turn_row(std::optional<std::string_view> turn) {
    static constexpr std::array<TurnRow, 10> kTurns = {{
        {"no_turn", "continue", "straight", "nav.variable.MOVE.continuestraight"},
        {"keep_right", "keep", "right", "nav.variable.MOVE.keepright"},
        {"keep_left", "keep", "left", "nav.variable.MOVE.keepleft"},
        {"keep_middle", "keep", "middle", "nav.variable.MOVE.keepmiddle"},
        {"light_right", "turn", "right", "nav.variable.MOVE.turnslightlyright"},
        {"quite_right", "turn", "right", "nav.variable.MOVE.turnright"},
        {"heavy_right", "turn", "right", "nav.variable.MOVE.turnsharplyright"},
        {"light_left", "turn", "left", "nav.variable.MOVE.turnslightlyleft"},
        {"quite_left", "turn", "left", "nav.variable.MOVE.turnleft"},
        {"heavy_left", "turn", "left", "nav.variable.MOVE.turnsharplyleft"},
    }};
    return row_with(turn, kTurns, &TurnRow::turn);
}

// The move into the n-th side road: the order word of the count with the
// bearing.
std::optional<Word> counted_move_phrase_id(std::string_view order_word, std::string_view bearing) {
    struct Row {
        std::string_view word;
        Word left;
        Word right;
    };
    // The row with the empty word gives the plain move to a side, for a count whose order word is
    // empty.
    static constexpr std::array<Row, 4> kCounted = {{
        {"", "nav.variable.MOVE.left", "nav.variable.MOVE.right"},
        {"next", "nav.variable.MOVE.nextleft", "nav.variable.MOVE.nextright"},
        {"second", "nav.variable.MOVE.secondleft", "nav.variable.MOVE.secondright"},
        {"third", "nav.variable.MOVE.thirdleft", "nav.variable.MOVE.thirdright"},
    }};
    const Row* row = row_with(order_word, kCounted, &Row::word);
    if (row == nullptr) {
        return std::nullopt;
    }
    // Anything but "left" is taken as right, so the caller must let no other bearing through.
    return bearing == "left" ? row->left : row->right;
}

// Prefers a counted move such as "second left" and falls back to the turn's own phrase. A counted
// move needs a second instruction, a bearing to the left or right, and a number of breaks above 0
// and below 3.
std::optional<Word> move_phrase_id(const TurnRow& turn,
                                   const std::optional<double>& breaks_before_turn,
                                   std::optional<std::string_view> instruction_order) {
    const Word bearing = turn.bearing;
    if (breaks_before_turn && *breaks_before_turn > 0 && *breaks_before_turn < 3 &&
        is_text(instruction_order, "second") && (bearing == "left" || bearing == "right")) {
        // The side roads passed do not include the one to take, hence the added one: after 1 break
        // the order word of 2 is looked up, after 2 breaks that of 3. A count without an order
        // word falls through to the plain move.
        if (const std::string* word = order_prefix(text::format_number(*breaks_before_turn + 1))) {
            if (auto id = counted_move_phrase_id(*word, bearing)) {
                return id;
            }
        }
    }
    return turn.move_phrase_id;
}

}  // namespace

std::optional<TurnActionAndBearing> _get_turn_action_and_bearing(
    std::optional<std::string_view> turn) {
    if (const TurnRow* row = turn_row(turn)) {
        return TurnActionAndBearing{row->action, row->bearing};
    }
    return std::nullopt;
}

// Gives nullopt only for a turn that is not in the table, because a known turn has its own phrase
// to fall back on.
std::optional<Word> _get_move_phrase_id(std::optional<std::string_view> turn,
                                        const std::optional<double>& breaks_before_turn,
                                        std::optional<std::string_view> instruction_order) {
    const TurnRow* row = turn_row(turn);
    if (row == nullptr) {
        return std::nullopt;
    }
    return move_phrase_id(*row, breaks_before_turn, instruction_order);
}

// Builds the "turnkeep" action in one of three shapes: move alone, lanes alone, or lanes with the
// move. It starts as the move alone, which is already complete, so the lane steps can stop early
// and return it as it is.
std::optional<ActionContent> get_action_for_turn(
    std::string_view trigger, std::optional<std::string_view> turn,
    const std::optional<double>& breaks_before_turn,
    std::optional<std::string_view> instruction_order,
    const std::optional<std::vector<double>>& lane_information_table,
    std::optional<std::string_view> purpose, std::optional<std::string_view> road_class,
    std::optional<double> distance_in_meters, const ConfigNode* use_lane_information,
    const ConfigNode* lane_information_limit, const ConfigNode* lane_count_limit) {
    // Every turn with a move has an action and a bearing.
    const TurnRow* turn_action = turn_row(turn);
    // An unknown turn gives no action at all, and lanes are not considered for it.
    if (turn_action == nullptr) {
        return std::nullopt;
    }
    ActionContent content;
    content.action = "turnkeep";
    content.turn_information.move_phrase_id =
        move_phrase_id(*turn_action, breaks_before_turn, instruction_order);
    content.turn_information.turn_clause_id = "nav.clause.TURN_KEEP.move";

    const auto lanes = get_recommended_lanes(lane_information_table);
    const std::optional<std::string_view> action = turn_action->action;
    const std::optional<std::string_view> bearing = turn_action->bearing;
    // The rules decide from trigger, lanes, turn, road class and distance whether lanes are
    // spoken. If not, the move alone stands.
    if (!use(trigger, lanes, action, bearing, road_class, distance_in_meters, use_lane_information,
             lane_information_limit)) {
        return content;
    }
    auto lane_phrase_id = get_lane_phrase_id(lanes, bearing, lane_count_limit);
    // Lanes may be wanted and still have no phrase, in which case the move alone stands too.
    if (!lane_phrase_id) {
        return content;
    }
    content.turn_information.lane_phrase_id = std::move(lane_phrase_id);
    // When the driver keeps to a side for a purpose, the lanes replace the move, and its id is
    // cleared to match the clause. So "keep_right" with purpose "toexit" gives the lane clause,
    // while "quite_right" with the same purpose, or "keep_right" without one, gives lanes and
    // move.
    if (purpose && is_text(action, "keep")) {
        content.turn_information.turn_clause_id = "nav.clause.TURN_KEEP.lane";
        content.turn_information.move_phrase_id.reset();
    } else {
        content.turn_information.turn_clause_id = "nav.clause.TURN_KEEP.lane-move";
    }
    return content;
}

namespace instruction {

const nlohmann::json* get_arrival_information(std::string_view trigger,
                                              std::optional<std::string_view> order,
                                              std::string_view side_of_road,
                                              const ConfigNode* arrival_information_rules) {
    return setting_of(arrival_leaf(trigger, order, side_of_road, arrival_information_rules));
}

std::optional<Word> get_goal(const MessageTable& message) {
    if (is_text(message.arrival_class, "end")) {
        return "nav.variable.GOAL.destination";
    }
    if (is_text(message.arrival_class, "stopover")) {
        return "nav.variable.GOAL.waypoint";
    }
    return std::nullopt;
}

// A side outside the table, or none at all, gives nullopt, and the content then names no side.
std::optional<Word> get_side_of_road(const MessageTable& message) {
    using SideRow = std::pair<std::string_view, Word>;
    static constexpr std::array<SideRow, 3> kSides = {{
        {"left", "nav.variable.SIDE.left"},
        {"right", "nav.variable.SIDE.right"},
        {"front", "nav.variable.SIDE.front"},
    }};
    const SideRow* row = row_with(message.side_of_road, kSides, &SideRow::first);
    return row != nullptr ? std::optional<Word>(row->second) : std::nullopt;
}

// The absence of a number matters to select_roundabout, which then announces entering the
// roundabout and not leaving it.
std::optional<std::string> get_roundabout_exit_number(
    const std::optional<double>& roundabout_exit_number) {
    if (!roundabout_exit_number) {
        return std::nullopt;
    }
    return "nav.variable.TAKENTHEXIT." + text::format_number(*roundabout_exit_number);
}

bool get_use_exit_roundabout(std::string_view trigger,
                             const ConfigNode* use_exit_roundabout_rules) {
    AttributeTable attributes;
    attributes.set(Attribute::trigger, trigger);
    return setting_is_set(get_config_value(use_exit_roundabout_rules, &attributes));
}

const nlohmann::json* get_enter_highway_turn_information(std::optional<std::string_view> turn,
                                                         std::string_view trigger,
                                                         std::optional<std::string_view> order,
                                                         const ConfigNode* turn_rules) {
    return setting_of(enter_highway_leaf(turn, trigger, order, turn_rules));
}

// Without names to speak there is nothing to continue on, so the answer is false before any rule
// is read.
bool get_use_continue_purpose(std::optional<std::string_view> order, std::string_view trigger,
                              bool road_change, const ConfigNode* use_continue_purpose_rules,
                              bool use_direction_information) {
    if (use_continue_purpose_rules == nullptr || !use_direction_information) {
        return false;
    }
    AttributeTable attributes;
    // Attribute values are texts, so the road change is put as "true" or "false", the form the
    // branches of the rule are matched against.
    attributes.set(Attribute::instruction_order, order)
        .set(Attribute::trigger, trigger)
        .set(Attribute::road_change, road_change ? "true" : "false");
    return setting_is_set(get_config_value(use_continue_purpose_rules, &attributes));
}

// Gives the raw setting, or nullptr when the walk finds none. select_highway_turn reads it with
// setting_is_set, so any value other than false counts as yes.
const nlohmann::json* get_use_exit_purpose(std::optional<std::string_view> order,
                                           std::string_view trigger,
                                           const std::optional<bool>& leaving_highway,
                                           const std::optional<DirectionElement>& exit_name,
                                           const ConfigNode* use_exit_purpose_rules) {
    if (use_exit_purpose_rules == nullptr) {
        return nullptr;
    }
    AttributeTable attributes;
    // A maneuver without an exit name is asked about as "{}", so the attribute is present in
    // either case and a rule can branch on it.
    attributes.set(Attribute::instruction_order, order)
        .set(Attribute::trigger, trigger)
        .set(Attribute::exit_info, get_exit_key(exit_name).value_or("{}"));
    // When this is unknown the attribute stays out of the table. A rule that asks for it then ends
    // in nullptr, even if it has a "*" branch.
    if (leaving_highway) {
        attributes.set(Attribute::leaving_highway, *leaving_highway ? "true" : "false");
    }
    return get_config_value(use_exit_purpose_rules, &attributes);
}

std::optional<Word> get_highway_turn_purpose(bool use_exit_purpose,
                                                    bool use_continue_purpose) {
    if (use_continue_purpose && use_exit_purpose) {
        return "tocontinue-toexit";
    }
    if (use_continue_purpose) {
        return "tocontinue";
    }
    if (use_exit_purpose) {
        return "toexit";
    }
    return std::nullopt;
}

// The road counts as unchanged only when both routes are known and have the same name. If either
// is missing, the answer is true.
bool get_road_change(const std::optional<DirectionElement>& current_route,
                     const std::optional<DirectionElement>& next_route) {
    return !(current_route && next_route && current_route->name == next_route->name);
}

}  // namespace instruction

// Goal, side and action are put together from the message and one record of the arrival rules.
// Without a record there is no action and no side, but the goal is still set.
ContentTable select_arrival(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    const ConfigNode* record = arrival_leaf(message.trigger, message.order,
                                            message.side_of_road.value_or("none"),
                                            rules.get(Rule::arrival_information));
    content.goal = instruction::get_goal(message);
    content.action = text_field(record, RecordField::action);
    // The side is spoken only when the record asks for it, even if the message knows it.
    if (flag_field(record, RecordField::side_of_road)) {
        content.side_of_road = instruction::get_side_of_road(message);
    }
    // A notification leaves here without a summary of its contents, though goal, side and action
    // stay filled in.
    if (flag_field(record, RecordField::notification)) {
        content.prompt_class = "notification";
        return content;
    }
    content.additional_information = get_additional_info(content);
    return content;
}

ContentTable select_uturn(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    content.action = "makeuturn";
    // A U-turn speaks no names, so the landmark has no exclusion to pass and only its effect on
    // the distance is weighed.
    add_landmark(content, landmark_choice(message, rules), rules);
    content.additional_information = get_additional_info(content);
    return content;
}

ContentTable select_ferry(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    content.action = "takeferry";
    // The action has to be set before this call, since it takes part in choosing the prepositions.
    const bool has_direction = add_direction(content, message, rules, content.action, std::nullopt);
    auto element = landmark_choice(message, rules);
    // An excluded landmark skips add_landmark altogether, so the distance rule is not asked and
    // the distance stays.
    if (!excluded_by_direction(has_direction, content, element,
                               rules.get(Rule::use_natural_guidance_with_direction))) {
        add_landmark(content, std::move(element), rules);
    }
    content.additional_information = get_additional_info(content);
    return content;
}

ContentTable select_exit_roundabout(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    if (!instruction::get_use_exit_roundabout(message.trigger,
                                              rules.get(Rule::use_exit_roundabout))) {
        // When the rules do not want this exit announced, the common fields filled in above are
        // thrown away and an empty content is returned.
        return ContentTable{};
    }
    content.action = "takeexit";
    // The result is not needed: no landmark is weighed against the names, and the summary reads
    // the content itself.
    add_direction(content, message, rules, content.action, std::nullopt);
    content.additional_information = get_additional_info(content);
    return content;
}

ContentTable select_roundabout(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    content.roundabout_exit_number =
        instruction::get_roundabout_exit_number(message.roundabout_exit_number);
    // Without an exit number only the entry can be announced, so names and summary are left out.
    if (!content.roundabout_exit_number) {
        content.action = "enterroundabout";
        return content;
    }
    content.action = "exitroundabout";
    add_direction(content, message, rules, content.action, std::nullopt);
    content.additional_information = get_additional_info(content);
    return content;
}

// The rules choose by turn, trigger and order whether entering the highway is spoken as joining it
// or as a turn. With neither action, the content keeps just its common fields.
ContentTable select_enter_highway(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    const ConfigNode* record = enter_highway_leaf(message.turn, message.trigger, message.order,
                                                  rules.get(Rule::enter_highway_turn_information));
    const auto action = text_field(record, RecordField::action);
    // Joining speaks the highway category alone, without names, landmark or purpose.
    if (is_text(action, "join")) {
        content.action = "join";
        if (message.highway_category) {
            content.highway_category = highway_category_phrase(*message.highway_category);
        }
    } else if (is_text(action, "turnkeep")) {
        const auto purpose = text_field(record, RecordField::purpose);
        // No breaks are passed, so side roads are not counted here. The purpose comes from the
        // rule's record and must be known first, since it can turn the clause into lanes alone.
        const auto action_content = turn_step(message, rules, std::nullopt, purpose);
        add_turn(content, action_content);
        // The action is given as a literal, so the prepositions are chosen for "turnkeep" even
        // when the turn is unknown and the content has no action.
        const bool has_direction = add_direction(content, message, rules, "turnkeep", purpose);
        add_turn_landmark(content, message, rules, has_direction, action_content);
        if (purpose) {
            content.purpose = purpose;
            // The category stands in for a route name, so it is added only when none was selected.
            // This has to follow add_direction, which fills the route.
            if (!content.route && message.highway_category) {
                content.highway_category = highway_category_phrase(*message.highway_category);
            }
        }
    }
    content.additional_information = get_additional_info(content);
    return content;
}

ContentTable select_junction(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    // Breaks are passed here, so a second instruction may become a counted move. There is no
    // purpose, so lanes are spoken together with the move.
    const auto action_content = turn_step(message, rules, message.breaks_before_turn, std::nullopt);
    add_turn(content, action_content);
    const bool has_direction = add_direction(content, message, rules, content.action, std::nullopt);
    // Comes after the names and the lane phrase because either may exclude the landmark.
    add_turn_landmark(content, message, rules, has_direction, action_content);
    content.additional_information = get_additional_info(content);
    return content;
}

// The order matters: the purpose is worked out from the rules first, then shapes both the lane
// clause in turn_step and the prepositions of the names. No landmark is chosen for this class.
ContentTable select_highway_turn(const MessageTable& message, const SelectionRules& rules) {
    ContentTable content = select_common_content(message, rules.get(Rule::close_distance_limit));
    // The record may be present and still hold no name, as it is beyond the distance limit, and
    // the content then has no exit name.
    if (const auto exit = get_highway_exit_information(
            message.order, message.trigger, message.exit_name, message.road_class,
            message.distance.value_in_meters, rules.get(Rule::direction_information_limit),
            rules.get(Rule::filter_highway_exit_information))) {
        content.exit_name = exit->exit_name;
    }
    const bool road_change = instruction::get_road_change(message.current_route, message.route);
    // Tested ahead of add_direction because the continue purpose depends on it: beyond the limit
    // there is no name to continue on.
    const bool use_direction = use_direction_information(
        message.trigger, message.road_class, message.distance.value_in_meters,
        rules.get(Rule::direction_information_limit));
    const bool continue_flag =
        instruction::get_use_continue_purpose(message.order, message.trigger, road_change,
                                              rules.get(Rule::use_continue_purpose), use_direction);
    // Asks with the message's exit name and not the one selected into the content, so the exit
    // purpose can apply even where the name itself is not spoken.
    const bool exit_flag = setting_is_set(
        instruction::get_use_exit_purpose(message.order, message.trigger, message.leaving_highway,
                                          message.exit_name, rules.get(Rule::use_exit_purpose)));
    content.purpose = instruction::get_highway_turn_purpose(exit_flag, continue_flag);
    // With both flags set the purpose is "tocontinue-toexit". With neither it is absent, and a
    // keep then speaks its move even beside a lane phrase.
    add_turn(content, turn_step(message, rules, std::nullopt, content.purpose));
    if (use_direction) {
        add_direction(content, message, rules, content.action, content.purpose);
    }
    content.additional_information = get_additional_info(content);
    return content;
}

}  // namespace routespeak
