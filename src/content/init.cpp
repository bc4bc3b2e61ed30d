/*
 * Routes an event through two stages: extraction turns the host's input into messages, and
 * selection turns messages into the prompt table. A call reads the first message with extract,
 * then lets extract_next_message set its order and read the second maneuver, and passes both to
 * selection. The two drop functions remove what the language cannot say, so they have an effect
 * only before selection. The slot in input.maneuver is the one piece of state handed from step to
 * step.
 */
#include "content/init.hpp"

#include <algorithm>
#include <array>

#include "content/extract/common.hpp"
#include "content/extract/instruction/attributes.hpp"
#include "content/extract/instruction/init.hpp"
#include "content/extract/warning/init.hpp"
#include "content/select/common.hpp"
#include "content/select/instruction/init.hpp"
#include "content/select/warning.hpp"

namespace routespeak {

namespace {

using Extractor = MessageTable (*)(const InputTable&);

// The extractor of the input's trigger and maneuver, or nullptr.
Extractor extractor_for(const InputTable& input) {
    const auto trigger_class = get_trigger_class(input);
    if (!trigger_class) {
        return nullptr;
    }
    // Notices are settled before the maneuver is looked at, so they need no maneuver record. What
    // remains after these three is the class "instruction".
    if (*trigger_class == "simple_warning") return extract_simple_warning;
    if (*trigger_class == "safety_camera_warning") return extract_safety_camera_warning;
    if (*trigger_class == "traffic_ahead_warning") return extract_traffic_ahead_warning;
    const Maneuver* maneuver = input.current_maneuver();
    if (maneuver == nullptr) {
        return nullptr;
    }
    const auto instruction_class =
        get_instruction_class(maneuver->id, maneuver->street_road_class,
                              maneuver->next_street_road_class);
    if (!instruction_class) {
        return nullptr;
    }
    const Word c = *instruction_class;
    // These are the words of get_instruction_class, and _select_instruction repeats the same
    // chain: a class missing there would be extracted but selected as empty content.
    if (c == "arrival") return extract_arrival;
    if (c == "uturn") return extract_uturn;
    if (c == "ferry") return extract_ferry;
    if (c == "exit_roundabout") return extract_exit_roundabout;
    if (c == "roundabout") return extract_roundabout;
    if (c == "enter_highway") return extract_enter_highway;
    if (c == "junction") return extract_junction;
    if (c == "highway_turn") return extract_highway_turn;
    return nullptr;
}

}  // namespace

std::optional<MessageTable> extract(const InputTable& input) {
    const Extractor extractor = extractor_for(input);
    if (extractor == nullptr) {
        return std::nullopt;
    }
    // The extractor runs while the optional is being constructed, so the message is built inside
    // it instead of being moved in.
    return std::optional<MessageTable>(std::in_place, BuiltBy{[&] { return extractor(input); }});
}

std::optional<MessageTable> extract_next_message(InputTable& input, MessageTable& message) {
    // An absent count is not taken as one: the message is then marked "first", and a second
    // maneuver is looked for.
    const bool single = input.maneuver_count && *input.maneuver_count == 1;
    message.order = single ? Word("single") : Word("first");
    if (!single) {
        // The slot moves on for a notice too, although no second message is read for it. A caller
        // that wants the first maneuver again has to set the slot back.
        input.maneuver = ManeuverSlot::maneuver_2;
    }
    // Only an instruction is spoken with the maneuver after it: a notice
    // never reads a second message. One object is returned, built where the
    // caller keeps it.
    std::optional<MessageTable> next =
        single || message.trigger_class != "instruction" ? std::nullopt : extract(input);
    // When the second record gives no message, the first keeps the order "first" and does not
    // become "single".
    if (next) {
        next->order = "second";
    }
    return next;
}

void drop_unspoken_exit_number(MessageTable& message, const Variables& phrases) {
    if (!message.roundabout_exit_number) {
        return;
    }
    const auto phrase_id = instruction::get_roundabout_exit_number(message.roundabout_exit_number);
    // Either lookup can fail: the number may have no phrase id, or the language no text for that
    // id. The order matters, as the id is read only once it is known to exist.
    if (!phrase_id || phrases.text(*phrase_id) == nullptr) {
        message.roundabout_exit_number.reset();
    }
}

void drop_unspoken_distance(MessageTable& message, const LanguageTables& tables) {
    const Distance& distance = message.distance;
    // Both parts are needed for a spoken distance, so with one of them absent there is nothing to
    // drop.
    if (!distance.unit || !distance.formatted_value_in_units) {
        return;
    }
    // The unit's phrase id, written on the stack: the check runs on every
    // announcement with a distance.
    constexpr std::string_view kPrefix = kUnitPhrasePrefix;
    std::array<char, 64> buffer;
    // Declared outside the branch because id may view it until the check below; inside the else
    // block it would be destroyed too early.
    std::string long_id;
    std::string_view id;
    // The unit is host text of any length, so the bound is checked before copying. A total of
    // exactly 64 characters still fits, since no terminator is written.
    if (kPrefix.size() + distance.unit->size() <= buffer.size()) {
        std::copy(kPrefix.begin(), kPrefix.end(), buffer.begin());
        std::copy(distance.unit->begin(), distance.unit->end(), buffer.begin() + kPrefix.size());
        id = std::string_view(buffer.data(), kPrefix.size() + distance.unit->size());
    } else {
        long_id = std::string(kPrefix) + *distance.unit;
        id = long_id;
    }
    if (!tables.mods->speaks_unit(id, tables.variables)) {
        // Only the text goes. The meters and the unit stay, so selection can still compare the
        // distance with its limits.
        message.distance.formatted_value_in_units.reset();
    }
}

ContentTable _select_instruction(const MessageTable& message, const SelectionRules& rules) {
    // The two steps of get_suppressed_instruction, so that the follow form is
    // built where it is returned.
    if (const auto flag = suppressing_distance_flag(message.road_class,
                                                    message.distance.value_in_meters,
                                                    rules.get(Rule::suppressing_threshold))) {
        // The follow form is returned before the instruction class is read, so it applies to a
        // maneuver of any class.
        return select_suppressed_instruction(message.road_class, *flag, message.distance.unit,
                                             message.distance.formatted_value_in_units);
    }
    const Word c = message.instruction_class.value_or("");
    if (c == "arrival") return select_arrival(message, rules);
    if (c == "uturn") return select_uturn(message, rules);
    if (c == "ferry") return select_ferry(message, rules);
    if (c == "exit_roundabout") return select_exit_roundabout(message, rules);
    if (c == "roundabout") return select_roundabout(message, rules);
    if (c == "enter_highway") return select_enter_highway(message, rules);
    if (c == "junction") return select_junction(message, rules);
    if (c == "highway_turn") return select_highway_turn(message, rules);
    // Reached when the class is absent or has no branch above: the content then has no fields set
    // by a selector.
    return ContentTable{};
}

void select_into(std::optional<PromptTable>& table, const MessageTable& message,
                 const MessageTable* next_message, const SelectionRules& rules) {
    // The id of the slot's last use lends its storage to the new one.
    std::string id_buffer;
    // Both strings are taken out before the reset below, which destroys the old table together
    // with its texts.
    if (table && table->prompt_id) {
        id_buffer = std::move(*table->prompt_id);
    }
    if (table) {
        lend_unit_phrase_id(table->current.distance_unit_phrase_id);
    }
    // Emptied ahead of the ignore check, so that an ignored warning leaves no table rather than
    // the one of the previous event.
    table.reset();
    if (is_ignored_warning(rules, message)) {
        return;
    }
    // Each content is built where it is kept: the tables are large to move.
    const auto current = [&](auto select_content) {
        table.emplace(BuiltBy{select_content});
    };
    const Word trigger_class = message.trigger_class;
    if (trigger_class == "simple_warning") {
        current([&] { return select_simple_warning(message.trigger); });
    } else if (trigger_class == "safety_camera_warning") {
        current([&] { return select_safety_camera_warning(message); });
    } else if (trigger_class == "traffic_ahead_warning") {
        current([&] { return select_traffic_ahead_warning(message); });
    } else {
        // The current content has to come first: emplace creates the table anew, and next can only
        // be placed in a table that exists.
        current([&] { return _select_instruction(message, rules); });
        // Checked here as well as in extract_next_message, as a caller may hand over any second
        // message. Under a notice it is not looked at.
        if (next_message != nullptr && next_message->trigger_class == "instruction") {
            table->next.emplace(BuiltBy{[&] { return _select_instruction(*next_message, rules); }});
        }
    }
    // Comes last because the prompt id is composed from the finished contents. On a table's first
    // use the buffer is simply empty.
    set_prompt_id(*table, std::move(id_buffer));
}

std::optional<PromptTable> select(const MessageTable& message, const MessageTable* next_message,
                                  const SelectionRules& rules) {
    // Starts from an empty table, so no storage is reused. A caller that keeps its table between
    // events gains that by calling select_into directly.
    std::optional<PromptTable> table;
    select_into(table, message, next_message, rules);
    return table;
}

}  // namespace routespeak
