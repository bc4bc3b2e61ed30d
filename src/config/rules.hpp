// Selection rules: named decision trees read from the rules table.
//
// A node is a leaf holding a setting (number, true/false, list or record), or
// an inner node that tests one attribute of the current message and goes on
// with the branch of its value ("*" for any other present value).
#pragma once

#include <array>
#include <cstddef>
#include <forward_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace routespeak {

struct ConfigNode {
    std::optional<nlohmann::json> setting;  // present: a leaf
    std::string attribute;
    std::map<std::string, ConfigNode, std::less<>> values;
    const ConfigNode* star = nullptr;  // the "*" branch inside `values`, if any

    // Move-only: `star` points into `values`, which a move hands over whole
    // but a copy would not.
    ConfigNode() = default;
    ConfigNode(ConfigNode&&) noexcept = default;
    ConfigNode& operator=(ConfigNode&&) noexcept = default;
    ConfigNode(const ConfigNode&) = delete;
    ConfigNode& operator=(const ConfigNode&) = delete;

    static ConfigNode leaf(nlohmann::json setting);
    // Builds a node from its JSON form; `where` names the node in errors.
    // Throws std::invalid_argument on a malformed node.
    static ConfigNode from_json(const nlohmann::json& node, const std::string& where);
};

// The attributes of one question to a rule. Values are texts; absent
// attributes are simply not set. The table lives on the stack of the
// consulting code: names and the values of lvalue texts are kept as views,
// with no copy and no allocation, so pass names that outlive the table (the
// literals of the consulting code) and values that do (the message's fields).
// A value handed over as a temporary is moved into the table itself, which is
// why the table can be neither copied nor moved.
class AttributeTable {
public:
    static constexpr std::size_t kCapacity = 8;  // more than any question asks

    AttributeTable() = default;
    AttributeTable(const AttributeTable&) = delete;
    AttributeTable& operator=(const AttributeTable&) = delete;

    AttributeTable& set(std::string_view name, std::string_view value);
    AttributeTable& set(std::string_view name, const char* value) {
        return set(name, std::string_view(value));
    }
    AttributeTable& set(std::string_view name, const std::string& value) {
        return set(name, std::string_view(value));
    }
    AttributeTable& set(std::string_view name, std::string&& value);
    AttributeTable& set(std::string_view name, const std::optional<std::string>& value);
    AttributeTable& set(std::string_view name, std::optional<std::string>&& value);
    AttributeTable& set(std::string_view name, std::optional<std::string_view> value);
    const std::string_view* get(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        std::string_view value;
    };
    std::array<Entry, kCapacity> entries_;
    std::size_t size_ = 0;
    // The values handed over as temporaries: rare, so they cost nothing until
    // one comes, and the nodes of the list never move.
    std::forward_list<std::string> kept_;
};

// The 25 rules, in the order in which a call assembles them.
enum class Rule : std::size_t {
    suppressing_threshold,
    direction_information_limit,
    use_lane_information,
    lane_information_limit,
    lane_count_limit,
    filter_direction_information,
    filter_highway_exit_information,
    enter_highway_turn_information,
    use_exit_roundabout,
    use_continue_purpose,
    use_exit_purpose,
    arrival_information,
    close_distance_limit,
    use_natural_guidance,
    use_natural_guidance_with_trigger,
    use_natural_guidance_with_direction,
    use_natural_guidance_with_lane_information,
    use_distance_with_natural_guidance,
    natural_guidance_importance_threshold,
    natural_guidance_count_limit,
    natural_guidance_distance_limit,
    natural_guidance_distance_to_first_element_threshold,
    natural_guidance_time_to_first_element_threshold,
    natural_guidance_elements_priority_order,
    ignore_warning,
};
inline constexpr std::size_t kRuleCount = 25;

std::string_view rule_name(Rule rule);
std::optional<Rule> rule_by_name(std::string_view name);

// The rules table of a package: rule name to root node, unchanged after load.
class RulesTable {
public:
    // Parses the JSON object of rules. Unknown rule names are an error, as is
    // a malformed tree. Throws std::invalid_argument with the rule's name.
    static RulesTable from_json(const nlohmann::json& table);

    const ConfigNode* get(Rule rule) const { return rules_[static_cast<std::size_t>(rule)].get(); }

    // The two rules that the voice settings adjust, made once at load:
    // natural guidance switched on or off, and the landmark priority list
    // with the kinds of `switched_off` dropped (bit 0 traffic_light, bit 1
    // stop_sign, bit 2 t_junction).
    const ConfigNode* natural_guidance_switch(bool on) const;
    const ConfigNode* priority_order_without(unsigned switched_off) const;

private:
    std::array<std::unique_ptr<ConfigNode>, kRuleCount> rules_{};
    std::unique_ptr<ConfigNode> natural_guidance_on_;
    std::unique_ptr<ConfigNode> natural_guidance_off_;
    std::array<std::unique_ptr<ConfigNode>, 8> priority_orders_{};
};

// The selection rules of one call: the rules table's rules, two of them
// adjusted to the call's voice settings.
class SelectionRules {
public:
    const ConfigNode* get(Rule rule) const { return rules_[static_cast<std::size_t>(rule)]; }

private:
    friend SelectionRules get_selection_rules(const RulesTable&,
                                              const std::map<std::string, std::string>&);
    // Every rule lives in the rules table, which outlives the call.
    std::array<const ConfigNode*, kRuleCount> rules_{};
};

}  // namespace routespeak
