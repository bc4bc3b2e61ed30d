// Selection rules: named decision trees read from the rules table.
//
// A node is a leaf holding a setting (number, true/false, list or record), or
// an inner node that tests one attribute of the current message and goes on
// with the branch of its value ("*" for any other present value).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/compare.hpp"

namespace routespeak {

// The attributes that the selection code asks about. A rule may test any
// name; one that no selection asks is `other` and is told apart by its text.
enum class Attribute : std::uint8_t {
    trigger_class,
    trigger,
    use_speed_camera,
    use_speed_warner,
    distance_flag,
    road_class,
    instruction_class,
    instruction_order,
    side_of_road,
    turn,
    road_change,
    exit_info,
    leaving_highway,
    direction_info,
    natural_guidance_type,
    other,
};

// The name of an attribute: the known ones compare by their enum value, any
// other by its text.
class AttributeName {
public:
    constexpr AttributeName() noexcept = default;  // the unnamed `other`
    constexpr AttributeName(Attribute id) noexcept : id_(id) {}
    // Names read as text: a known name becomes its enum value.
    AttributeName(std::string_view text) noexcept;
    AttributeName(const char* text) noexcept : AttributeName(std::string_view(text)) {}

    Attribute id() const { return id_; }
    bool operator==(const AttributeName& other) const {
        return id_ == other.id_ && (id_ != Attribute::other || same_text(text_, other.text_));
    }

private:
    Attribute id_ = Attribute::other;
    std::string_view text_;  // set for `other` only
};

struct ConfigNode;
struct ConfigBranch;

// The branches of an inner node, in ascending byte order of their values.
// Rules have a handful of branches per node, so a lookup scans them. The
// members that need a whole branch are defined after `ConfigBranch`.
class ConfigBranches {
public:
    using const_iterator = std::vector<ConfigBranch>::const_iterator;

    // The node of the branch named `value`, or nullptr.
    const ConfigNode* find(std::string_view value) const;
    std::size_t count(std::string_view value) const { return find(value) != nullptr ? 1 : 0; }
    const_iterator begin() const;
    const_iterator end() const;
    std::size_t size() const;
    bool empty() const;

    // Adds a branch; `sort` puts them in order once all are in.
    void add(std::string value, ConfigNode node);
    void sort();

private:
    std::vector<ConfigBranch> branches_;
};

// The fields of record settings that selection reads.
enum class RecordField : std::uint8_t {
    action,        // text
    purpose,       // text
    side_of_road,  // flag
    notification,  // flag
};
inline constexpr std::size_t kRecordFieldCount = 4;

// A field of a leaf whose setting is a record, read once at load. The text
// views the setting, which stays in place as long as the node lives (a move
// of the node hands the setting's storage over).
struct SettingField {
    bool present = false;
    bool is_text = false;
    bool is_set = false;    // not false
    std::string_view text;  // the value when it is text
};

struct ConfigNode {
    std::optional<nlohmann::json> setting;  // present: a leaf
    // A leaf's setting read at load: the number it is, the fields of a
    // record, and the texts of a list in their order (other items left out).
    // The texts view the setting, as the fields do.
    std::optional<double> number;
    std::array<SettingField, kRecordFieldCount> fields{};
    std::vector<std::string_view> texts;

    std::string attribute;
    Attribute attribute_id = Attribute::other;
    ConfigBranches values;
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

    // The field of a record setting, or nullptr when it has none.
    const SettingField* field(RecordField name) const {
        const SettingField& f = fields[static_cast<std::size_t>(name)];
        return f.present ? &f : nullptr;
    }
    // The attribute an inner node tests.
    AttributeName attribute_name() const {
        return attribute_id != Attribute::other ? AttributeName(attribute_id)
                                                : AttributeName(std::string_view(attribute));
    }
};

struct ConfigBranch {
    std::string value;
    ConfigNode node;
};

inline const ConfigNode* ConfigBranches::find(std::string_view value) const {
    for (const ConfigBranch& branch : branches_) {
        if (same_text(branch.value, value)) {
            return &branch.node;
        }
    }
    return nullptr;
}
inline ConfigBranches::const_iterator ConfigBranches::begin() const { return branches_.begin(); }
inline ConfigBranches::const_iterator ConfigBranches::end() const { return branches_.end(); }
inline std::size_t ConfigBranches::size() const { return branches_.size(); }
inline bool ConfigBranches::empty() const { return branches_.empty(); }

// The attributes of one question to a rule. Values are texts; absent
// attributes are simply not set. The table lives on the stack of the
// consulting code: names and the values of lvalue texts are kept as views,
// with no copy and no allocation, so pass names that outlive the table (the
// enum values or literals of the consulting code) and values that do (the
// message's fields). A value handed over as a temporary is moved into the
// table itself, which is why the table can be neither copied nor moved.
class AttributeTable {
public:
    // Names outside `Attribute`: more than any question asks.
    static constexpr std::size_t kCapacity = 8;

