/*
 * Picks at most one landmark for a maneuver and decides what it may be spoken beside. get_element
 * checks the switches and the distance limit, turns the landmark table into elements, drops those
 * the filter rejects, takes the first kind in the configured priority order and may set its count
 * to 0 when it is close. The exclusion tests then tell whether that element replaces the distance,
 * or is left out beside names or a lane phrase. The order of steps matters: the filter sees the
 * counts as given, while the check for a spoken count sees the adjusted one.
 */
#include "content/select/instruction/natural_guidance.hpp"

#include <algorithm>
#include <array>

#include "content/select/common.hpp"
#include "prompt/constants.hpp"
#include "text/number.hpp"

namespace routespeak {

namespace {

// Reads a rule with an empty attribute table, so the number cannot depend on the trigger, class or
// order of the message. The callers skip their test when it yields no number.
std::optional<double> number_rule(const ConfigNode* rule) {
    const AttributeTable none;
    return get_config_number(rule, &none);
}

// The kinds whose count matters. A "t_junction" is outside this set and so passes the filter, the
// count adjustment and the speakable check untouched.
bool counted_kind(std::string_view type) {
    return type == "traffic_light" || type == "stop_sign";
}

// A traffic light or stop sign is spoken by its count ("the next traffic
// light"); one whose count has no phrase (none, or not one of the counts the
// phrases cover) would leave the landmark's place in the sentence empty.
bool speakable(const NaturalGuidanceElement& element) {
    return !counted_kind(element.type) ||
           (element.count && order_prefix(text::format_number(*element.count)) != nullptr);
}

}  // namespace

bool _use_element(const NaturalGuidanceElement& element,
                  const ConfigNode* natural_guidance_importance_threshold,
                  const ConfigNode* natural_guidance_count_limit) {
    // A "t_junction" is kept whatever its values. A counted kind that lacks its importance or its
    // count is kept too, since the two tests below need both; one without a count can still be
    // turned down at the end of get_element.
    if (!counted_kind(element.type) || !element.importance || !element.count) {
        return true;
    }
    // The threshold itself is enough: with a threshold of 3, importance 3 stays and 2 is dropped.
    if (const auto threshold = number_rule(natural_guidance_importance_threshold);
        threshold && *element.importance < *threshold) {
        return false;
    }
    // The limit is inclusive: with a limit of 2, counts 0 to 2 stay and 3 is dropped. A negative
    // count is dropped here as well, but only when the rule yields a limit.
    if (const auto limit = number_rule(natural_guidance_count_limit);
        limit && (*element.count > *limit || *element.count < 0)) {
        return false;
    }
    return true;
}

// Gives one element per known kind at most, since the kind is the key of the table. The result
// follows the key order of the map, which carries no preference; the priority rule decides later.
std::vector<NaturalGuidanceElement> _filter_element_array(
    const NaturalGuidanceTable& natural_guidance_table,
    const ConfigNode* natural_guidance_importance_threshold,
    const ConfigNode* natural_guidance_count_limit) {
    std::vector<NaturalGuidanceElement> kept;
    static constexpr std::array<Word, 3> kKinds = {"stop_sign", "t_junction", "traffic_light"};
    for (const auto& [kind, record] : natural_guidance_table) {
        // The engine's own word for the kind: the element outlives the table.
        const auto known = std::find(kKinds.begin(), kKinds.end(), kind);
        // Kinds outside the list are passed over silently, so a new kind must be added to kKinds
        // before it can be chosen.
        if (known == kKinds.end()) {
            continue;
        }
        NaturalGuidanceElement element;
        element.type = *known;
        element.count = record.count;
        element.importance = record.importance;
        element.dist_to_first_element = record.dist_to_first_element;
        // The test runs on the finished element, because it reads the type as well as the two
        // numbers copied from the record.
        if (_use_element(element, natural_guidance_importance_threshold,
                         natural_guidance_count_limit)) {
            kept.push_back(std::move(element));
        }
    }
    return kept;
}

// The outer loop runs over the configured order, so the rule decides and not the position in
// `elements`. With the order "stop_sign", "traffic_light" and both kept, the stop sign wins; if
// the filter dropped it, the traffic light does. A kind missing from the order is never chosen.
std::optional<NaturalGuidanceElement> _select_top_priority_element(
    const std::vector<NaturalGuidanceElement>& elements,
    const ConfigNode* natural_guidance_elements_priority_order) {
    const AttributeTable none;
    const nlohmann::json* order = get_config_value(natural_guidance_elements_priority_order, &none);
    if (order == nullptr || !order->is_array()) {
        return std::nullopt;
    }
    for (const auto& kind : *order) {
        // An entry that is not text is skipped, because get_ref to a string throws on any other
        // JSON type.
        if (!kind.is_string()) {
            continue;
        }
        for (const auto& element : elements) {
            if (element.type == kind.get_ref<const std::string&>()) {
                return element;
            }
        }
    }
    return std::nullopt;
}

NaturalGuidanceElement _adjust_element_count(
    const NaturalGuidanceElement& element, std::optional<double> speed,
    const ConfigNode* natural_guidance_distance_to_first_element_threshold,
    const ConfigNode* natural_guidance_time_to_first_element_threshold) {
    // Without a distance to the first landmark there is no way to judge closeness, so the count
    // stays as it is.
    if (!element.dist_to_first_element) {
        return element;
    }
    const double distance = *element.dist_to_first_element;
    bool close = false;
    if (const auto threshold = number_rule(natural_guidance_distance_to_first_element_threshold)) {
        // Written as "not greater" so that a distance equal to the threshold counts as close: with
        // a threshold of 50, 50 is close and 51 is not.
        close = !(distance > *threshold);
    }
    // Time is a second way to be close, and either test is enough. At distance 100 and speed 20
    // the time is 5, which is close under a time threshold of 6 even if the distance test failed.
    if (speed) {
        if (const auto threshold = number_rule(natural_guidance_time_to_first_element_threshold)) {
            // A speed of 0 gives an infinite time for any distance ahead.
            const double seconds = distance / *speed;
            // With distance 0 and speed 0 the division gives NaN. Every "greater than" on NaN is
            // false, so the negated test counts a landmark already reached as close.
            close = close || !(seconds > *threshold);
        }
    }
    if (!close) {
        return element;
    }
    // The count becomes 0 even where it was absent; type, importance and distance are carried
    // over.
    NaturalGuidanceElement adjusted = element;
    adjusted.count = 0;
    return adjusted;
}

std::optional<NaturalGuidanceElement> get_element(
    std::optional<std::string_view> order, std::string_view trigger,
    std::optional<std::string_view> instruction_class, std::optional<double> distance_in_meters,
    std::optional<double> speed, const std::optional<NaturalGuidanceTable>& natural_guidance_table,
    const ConfigNode* use_natural_guidance, const ConfigNode* use_natural_guidance_with_trigger,
    const ConfigNode* natural_guidance_importance_threshold,
    const ConfigNode* natural_guidance_count_limit,
    const ConfigNode* natural_guidance_distance_limit,
    const ConfigNode* natural_guidance_elements_priority_order,
    const ConfigNode* natural_guidance_distance_to_first_element_threshold,
    const ConfigNode* natural_guidance_time_to_first_element_threshold) {
    // A message without landmarks, or a missing rule among these six, ends the choice before any
    // setting is read.
    if (!natural_guidance_table || use_natural_guidance == nullptr ||
        use_natural_guidance_with_trigger == nullptr ||
        natural_guidance_importance_threshold == nullptr ||
        natural_guidance_count_limit == nullptr || natural_guidance_distance_limit == nullptr ||
        natural_guidance_elements_priority_order == nullptr) {
        return std::nullopt;
    }
    const AttributeTable none;
    if (setting_is_false(get_config_value(use_natural_guidance, &none))) {
        return std::nullopt;
    }
    // This switch can differ by instruction order, trigger and class, so all three go into the
    // lookup, unlike the general switch above.
    AttributeTable attributes;
    attributes.set(Attribute::instruction_order, order)
        .set(Attribute::trigger, trigger)
        .set(Attribute::instruction_class, instruction_class);
    if (setting_is_false(get_config_value(use_natural_guidance_with_trigger, &attributes))) {
        return std::nullopt;
    }
    // The distance limit may vary by trigger only. It is inclusive, and an unknown distance or a
    // limit that yields no number does not block the landmark: with a limit of 300, a maneuver at
    // 300 passes and one at 301 does not.
    AttributeTable by_trigger;
    by_trigger.set(Attribute::trigger, trigger);
    if (const auto limit =
            get_config_number(natural_guidance_distance_limit, &by_trigger);
        limit && distance_in_meters && *distance_in_meters > *limit) {
        return std::nullopt;
    }
    auto element = _select_top_priority_element(
        _filter_element_array(*natural_guidance_table, natural_guidance_importance_threshold,
                              natural_guidance_count_limit),
        natural_guidance_elements_priority_order);
    if (!element) {
        return std::nullopt;
    }
    // For the order "second" the count stays as given, however close the first landmark is. An
    // absent order is treated like any other and does get the adjustment.
    if (counted_kind(element->type) && !(order && *order == "second")) {
        element = _adjust_element_count(*element, speed,
                                        natural_guidance_distance_to_first_element_threshold,
                                        natural_guidance_time_to_first_element_threshold);
    }
    // The maneuver is announced without a landmark it cannot name.
    if (!speakable(*element)) {
        return std::nullopt;
    }
    return element;
}

// A landmark displaces the distance unless the switch is set for its type or its count is 0. With
// the switch not set, a traffic light with count 2 or a "t_junction" without a count displaces it,
// while a traffic light adjusted to 0 leaves it in place.
bool excludes_distance(const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                       const ConfigNode* use_distance_with_natural_guidance_switch) {
    if (!natural_guidance_element) {
        return false;
    }
    AttributeTable attributes;
    attributes.set(Attribute::natural_guidance_type, natural_guidance_element->type);
    if (setting_is_set(get_config_value(use_distance_with_natural_guidance_switch, &attributes))) {
        return false;
    }
    return !(natural_guidance_element->count && *natural_guidance_element->count == 0);
}

namespace {

// The test of `excluded_by_direction` on the names selected.
bool excluded_by_names(const std::optional<DirectionElement>& street,
                       const std::optional<DirectionElement>& route,
                       const std::optional<DirectionElement>& signpost,
                       const NaturalGuidanceElement& natural_guidance_element,
                       const ConfigNode* use_natural_guidance_with_direction_rules) {
    // The key stands for the combination of names present, and the rule is looked up by that key
    // and the landmark type. Without a key there are no names to compete with, so the landmark
    // stays.
    const auto key = get_direction_information_key(street, route, std::nullopt, signpost);
    if (!key) {
        return false;
    }
    AttributeTable attributes;
    attributes.set(Attribute::natural_guidance_type, natural_guidance_element.type)
        .set(Attribute::direction_info, *key);
    // Exclusion is the default here: the landmark is kept beside names only when the rule is set
    // for this pair.
    return !setting_is_set(
        get_config_value(use_natural_guidance_with_direction_rules, &attributes));
}

}  // namespace

bool excluded_by_direction(const std::optional<DirectionInformation>& direction_information,
                           const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                           const ConfigNode* use_natural_guidance_with_direction_rules) {
    return natural_guidance_element && direction_information &&
           excluded_by_names(direction_information->street, direction_information->route,
                             direction_information->signpost, *natural_guidance_element,
                             use_natural_guidance_with_direction_rules);
}

bool excluded_by_direction(bool has_direction, const ContentTable& content,
                           const std::optional<NaturalGuidanceElement>& natural_guidance_element,
                           const ConfigNode* use_natural_guidance_with_direction_rules) {
    return natural_guidance_element && has_direction &&
           excluded_by_names(content.street, content.route, content.signpost,
                             *natural_guidance_element, use_natural_guidance_with_direction_rules);
}

// Needs both a lane phrase and a landmark to exclude anything. When both exist, the landmark is
// left out unless the rule is set for this instruction order.
bool excluded_by_lane_information(
    const std::optional<ActionContent>& action_content,
    const std::optional<NaturalGuidanceElement>& natural_guidance_element,
    std::optional<std::string_view> instruction_order,
    const ConfigNode* use_natural_guidance_with_lane_information_rules) {
    if (!is_available(action_content) || !natural_guidance_element) {
        return false;
    }
    AttributeTable attributes;
    attributes.set(Attribute::instruction_order, instruction_order);
    return !setting_is_set(
        get_config_value(use_natural_guidance_with_lane_information_rules, &attributes));
}

// Unpacks the message and the rules for the full overload. The long run of ConfigNode pointers
// shares one type, so the compiler will not notice two swapped arguments; keep their order in step
// with the declaration.
std::optional<NaturalGuidanceElement> get_element(const MessageTable& message,
                                                  std::optional<std::string_view> order,
                                                  const SelectionRules& rules) {
    return get_element(order, message.trigger, message.instruction_class,
                       message.distance.value_in_meters, message.speed, message.natural_guidance,
                       rules.get(Rule::use_natural_guidance),
                       rules.get(Rule::use_natural_guidance_with_trigger),
                       rules.get(Rule::natural_guidance_importance_threshold),
                       rules.get(Rule::natural_guidance_count_limit),
                       rules.get(Rule::natural_guidance_distance_limit),
                       rules.get(Rule::natural_guidance_elements_priority_order),
                       rules.get(Rule::natural_guidance_distance_to_first_element_threshold),
                       rules.get(Rule::natural_guidance_time_to_first_element_threshold));
}

}  // namespace routespeak
