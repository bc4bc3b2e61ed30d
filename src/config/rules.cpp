/*
 * Turns the JSON rules table into trees of nodes and holds the values a question puts to them.
 * Loading runs from RulesTable::from_json through parse_node, which checks each leaf against its
 * rule's kind and recurses into the branches, to ConfigNode::leaf, which reads the setting once
 * into typed fields. Malformed input throws std::invalid_argument with the path to the node, so no
 * partly built table is returned. The nodes hold pointers and text views into their own storage,
 * which is why the order of building, sorting and linking matters.
 */
#include "config/rules.hpp"

#include <algorithm>
#include <stdexcept>

namespace routespeak {

namespace {

// The position in this array is the numeric value of the Rule, so a new rule must take the same
// place here, in the enum and in kRuleShapes, and kRuleCount must grow with them. An entry left
// out still compiles: the array would end in an empty name.
constexpr std::array<std::string_view, kRuleCount> kRuleNames = {
    "suppressing_threshold",
    "direction_information_limit",
    "use_lane_information",
    "lane_information_limit",
    "lane_count_limit",
    "filter_direction_information",
    "filter_highway_exit_information",
    "enter_highway_turn_information",
    "use_exit_roundabout",
    "use_continue_purpose",
    "use_exit_purpose",
    "arrival_information",
    "close_distance_limit",
    "use_natural_guidance",
    "use_natural_guidance_with_trigger",
    "use_natural_guidance_with_direction",
    "use_natural_guidance_with_lane_information",
    "use_distance_with_natural_guidance",
    "natural_guidance_importance_threshold",
    "natural_guidance_count_limit",
    "natural_guidance_distance_limit",
    "natural_guidance_distance_to_first_element_threshold",
    "natural_guidance_time_to_first_element_threshold",
    "natural_guidance_elements_priority_order",
    "ignore_warning",
};

// What a rule's settings are, in the order of kRuleNames: selection reads a
// setting of any other kind as no setting, so a table that holds one is
// refused when it loads.
enum class Shape { number, flag, texts, record };

// A missing last entry would compile here too and silently become Shape::number, the enum's first
// value.
constexpr std::array<Shape, kRuleCount> kRuleShapes = {
    Shape::number,  // suppressing_threshold
    Shape::number,  // direction_information_limit
    Shape::flag,    // use_lane_information
    Shape::number,  // lane_information_limit
    Shape::number,  // lane_count_limit
    Shape::texts,   // filter_direction_information
    Shape::texts,   // filter_highway_exit_information
    Shape::record,  // enter_highway_turn_information
    Shape::flag,    // use_exit_roundabout
    Shape::flag,    // use_continue_purpose
    Shape::flag,    // use_exit_purpose
    Shape::record,  // arrival_information
    Shape::number,  // close_distance_limit
    Shape::flag,    // use_natural_guidance
    Shape::flag,    // use_natural_guidance_with_trigger
    Shape::flag,    // use_natural_guidance_with_direction
    Shape::flag,    // use_natural_guidance_with_lane_information
    Shape::flag,    // use_distance_with_natural_guidance
    Shape::number,  // natural_guidance_importance_threshold
    Shape::number,  // natural_guidance_count_limit
    Shape::number,  // natural_guidance_distance_limit
    Shape::number,  // natural_guidance_distance_to_first_element_threshold
    Shape::number,  // natural_guidance_time_to_first_element_threshold
    Shape::texts,   // natural_guidance_elements_priority_order
    Shape::flag,    // ignore_warning
};

// The names of `Attribute`, in its order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Attribute::other)>
    kAttributeNames = {
        "trigger_class",   "trigger",           "use_speed_camera",
        "use_speed_warner", "distance_flag",    "road_class",
        "instruction_class", "instruction_order", "side_of_road",
        "turn",            "road_change",       "exit_info",
        "leaving_highway", "direction_info",    "natural_guidance_type",
};

// The names of `RecordField`, in its order.
constexpr std::array<std::string_view, kRecordFieldCount> kRecordFieldNames = {
    "action", "purpose", "side_of_road", "notification"};

// The fields that selection reads of a record setting.
std::array<SettingField, kRecordFieldCount> read_fields(const nlohmann::json& setting) {
    // All fields start as absent, so a number, flag or list setting yields four absent fields
    // rather than an error. The texts filled in below view the JSON passed in, so the caller must
    // pass the setting at its final owner and not a temporary.
    std::array<SettingField, kRecordFieldCount> fields{};
    if (!setting.is_object()) {
        return fields;
    }
    for (std::size_t i = 0; i < kRecordFieldCount; ++i) {
        const auto it = setting.find(kRecordFieldNames[i]);
        if (it == setting.end()) {
            continue;
        }
        SettingField& field = fields[i];
        field.present = true;
        if (it->is_string()) {
            field.text = it->get_ref<const std::string&>();
            field.is_text = true;
        }
        // Only the boolean false counts as not set. With {"action": "turn", "side_of_road": false}
        // the action is present and set, the side of road is present but not set, and the purpose
        // is absent.
        field.is_set = !(it->is_boolean() && !it->get<bool>());
    }
    return fields;
}

// Throws when a setting is not of the rule's kind. A record holds the
// action and purpose as texts and the side of road and notification as
// truth values, and nothing else.
void check_setting(const nlohmann::json& setting, std::optional<Shape> shape,
                   const std::string& where) {
    // No shape means the caller does not know the rule, as in ConfigNode::from_json, and any
    // setting that is not null is then accepted.
    if (!shape) {
        return;
    }
    switch (*shape) {
        case Shape::number:
            if (!setting.is_number()) {
                throw std::invalid_argument(where + ": Setting must be a number");
            }
            return;
        case Shape::flag:
            if (!setting.is_boolean()) {
                throw std::invalid_argument(where + ": Setting must be true or false");
            }
            return;
        case Shape::texts:
            // An empty list passes, since all_of holds for no items.
            if (!setting.is_array() ||
                !std::all_of(setting.begin(), setting.end(),
                             [](const nlohmann::json& item) { return item.is_string(); })) {
                throw std::invalid_argument(where + ": Setting must be a list of texts");
            }
            return;
        case Shape::record:
            if (!setting.is_object()) {
                throw std::invalid_argument(where + ": Setting must be a record");
            }
            // Only fields that are there are checked; none is required, so an empty record is
            // valid.
            for (const auto& [field, value] : setting.items()) {
                const bool text_field = field == "action" || field == "purpose";
                const bool flag_field = field == "side_of_road" || field == "notification";
                if (!text_field && !flag_field) {
                    throw std::invalid_argument(where + ": " + field + " is not a field of the record");
                }
                if (text_field ? !value.is_string() : !value.is_boolean()) {
                    throw std::invalid_argument(where + ": " + field + " must be " +
                                                (text_field ? "text" : "true or false"));
                }
            }
            return;
    }
}

// Trees deeper than this are rejected; no real rule comes near it.
constexpr int kMaxDepth = 64;

ConfigNode parse_node(const nlohmann::json& node, const std::string& where, int depth,
                      std::optional<Shape> shape) {
    // Checked before anything else, as each level of the JSON costs one level of recursion. The
    // root has depth 0, so a node at depth 64 still passes and one at depth 65 is refused.
    if (depth > kMaxDepth) {
        throw std::invalid_argument(where + ": rule tree nested too deeply");
    }
    if (!node.is_object()) {
        throw std::invalid_argument(where + ": a rule node must be an object");
    }
    // Setting is looked for first, so a node that has it becomes a leaf and its other keys are not
    // read.
    if (auto it = node.find("Setting"); it != node.end()) {
        if (it->is_null()) {
            throw std::invalid_argument(where + ": Setting must not be null");
        }
        check_setting(*it, shape, where);
        return ConfigNode::leaf(*it);
    }
    auto attribute = node.find("Attribute");
    auto values = node.find("Values");
    if (attribute == node.end() || values == node.end()) {
        throw std::invalid_argument(where + ": a rule node needs Setting, or Attribute and Values");
    }
    if (!attribute->is_string() || !values->is_object()) {
        throw std::invalid_argument(where +
                                    ": Attribute must be text and Values an object");
    }
    ConfigNode out;
    out.attribute = attribute->get<std::string>();
    // The temporary name views the attribute's text, but only its id is kept. A name outside the
    // known attributes is no error: it gets `other` and is later compared by the text stored in
    // the node.
    out.attribute_id = AttributeName(out.attribute).id();
    for (const auto& [value, child] : values->items()) {
        out.values.add(value, parse_node(child, where + "/" + value, depth + 1, shape));
    }
    // The branches are in place now: `star` may point at one.
    out.values.sort();
    // Sorting moves nodes between slots, so a pointer taken before it could end up at another
    // branch. The pointer stays null without a "*" branch, and survives a move of the node because
    // the vector's storage moves along.
    out.star = out.values.find("*");
    return out;
}

}  // namespace

ConfigNode ConfigNode::leaf(nlohmann::json setting) {
    ConfigNode node;
    node.setting = std::move(setting);
    // Booleans are not numbers in this JSON library, so a flag leaves `number` empty; an integer
    // such as 3 is read as 3.0.
    if (node.setting->is_number()) {
        node.number = node.setting->get<double>();
    }
    // The fields and texts view the setting where it now lives.
    node.fields = read_fields(*node.setting);
    // For a setting loaded without a shape, a list may mix kinds: ["a", 3] gives the single text
    // "a", while the setting keeps both items.
    if (node.setting->is_array()) {
        for (const auto& item : *node.setting) {
            if (item.is_string()) {
                node.texts.push_back(item.get_ref<const std::string&>());
            }
        }
    }
    return node;
}

void ConfigBranches::add(std::string value, ConfigNode node) {
    branches_.push_back(ConfigBranch{std::move(value), std::move(node)});
}

// Comparing strings orders them by unsigned bytes, so "*" comes before digits and letters. Call
// this after the last `add` and before keeping any pointer to a branch.
void ConfigBranches::sort() {
    std::sort(branches_.begin(), branches_.end(),
              [](const ConfigBranch& a, const ConfigBranch& b) { return a.value < b.value; });
}

// The index of a match is the enum value, so "turn" at index 9 becomes Attribute::turn;
// kAttributeNames must therefore follow the enum's order. Only an unmatched name keeps its text,
// as a view that the caller's string must outlive.
AttributeName::AttributeName(std::string_view text) noexcept : id_(Attribute::other) {
    for (std::size_t i = 0; i < kAttributeNames.size(); ++i) {
        if (kAttributeNames[i] == text) {
            id_ = static_cast<Attribute>(i);
            return;
        }
    }
    text_ = text;
}

ConfigNode ConfigNode::from_json(const nlohmann::json& node, const std::string& where) {
    return parse_node(node, where, 0, std::nullopt);
}

AttributeTable& AttributeTable::set(AttributeName name, std::string&& value) {
    // The string is stored first and viewed afterwards, because a short string may hold its
    // characters inside the object and a view taken before the move would dangle. Setting the name
    // again adds another string; the earlier one stays until the table is destroyed.
    kept_.push_front(std::move(value));
    return set(name, std::string_view(kept_.front()));
}

AttributeTable& AttributeTable::set(AttributeName name, std::optional<std::string>&& value) {
    // An empty optional changes nothing, so a value set earlier for the name remains. Otherwise
    // the text is moved on to the overload that keeps it, so it outlives the caller's temporary.
    if (value) {
        set(name, std::move(*value));
    }
    return *this;
}

std::string_view rule_name(Rule rule) { return kRuleNames[static_cast<std::size_t>(rule)]; }

std::optional<Rule> rule_by_name(std::string_view name) {
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        if (kRuleNames[i] == name) {
            return static_cast<Rule>(i);
        }
    }
    return std::nullopt;
}