    AttributeTable() noexcept {}  // the values' storage is left as it is
    AttributeTable(const AttributeTable&) = delete;
    AttributeTable& operator=(const AttributeTable&) = delete;

    // Setting a name again replaces its value: the last value set for a name
    // is the one `get` gives.
    AttributeTable& set(AttributeName name, std::string_view value) {
        if (name.id() != Attribute::other) {
            const auto slot = static_cast<std::size_t>(name.id());
            ::new (static_cast<void*>(known_ + slot * sizeof(std::string_view)))
                std::string_view(value);
            present_ |= std::uint16_t(1u << slot);
            return *this;
        }
        if (others_ == kCapacity) {
            throw std::length_error("too many attributes for one question");
        }
        ::new (static_cast<void*>(other_ + others_ * sizeof(Entry))) Entry{name, value};
        ++others_;
        return *this;
    }
    AttributeTable& set(AttributeName name, const char* value) {
        return set(name, std::string_view(value));
    }
    AttributeTable& set(AttributeName name, const std::string& value) {
        return set(name, std::string_view(value));
    }
    AttributeTable& set(AttributeName name, std::string&& value);
    AttributeTable& set(AttributeName name, const std::optional<std::string>& value) {
        return value ? set(name, std::string_view(*value)) : *this;
    }
    AttributeTable& set(AttributeName name, std::optional<std::string>&& value);
    AttributeTable& set(AttributeName name, std::optional<std::string_view> value) {
        return value ? set(name, *value) : *this;
    }
    // The value last set for the name, or nullptr. A known name is found by
    // its enum value alone.
    const std::string_view* get(AttributeName name) const {
        if (name.id() != Attribute::other) {
            const auto slot = static_cast<std::size_t>(name.id());
            return ((present_ >> slot) & 1u) != 0
                       ? std::launder(reinterpret_cast<const std::string_view*>(
                             known_ + slot * sizeof(std::string_view)))
                       : nullptr;
        }
        const Entry* entries = std::launder(reinterpret_cast<const Entry*>(other_));
        for (std::size_t i = others_; i-- > 0;) {
            if (entries[i].name == name) {
                return &entries[i].value;
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kKnown = static_cast<std::size_t>(Attribute::other);
    struct Entry {
        AttributeName name;
        std::string_view value;
    };
    static_assert(std::is_trivially_destructible_v<Entry>);
    static_assert(kKnown <= 16, "the present bits hold every known attribute");
    // Raw storage: a question sets a few values, and only those are ever
    // built or read (all trivially destructible). The known attributes have
    // one slot each, marked in `present_`; the others are kept in the order
    // set, the first `others_` of `other_`.
    alignas(std::string_view) std::byte known_[kKnown * sizeof(std::string_view)];
    alignas(Entry) std::byte other_[kCapacity * sizeof(Entry)];
    std::uint16_t present_ = 0;
    std::uint8_t others_ = 0;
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
// adjusted to the call's voice settings. It views the rules table, which
// must outlive it and stay where it is.
class SelectionRules {
public:
    const ConfigNode* get(Rule rule) const {
        if (rule == Rule::use_natural_guidance) {
            return natural_guidance_;
        }
        if (rule == Rule::natural_guidance_elements_priority_order) {
            return priority_order_;
        }
        return table_->get(rule);
    }

private:
    friend SelectionRules get_selection_rules(const RulesTable&,
                                              const std::map<std::string, std::string>&);
    SelectionRules(const RulesTable& table, const ConfigNode* natural_guidance,
                   const ConfigNode* priority_order)
        : table_(&table), natural_guidance_(natural_guidance), priority_order_(priority_order) {}

    const RulesTable* table_;
    // The two adjusted rules; they live in the rules table too.
    const ConfigNode* natural_guidance_;
    const ConfigNode* priority_order_;
};

}  // namespace routespeak
