/*
 * Chooses which names a maneuver speaks and gives each its preposition id. A set of present names
 * becomes a key such as "{street,route}", the filter rule is walked with that key, and the names
 * it lists are copied into slots the caller owns. The selection itself does not look at the
 * distance, so a caller that wants the limit asks for it first; the highway exit path makes that
 * check on its own. The source elements stay unchanged, and the only state kept between calls is a
 * constant table of keys.
 */
#include "content/select/instruction/direction.hpp"

#include <algorithm>
#include <array>

#include "content/select/common.hpp"

namespace routespeak {

namespace {

// A substring test, so a combined purpose such as "tocontinue-toexit" also holds "tocontinue". An
// absent text holds nothing.
bool holds(std::optional<std::string_view> text, std::string_view word) {
    return text && text->find(word) != std::string::npos;
}

// Puts a copy of the element, with its preposition id, into `slot`.
DirectionElement& set_with_preposition(std::optional<DirectionElement>& slot,
                                       const DirectionElement& element, std::string_view name,
                                       std::optional<std::string_view> action,
                                       std::optional<std::string_view> purpose) {
    // emplace destroys what the slot held before it copies, so `element` must not live in `slot`.
    // When two listed names share a slot, the later one stays.
    DirectionElement& copy = slot.emplace(element);
    // `name` is the kind used for the preposition, which may differ from the name in the rule: a
    // signpost route is passed as "route".
    copy.preposition_id = _get_preposition_id(name, action, purpose);
    return copy;
}

// Cuts a signpost to its first destination: the name before the first ",",
// the phonetic form before the first "<break>".
void cut_to_first_destination(DirectionElement& signpost) {
    // Only the size of the returned view is used, so the resize cannot leave a view in use.
    // "Ulm,Bonn" gives size 3 and becomes "Ulm"; without a comma the size is the full length and
    // nothing changes.
    signpost.name.resize(_get_first_segment(signpost.name, ",").size());
    if (signpost.phonetic_form) {
        std::string& phonetic = *signpost.phonetic_form;
        phonetic.resize(_get_first_segment(phonetic, "<break>").size());
    }
}

}  // namespace

bool use_direction_information(std::string_view trigger,
                               std::optional<std::string_view> road_class,
                               std::optional<double> distance_in_meters,
                               const ConfigNode* direction_information_limit) {
    // An absent rule or an unfinished walk gives no limit, and then the names may be spoken at any
    // distance.
    AttributeTable attributes;
    attributes.set(Attribute::trigger, trigger).set(Attribute::road_class, road_class);
    const auto limit = get_config_number(direction_information_limit, &attributes);
    // Both numbers must be known to refuse. With a limit of 500, a distance of 500 still passes
    // and 501 does not.
    return !(limit && distance_in_meters && *distance_in_meters > *limit);
}

bool get_skip_direction_information(std::string_view trigger,
                                    std::optional<std::string_view> road_class,
                                    std::optional<double> distance_in_meters,
                                    const ConfigNode* direction_information_limit) {
    return !use_direction_information(trigger, road_class, distance_in_meters,
                                      direction_information_limit);
}

std::optional<Word> get_direction_information_key(
    const std::optional<DirectionElement>& street, const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost) {
    // Every key, by the names present (bit 0 street, bit 1 route, bit 2
    // signpost_route, bit 3 signpost); made once.
    static const std::array<std::string, 16> kKeys = [] {
        // The position of a name is its bit number, so this order must match the mask built from
        // the arguments below. It also fixes the order of names within a key, which the rule's
        // branches must spell the same way.
        static constexpr std::array<std::string_view, 4> kNames = {"street", "route",
                                                                   "signpost_route", "signpost"};
        std::array<std::string, 16> keys;
        // Starts at 1: the entry for 0 stays empty and is not handed out, since a mask of 0
        // returns before the lookup.
        for (std::size_t mask = 1; mask < keys.size(); ++mask) {
            std::string key;
            for (std::size_t i = 0; i < kNames.size(); ++i) {
                if ((mask & (std::size_t{1} << i)) != 0) {
                    key += key.empty() ? "" : ",";
                    key += kNames[i];
                }
            }
            // Mask 9 (bits 0 and 3) gives "{street,signpost}".
            keys[mask] = "{" + key + "}";
        }
        return keys;
    }();
    const std::size_t mask = (street ? 1u : 0u) | (route ? 2u : 0u) | (signpost_route ? 4u : 0u) |
                             (signpost ? 8u : 0u);
    if (mask == 0) {
        return std::nullopt;
    }
    // The array is static, so the text outlives the returned word.
    return Word::lasting(kKeys[mask]);
}

bool select_direction_information(const DirectionQuestion& q, DirectionSlots out) {
    const auto key =
        get_direction_information_key(q.street, q.route, q.signpost_route, q.signpost);
    if (!key) {
        // No name at all counts as success with nothing copied, which keeps it apart from a rule
        // that has no answer.
        return true;
    }
    AttributeTable attributes;
    // The key of present names is itself an attribute, so a rule can list other names for
    // "{street}" than for "{street,route}".
    attributes.set(Attribute::instruction_order, q.order)
        .set(Attribute::trigger, q.trigger)
        .set(Attribute::instruction_class, q.instruction_class)
        .set(Attribute::road_class, q.road_class)
        .set(Attribute::direction_info, *key);
    const ConfigNode* names = get_config_leaf(q.direction_information_rules, &attributes);
    if (names == nullptr) {
        return false;
    }
    // A setting that is no list names nothing: its `texts` are empty.
    for (const std::string_view n : names->texts) {
        // A listed name that the maneuver lacks is skipped, and so is an unknown one; neither
        // makes the selection fail.
        if (n == "signpost" && q.signpost) {
            // The cut is made on the copy in the slot, so the caller's signpost keeps all its
            // destinations.
            cut_to_first_destination(
                set_with_preposition(out.signpost, *q.signpost, "signpost", q.action, q.purpose));
        } else if (n == "signpost_route" && q.signpost_route) {
            // Shares the route slot with "route" below. If the rule lists both and both are
            // present, the one listed last is spoken.
            set_with_preposition(out.route, *q.signpost_route, "route", q.action, q.purpose);
        } else if (n == "street" && q.street) {
            set_with_preposition(out.street, *q.street, "street", q.action, q.purpose);
        } else if (n == "route" && q.route) {
            set_with_preposition(out.route, *q.route, "route", q.action, q.purpose);
        }
    }
    return true;
}

std::optional<DirectionInformation> get_direction_information(
    std::optional<std::string_view> order, std::string_view trigger,
    std::optional<std::string_view> instruction_class,
    std::optional<std::string_view> road_class, const std::optional<DirectionElement>& street,
    const std::optional<DirectionElement>& route,
    const std::optional<DirectionElement>& signpost_route,
    const std::optional<DirectionElement>& signpost, const ConfigNode* direction_information_rules,
    std::optional<std::string_view> action, std::optional<std::string_view> purpose) {
    std::optional<DirectionInformation> information;
    // The record must exist before its members are bound as slots; the names are then written
    // straight into the returned object.
    information.emplace();
    // The question holds references to the elements passed in, so it must not outlive this call.
    const DirectionQuestion question{order,          trigger,  instruction_class,
                                     road_class,     street,   route,
                                     signpost_route, signpost, direction_information_rules,
                                     action,         purpose};
    if (!select_direction_information(
            question, {information->street, information->route, information->signpost})) {
        information.reset();
    }
    return information;
}

std::optional<Word> get_exit_key(const std::optional<DirectionElement>& exit_name) {
    if (!exit_name) {
        return std::nullopt;
    }
    return "{exit_name}";
}

std::optional<HighwayExitInformation> get_highway_exit_information(
    std::optional<std::string_view> order, std::string_view trigger,
    const std::optional<DirectionElement>& exit_name, std::optional<std::string_view> road_class,
    std::optional<double> distance_in_meters, const ConfigNode* direction_information_limit,
    const ConfigNode* highway_exit_rules) {
    if (highway_exit_rules == nullptr || direction_information_limit == nullptr) {
        return std::nullopt;
    }
    if (!use_direction_information(trigger, road_class, distance_in_meters,
                                   direction_information_limit)) {
        // Beyond the limit the answer is an empty record rather than nullopt, so a caller can tell
        // "too far to say" from "no rule or no name".
        return HighwayExitInformation{};
    }
    const auto key = get_exit_key(exit_name);
    if (!key) {
        return std::nullopt;
    }
    AttributeTable attributes;
    attributes.set(Attribute::instruction_order, order)
        .set(Attribute::trigger, trigger)
        .set(Attribute::exit_info, *key);
    const ConfigNode* names = get_config_leaf(highway_exit_rules, &attributes);
    // The list is only searched for "exit_name"; other entries have no effect here.
    if (names == nullptr ||
        std::find(names->texts.begin(), names->texts.end(), "exit_name") == names->texts.end()) {
        return std::nullopt;
    }
    return HighwayExitInformation{exit_name};
}

std::optional<Word> _get_preposition_id(std::string_view direction_element_name,
                                               std::optional<std::string_view> action,
                                               std::optional<std::string_view> purpose) {
    if (direction_element_name == "signpost") {
        return "towards";
    }
    // Comes before the action is looked at, so a route to join gets "the" even with an action such
    // as "turnkeep". A street with the same purpose goes on to the action.
    if (direction_element_name == "route" && holds(purpose, "tojoin")) {
        return "the";
    }
    // The preposition before a street, and before a route with "the".
    std::optional<std::pair<Word, Word>> base;
    if (action && (*action == "exitroundabout" || *action == "takeexit")) {
        base.emplace("onto", "ontothe");
    } else if (action && *action == "turnkeep") {
        // With "turnkeep", a street gets "on" and a route "onthe" when the purpose holds
        // "tocontinue"; otherwise they get "onto" and "ontothe".
        if (holds(purpose, "tocontinue")) {
            base.emplace("on", "onthe");
        } else {
            base.emplace("onto", "ontothe");
        }
    }
    if (!base) {
        return std::nullopt;
    }
    if (direction_element_name == "route") {
        return base->second;
    }
    if (direction_element_name == "street") {
        return base->first;
    }
    return std::nullopt;
}

DirectionElement _get_filtered_signpost(const DirectionElement& signpost) {
    DirectionElement cut = signpost;
    cut_to_first_destination(cut);
    return cut;
}

std::string_view _get_first_segment(std::string_view text, std::string_view separator) {
    // When the separator is missing, find gives npos and substr returns the whole text. The result
    // points into `text`, which must stay alive while it is used.
    return text.substr(0, text.find(separator));
}

}  // namespace routespeak