RulesTable RulesTable::from_json(const nlohmann::json& table) {
    if (!table.is_object()) {
        throw std::invalid_argument("the rules table must be an object of rules");
    }
    RulesTable out;
    // Rules the table does not name keep a null pointer, which `get` returns, so an empty object
    // loads as a table with no rules.
    for (const auto& [name, node] : table.items()) {
        auto rule = rule_by_name(name);
        if (!rule) {
            throw std::invalid_argument(name + ": unknown rule");
        }
        out.rules_[static_cast<std::size_t>(*rule)] = std::make_unique<ConfigNode>(
            parse_node(node, name, 0, kRuleShapes[static_cast<std::size_t>(*rule)]));
    }
    // These leaves are built at load so that a call's rules can point at them without allocating;
    // they live as long as the table.
    out.natural_guidance_on_ = std::make_unique<ConfigNode>(ConfigNode::leaf(true));
    out.natural_guidance_off_ = std::make_unique<ConfigNode>(ConfigNode::leaf(false));
    static constexpr std::array<std::string_view, 3> kKinds = {"traffic_light", "stop_sign",
                                                               "t_junction"};
    const ConfigNode* order = out.get(Rule::natural_guidance_elements_priority_order);
    // One list is made for each combination of the three switches, with the mask as its index.
    // Mask 5, binary 101, drops traffic_light and t_junction, so ["stop_sign", "t_junction",
    // "traffic_light"] becomes ["stop_sign"]. Mask 0 keeps the whole list, and without the rule
    // all eight lists are empty but not null.
    for (unsigned mask = 0; mask < out.priority_orders_.size(); ++mask) {
        nlohmann::json kinds = nlohmann::json::array();
        if (order != nullptr && order->setting && order->setting->is_array()) {
            for (const auto& kind : *order->setting) {
                bool dropped = false;
                for (std::size_t bit = 0; bit < kKinds.size(); ++bit) {
                    dropped = dropped || (((mask >> bit) & 1u) != 0 && kind == kKinds[bit]);
                }
                if (!dropped) {
                    kinds.push_back(kind);
                }
            }
        }
        out.priority_orders_[mask] = std::make_unique<ConfigNode>(ConfigNode::leaf(std::move(kinds)));
    }
    return out;
}

const ConfigNode* RulesTable::natural_guidance_switch(bool on) const {
    return on ? natural_guidance_on_.get() : natural_guidance_off_.get();
}

// Masking with 7 keeps the index within the eight lists; higher bits are ignored, so 9 selects the
// same list as 1.
const ConfigNode* RulesTable::priority_order_without(unsigned switched_off) const {
    return priority_orders_[switched_off & 7u].get();
}

}  // namespace routespeak
