#include "content/reachable.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "config/init.hpp"
#include "content/extract/common.hpp"
#include "content/init.hpp"
#include "content/select/common.hpp"
#include "content/select/instruction/direction.hpp"
#include "content/select/instruction/init.hpp"
#include "content/select/instruction/lane_information.hpp"
#include "content/select/instruction/natural_guidance.hpp"
#include "routespeak/json_binding.hpp"
#include "text/number.hpp"

// How the grid stays small. A full product of the host fields would run into
// billions of events, so three groups of fields are sampled by what they do:
//
// - the names (street, route, signpost route, signpost, current route, exit
//   name) by which names the direction step and the exit step select for each
//   order, the road change and the exit key;
// - the turn group (turn, side roads, lanes) by the highway entry rule's record
//   for the turn and by whether the turn step gives an action and a lane
//   phrase, for each order;
// - the landmark group (landmark map and speed) by the landmark chosen for
//   each order: its kind and whether it takes the place of the distance.
//
// For every head (maneuver type and road classes) and every distance, each
// group keeps one value per distinct outcome, computed by the selection's own
// step functions on the extracted message; the events of the grid are then the
// product of the kept values, run through extraction and selection in full.
// The outcomes leave out what the prompt id never sees (prepositions, phrase
// ids): the action and purpose passed to a step steer only those.
//
// Further cuts, each exact for the engine as it is:
// - a group that the head's extractor does not read keeps its empty value;
// - a step function sees a distance only through the limits of the rules it
//   is given, so a group is sampled once per class of those thresholds;
// - a head at a distance that takes the follow form is run once, since the
//   follow form stands on the road class and the distance alone;
// - selection tells "action" from the other triggers and a second maneuver
//   from the others; beyond that only a rule that names a trigger or an order
//   in a branch tells them apart, so the others are run once;
// - the landmark group and the highway entry record are sampled only for the
//   classes whose selection consults them.
// The unpruned grid, for tests, does without the last two cuts. The speed
// reaches nothing but the landmark count of a first or single maneuver, so
// pairs may take their two maneuvers from events of different speeds.

namespace routespeak {

namespace {

using OptText = std::optional<std::string>;
using OptView = std::optional<std::string_view>;
using OptNumber = std::optional<double>;
using LandmarkMap = std::map<std::string, LandmarkRecord>;

constexpr std::array<const char*, 4> kInstructionTriggers = {"RANGE", "REMINDER", "DISTANCE",
                                                             "ACTION"};
constexpr std::array<const char*, 7> kWarningTriggers = {
    "SPEED_WARNER",    "SAFETY_CAMERA_WARNER", "TRAFFIC_WARNER",        "ROUTE_RECALCULATION",
    "GPS_SIGNAL_LOST", "GPS_SIGNAL_RESTORED",  "TRAFFIC_DETOUR_FAILED",
};
constexpr std::array<const char*, 16> kManeuverIds = {
    "JUNCTION",
    "END",
    "STOPOVER",
    "UTURN",
    "FERRY",
    "ROUNDABOUT",
    "ENTER_ROUNDABOUT",
    "EXIT_ROUNDABOUT",
    "ENTER_HIGHWAY",
    "ENTER_URBAN_HIGHWAY",
    "ENTER_HIGHWAY_RIGHT",
    "ENTER_HIGHWAY_LEFT",
    "CONTINUE_HIGHWAY",
    "CONTINUE_URBAN_HIGHWAY",
    "LEAVE_HIGHWAY",
    "LEAVE_URBAN_HIGHWAY",
};
constexpr std::array<const char*, 5> kRoadClasses = {"STREET", "HIGHWAY", "URBAN_HIGHWAY", "RURAL",
                                                     "URBAN"};
constexpr std::array<const char*, 12> kTurns = {
    "KEEP_RIGHT", "LIGHT_RIGHT", "QUITE_RIGHT", "HEAVY_RIGHT", "KEEP_LEFT", "LIGHT_LEFT",
    "QUITE_LEFT", "HEAVY_LEFT",  "KEEP_MIDDLE", "RETURN",      "NO_TURN",   "UNDEFINED",
};
constexpr std::array<const char*, 4> kSides = {"LEFT", "RIGHT", "FRONT", "BEHIND"};
constexpr std::array<const char*, 3> kOrders = {"single", "first", "second"};
constexpr std::array<const char*, 3> kLandmarkKinds = {"traffic_light", "stop_sign", "t-junction"};

// The values, then their absence.
template <typename Array>
std::vector<OptText> with_absent(const Array& values) {
    std::vector<OptText> out;
    for (const char* value : values) {
        out.emplace_back(value);
    }
    out.emplace_back(std::nullopt);
    return out;
}

// ---------------------------------------------------------------- thresholds

void collect_numbers(const ConfigNode* node, std::set<double>& out) {
    if (node == nullptr) {
        return;
    }
    if (node->setting) {
        if (node->setting->is_number()) {
            const double value = node->setting->get<double>();
            if (std::isfinite(value)) {
                out.insert(value);
            }
        }
        return;
    }
    for (const auto& [value, child] : node->values) {
        collect_numbers(&child, out);
    }
}

std::set<double> numbers_of(const RulesTable& rules, std::initializer_list<Rule> names) {
    std::set<double> out;
    for (Rule rule : names) {
        collect_numbers(rules.get(rule), out);
    }
    return out;
}

double just_below(double value) {
    return std::nextafter(value, -std::numeric_limits<double>::infinity());
}
double just_above(double value) {
    return std::nextafter(value, std::numeric_limits<double>::infinity());
}

// The limits that the rules set on the distance to a maneuver.
std::set<double> distance_thresholds(const RulesTable& rules) {
    return numbers_of(rules, {Rule::suppressing_threshold, Rule::direction_information_limit,
                              Rule::lane_information_limit, Rule::close_distance_limit,
                              Rule::natural_guidance_distance_limit});
}

// One distance at every threshold and one inside every interval between and
// around them: both sides of "at least", "at most" and "beyond" limits.
std::vector<double> distance_points(const std::set<double>& thresholds) {
    std::vector<double> points;
    if (thresholds.empty()) {
        return {0, 1000};
    }
    const double lowest = *thresholds.begin();
    points.push_back(lowest > 0 ? 0 : lowest - 1);
    for (auto it = thresholds.begin(); it != thresholds.end(); ++it) {
        points.push_back(*it);
        auto next = std::next(it);
        if (next != thresholds.end()) {
            points.push_back((*it + *next) / 2);
        } else {
            points.push_back(*it > 0 ? *it * 2 : *it + 1);
        }
    }
    return points;
}

// ---------------------------------------------------------------- grid values

// The names a host gives for a maneuver, with the phonetic forms it has for
// some of them. The grid writes the first set; an example's second maneuver
// takes the second one, so that the two maneuvers of a pair lead to
// different places.
struct NameSet {
    const char* street;
    const char* street_phoneme;
    const char* route;
    const char* other_route;
    const char* signpost_route;
    const char* signpost;  // two destinations
    const char* signpost_phoneme;
    const char* exit;
};

constexpr NameSet kFirstNames = {"High Street", "\"haI \"stri:t",  "A34",
                                 "M40",         "M4",               "London, Oxford",
                                 "\"lVn.d@n<break>\"Qks.f@d", "9"};
constexpr NameSet kSecondNames = {"Station Road", "\"steI.S@n \"r@Ud", "A40",
                                  "M5",           "M6",                "Bristol, Bath",
                                  "\"brIs.t@l<break>\"bA:T", "14"};
// The language of the names and of their phonetic forms.
constexpr const char* kNameLanguage = "en";

NameList name_list(const char* text) {
    return NameList{NameEntry{text, std::string(kNameLanguage)}};
}

struct NamesValue {
    unsigned present = 0;   // bits: next street, next route, signpost route, signpost
    int current_route = 0;  // 0 none, 1 the next route's name, 2 another name
    bool exit_name = false;
};

void put_names(Maneuver& m, const NamesValue& v) {
    const auto list = [](bool present, const char* text) {
        return present ? std::optional<NameList>(name_list(text)) : std::nullopt;
    };
    const NameSet& names = kFirstNames;
    m.next_street = list((v.present & 1U) != 0, names.street);
    m.next_route = list((v.present & 2U) != 0, names.route);
    m.signpost_route = list((v.present & 4U) != 0, names.signpost_route);
    m.signpost_direction = list((v.present & 8U) != 0, names.signpost);
    if (m.signpost_direction) {
        m.signpost_direction_phoneme_nt_sampa = names.signpost_phoneme;
        m.signpost_direction_phoneme_nt_sampa_lang = kNameLanguage;
    } else {
        m.signpost_direction_phoneme_nt_sampa.reset();
        m.signpost_direction_phoneme_nt_sampa_lang.reset();
    }
    m.route = v.current_route == 0
                  ? std::nullopt
                  : list(true, v.current_route == 1 ? names.route : names.other_route);
    m.exit_name = list(v.exit_name, names.exit);
}

std::vector<NamesValue> names_values() {
    std::vector<NamesValue> out;
    for (unsigned present = 0; present < 16; ++present) {
        for (int current = 0; current < 3; ++current) {
            for (bool exit : {false, true}) {
                out.push_back({present, current, exit});
            }
        }
    }
    return out;
}

struct TurnValue {
    OptText turn;
    OptNumber exits;  // on both sides
    std::optional<std::vector<double>> lanes;
};

void put_turn(Maneuver& m, const TurnValue& v) {
    m.turn = v.turn;
    m.exits_left = v.exits;
    m.exits_right = v.exits;
    m.lane_information = v.lanes;
}

// Lane lists of every shape the analysis tells apart, and groups on both
// sides of each lane count limit.
std::vector<std::optional<std::vector<double>>> lane_shapes(const RulesTable& rules) {
    std::vector<std::optional<std::vector<double>>> out = {
        std::nullopt,
        std::vector<double>{},
        std::vector<double>{1},
        std::vector<double>{0, 0},
        std::vector<double>{1, 1},
        std::vector<double>{1, 2},
        std::vector<double>{2, 1},
        std::vector<double>{1, 2, 1},
        std::vector<double>{2, 1, 2},
        std::vector<double>{1, 1, 0},
        std::vector<double>{1, 2, 0},
        std::vector<double>{2, 1, 0},
        std::vector<double>{0, 1, 1},
        std::vector<double>{0, 1, 2},
        std::vector<double>{0, 2, 1},
        std::vector<double>{0, 1, 0},
        std::vector<double>{1, 0, 1},
        std::vector<double>{-1, 1, 1},
        std::vector<double>{1, 1, -1},
        std::vector<double>{0, 1, 3},  // a value out of range: no list
    };
    // Groups of a count limit and of one lane more, at either edge, flat or
    // with the count set by the last rise or fall.
    std::set<int> counts;
    for (double limit : numbers_of(rules, {Rule::lane_count_limit})) {
        if (limit >= 1 && limit <= 12) {
            counts.insert({static_cast<int>(limit), static_cast<int>(limit) + 1});
        }
    }
    if (counts.empty()) {
        counts = {3, 4};
    }
    for (int n : counts) {
        const std::vector<double> group(static_cast<std::size_t>(n), 1);
        const std::vector<double> strong(static_cast<std::size_t>(n), 2);
        std::vector<double> left = group;
        left.push_back(0);
        std::vector<double> right = group;
        right.insert(right.begin(), 0);
        std::vector<double> falling = strong;  // n left lanes before the last fall
        falling.insert(falling.end(), {1, 0});
        std::vector<double> rising = strong;  // n right lanes from the last rise
        rising.insert(rising.begin(), {0, 1});
        out.insert(out.end(), {left, right, falling, rising});
    }
    return out;
}

// Every turn, with no side road, one (a second or third turn is spoken) and
// three (the plain turn again), with lane lists of every shape.
std::vector<TurnValue> turn_values(const RulesTable& rules) {
    std::vector<TurnValue> out;
    const auto shapes = lane_shapes(rules);
    for (const auto& turn : with_absent(kTurns)) {
        for (OptNumber exits : {OptNumber{}, OptNumber{1}, OptNumber{3}}) {
            for (const auto& lanes : shapes) {
                out.push_back({turn, exits, lanes});
            }
        }
    }
    return out;
}

struct LandmarkValue {
    std::optional<LandmarkMap> map;
    OptNumber speed;
};

std::vector<LandmarkValue> landmark_values(const RulesTable& rules) {
    const auto importance_thresholds =
        numbers_of(rules, {Rule::natural_guidance_importance_threshold});
    const auto count_limits = numbers_of(rules, {Rule::natural_guidance_count_limit});
    const auto distance_thresholds =
        numbers_of(rules, {Rule::natural_guidance_distance_to_first_element_threshold});
    const auto time_thresholds =
        numbers_of(rules, {Rule::natural_guidance_time_to_first_element_threshold});

    // A speed at which the time threshold lies beyond the distance threshold,
    // so that a first landmark can be over the one and not the other.
    double speed = 10;
    if (!distance_thresholds.empty() && !time_thresholds.empty() && *time_thresholds.rbegin() > 0 &&
        *distance_thresholds.rbegin() > 0) {
        speed = 2 * *distance_thresholds.rbegin() / *time_thresholds.rbegin();
    }

    // Each list puts the values a host sends before those that probe a
    // threshold or a missing value: of the values that give one outcome, the
    // grid keeps the first, and the examples show it.
    std::vector<OptNumber> counts = {1, 0};
    for (double limit : count_limits) {
        counts.insert(counts.end(), {limit, just_above(limit)});
    }
    counts.insert(counts.end(), {-1, std::nullopt});
    std::vector<OptNumber> importances;
    for (double threshold : importance_thresholds) {
        importances.insert(importances.end(), {threshold, just_below(threshold)});
    }
    if (importance_thresholds.empty()) {
        importances.emplace_back(1);
    }
    importances.emplace_back(std::nullopt);
    std::vector<OptNumber> first_distances;
    for (double threshold : distance_thresholds) {
        first_distances.insert(first_distances.end(), {threshold, just_above(threshold)});
    }
    for (double threshold : time_thresholds) {
        first_distances.insert(first_distances.end(),
                               {speed * threshold, just_above(speed * threshold)});
    }
    first_distances.emplace_back(std::nullopt);

    std::vector<LandmarkValue> out;
    out.push_back({std::nullopt, std::nullopt});
    out.push_back({LandmarkMap{{"junction", LandmarkRecord{1, 1, std::nullopt}}}, std::nullopt});
    for (const char* kind : kLandmarkKinds) {
        for (const auto& count : counts) {
            for (const auto& importance : importances) {
                for (const auto& first : first_distances) {
                    LandmarkMap map{{kind, LandmarkRecord{importance, count, first}}};
                    if (first) {
                        for (OptNumber s : {OptNumber{speed}, OptNumber{}, OptNumber{0}}) {
                            out.push_back({map, s});
                        }
                    } else {
                        out.push_back({std::move(map), std::nullopt});
                    }
                }
            }
        }
    }

    // Several kinds at once, each chosen, chosen with count 0, or filtered.
    const OptNumber passing =
        importance_thresholds.empty() ? OptNumber{1} : *importance_thresholds.rbegin();
    std::vector<LandmarkRecord> records = {LandmarkRecord{passing, 1, std::nullopt},
                                           LandmarkRecord{passing, 0, std::nullopt}};
    if (!importance_thresholds.empty()) {
        records.push_back(
            LandmarkRecord{just_below(*importance_thresholds.rbegin()), 1, std::nullopt});
    } else if (!count_limits.empty()) {
        records.push_back(
            LandmarkRecord{passing, just_above(*count_limits.rbegin()), std::nullopt});
    }
    const std::size_t n = records.size();
    for (unsigned kinds = 3; kinds < 8; ++kinds) {
        if (kinds == 4) {
            continue;  // single kinds are above
        }
        std::vector<std::size_t> choice(3, 0);
        for (;;) {
            LandmarkMap map;
            for (std::size_t k = 0; k < 3; ++k) {
                if ((kinds & (1U << k)) != 0) {
                    map.emplace(kLandmarkKinds[k], records[choice[k]]);
                }
            }
            out.push_back({std::move(map), std::nullopt});
            std::size_t k = 0;
            for (; k < 3; ++k) {
                if ((kinds & (1U << k)) == 0) {
                    continue;
                }
                if (++choice[k] < n) {
                    break;
                }
                choice[k] = 0;
            }
            if (k == 3) {
                break;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- message fingerprints

void add(std::string& out, OptView value) {
    if (value) {
        out += '=';
        out += *value;
    }
    out += '|';
}

void add(std::string& out, const OptNumber& value) {
    if (value) {
        out += '=';
        out += text::format_number(*value);
    }
    out += '|';
}

void add(std::string& out, const std::optional<DirectionElement>& element) {
    if (element) {
        out += '{';
        out += element->name;
        out += '|';
        add(out, element->phonetic_form);
        add(out, element->phonetic_language);
        add(out, element->orthographic_language);
        add(out, element->preposition_id);
        out += '}';
    }
    out += '|';
}

// All that selection can read of a message, as one text.
std::string fingerprint(const MessageTable& m) {
    std::string out;
    out.reserve(256);
    for (std::string_view text : {std::string_view(m.trigger), std::string_view(m.trigger_class),
                                  std::string_view(m.vp_supported_lang_code),
                                  std::string_view(m.vp_marc_lang_code)}) {
        out += text;
        out += '|';
    }
    for (OptView text :
         {OptView(m.order), OptView(m.use_speed_warner), OptView(m.use_speed_camera),
          OptView(m.instruction_class), OptView(m.road_class), OptView(m.distance.unit),
          OptView(m.distance.formatted_value_in_units), OptView(m.arrival_class),
          OptView(m.side_of_road), OptView(m.turn), OptView(m.highway_category)}) {
        add(out, text);
    }
    for (const OptNumber* number : {&m.distance.value_in_meters, &m.speed,
                                    &m.roundabout_exit_number, &m.breaks_before_turn}) {
        add(out, *number);
    }
    out += m.above_speed_limit ? (*m.above_speed_limit ? "T|" : "F|") : "|";
    out += m.leaving_highway ? (*m.leaving_highway ? "T|" : "F|") : "|";
    if (m.natural_guidance) {
        for (const auto& [kind, record] : *m.natural_guidance) {
            out += kind;
            add(out, record.importance);
            add(out, record.count);
            add(out, record.dist_to_first_element);
        }
    }
    out += '|';
    for (const auto* element :
         {&m.street, &m.route, &m.signpost_route, &m.signpost, &m.current_route, &m.exit_name}) {
        add(out, *element);
    }
    if (m.lane_information) {
        out += '[';
        for (double lane : *m.lane_information) {
            out += text::format_number(lane);
            out += ',';
        }
    }
    out += '|';
    return out;
}

// ---------------------------------------------------------------- prompt ids

void add_segment(std::string& key, OptView value) {
    key += value ? *value : std::string_view("\x01");
    key += '.';
}

// The fields of a first or single content that its prompt id reads.
std::string first_key(const ContentTable& c) {
    std::string key;
    for (OptView field : {OptView(c.prompt_class), OptView(c.time), OptView(c.action),
                          OptView(c.purpose), OptView(c.additional_information)}) {
        add_segment(key, field);
    }
    return key;
}

// The fields of a next content that the prompt id reads.
std::string second_key(const ContentTable& c) {
    std::string key;
    for (OptView field :
         {OptView(c.action), OptView(c.purpose), OptView(c.additional_information)}) {
        add_segment(key, field);
    }
    return key;
}

// ---------------------------------------------------------------- examples

// The host values behind a content: the maneuver record and the speed, and
// how far they stray from what a host sends (see `oddity`).
struct Origin {
    Maneuver record;
    OptNumber speed;
    int oddity = std::numeric_limits<int>::max();
};

// The same, viewed while the grid runs: copied only when it is kept.
struct OriginView {
    const Maneuver* record;
    OptNumber speed;
    int oddity;
};

bool is_whole(double value) { return std::trunc(value) == value; }

// How far a grid event strays from what a host sends: each value that only
// probes a reader's refusal or the far side of a threshold counts one. The
// examples keep, for each prompt id, an event that counts least.
int oddity(const Maneuver& m, const OptNumber& speed) {
    int score = 0;
    score += m.street_road_class ? 0 : 1;
    score += m.next_street_road_class ? 0 : 1;
    // A highway is continued or left from a highway.
    const std::string_view id = m.id ? std::string_view(*m.id) : std::string_view();
    if ((id.starts_with("CONTINUE_") || id.starts_with("LEAVE_")) &&
        m.street_road_class.value_or("").find("HIGHWAY") == std::string::npos) {
        ++score;
    }
    if (m.extra_integer && !(*m.extra_integer > 0 && is_whole(*m.extra_integer))) {
        ++score;
    }
    if (m.side_of_destination && *m.side_of_destination == "BEHIND") {
        ++score;
    }
    if (m.lane_information) {
        score += m.lane_information->empty() ? 1 : 0;
        for (double lane : *m.lane_information) {
            score += lane >= -1 && lane <= 2 ? 0 : 2;
        }
    }
    if (m.natural_guidance) {
        for (const auto& [kind, record] : *m.natural_guidance) {
            score += std::find(kLandmarkKinds.begin(), kLandmarkKinds.end(), kind) !=
                             kLandmarkKinds.end()
                         ? 0
                         : 1;
            score += record.importance ? 0 : 1;
            score += record.count && *record.count > 0 && is_whole(*record.count) ? 0 : 1;
            if (record.dist_to_first_element && !is_whole(*record.dist_to_first_element)) {
                ++score;
            }
        }
        if (speed && *speed == 0) {
            ++score;
        }
    }
    return score;
}

// How the event counts its maneuvers: one, a first one whose successor
// gives no message, or a pair.
enum class Shape { single, first_alone, pair };

// The event kept for one prompt id.
struct Example {
    const char* trigger = nullptr;  // the host's trigger
    Shape shape = Shape::single;
    Origin first;
    std::optional<Origin> second;
    int oddity = std::numeric_limits<int>::max();
    // A notice's switches.
    const char* speed_camera = nullptr;
    const char* speed_warner = nullptr;
    std::optional<bool> above_speed_limit;
};

// The far announcements are the ones a host raises least.
int trigger_oddity(std::string_view trigger) {
    return trigger == "RANGE" || trigger == "REMINDER" ? 1 : 0;
}

// A first maneuver's distance that does not suit the trigger: the far
// announcement comes from afar, the last one with a distance within a
// kilometer, the one as the maneuver comes from close by.
int distance_oddity(std::string_view trigger, const OptNumber& meters) {
    if (!meters) {
        return 1;
    }
    if (trigger == "RANGE") {
        return *meters < 1000 ? 1 : 0;
    }
    if (trigger == "REMINDER") {
        return *meters < 300 ? 1 : 0;
    }
    if (trigger == "ACTION") {
        return *meters > 150 ? 1 : 0;
    }
    return *meters > 1000 ? 1 : 0;
}

// The least odd event of each prompt id found so far.
class Examples {
public:
    void offer(const std::string& id, const char* trigger, Shape shape, const Origin& first,
               const Origin* second) {
        const int score =
            first.oddity + (second != nullptr ? second->oddity : 0) + trigger_oddity(trigger);
        Example& kept = examples_[id];
        if (score >= kept.oddity) {
            return;
        }
        kept.trigger = trigger;
        kept.shape = shape;
        kept.first = first;
        kept.second = second != nullptr ? std::optional<Origin>(*second) : std::nullopt;
        kept.oddity = score;
    }

    // A notice: the first event found is kept, the grid trying the
    // manifest's switches first.
    void offer_notice(const std::string& id, const Example& example) {
        examples_.try_emplace(id, example);
    }

    const std::map<std::string, Example>& all() const { return examples_; }

private:
    std::map<std::string, Example> examples_;
};

// ---------------------------------------------------------------- realistic events

// A round distance of the same class as `meters` among the thresholds: a
// threshold stays, a point between two becomes the roundest number strictly
// between them, the nearest to their middle.
double round_distance(double meters, const std::set<double>& thresholds) {
    if (thresholds.count(meters) != 0) {
        return meters;
    }
    const auto above = thresholds.upper_bound(meters);
    if (above == thresholds.end()) {
        return meters;  // beyond every limit the grid's point is a round one
    }
    const double high = *above;
    const double low = above == thresholds.begin() ? 0 : *std::prev(above);
    const double middle = (low + high) / 2;
    for (double step : {1000.0, 500.0, 100.0, 50.0, 10.0, 5.0, 1.0}) {
        double value = std::round(middle / step) * step;
        if (value <= low) {
            value += step;
        } else if (value >= high) {
            value -= step;
        }
        if (value > low && value < high) {
            return value;
        }
    }
    return meters;
}

// The distance as a host gives it: meters below a kilometre, kilometres
// from there on.
void set_host_distance(Maneuver& m, double meters) {
    m.dist_to = meters;
    const bool kilometers = meters >= 1000;
    m.dist_unit = kilometers ? "KILOMETERS" : "METERS";
    m.dist_to_unit_string = text::format_number(kilometers ? meters / 1000 : meters);
}

// A round value in place of one that probes the near side of a threshold:
// one step beyond the round value, on the side the grid's value lies.
double round_value(double value) {
    const double scale = std::fabs(value) >= 1 ? 1 : 10;
    const double scaled = value * scale;
    const double nearest = std::round(scaled);
    if (scaled == nearest) {
        return value;
    }
    return (scaled < nearest ? nearest - 1 : nearest + 1) / scale;
}

void round_landmarks(Maneuver& m) {
    if (!m.natural_guidance) {
        return;
    }
    for (auto& [kind, record] : *m.natural_guidance) {
        for (OptNumber* value : {&record.importance, &record.count, &record.dist_to_first_element}) {
            if (*value) {
                *value = round_value(**value);
            }
        }
    }
}

// Both road classes, as a host gives them: a highway entry leads onto a
// highway, a highway turn from one; a maneuver stays on its class.
void set_host_road_classes(Maneuver& m) {
    const std::string_view id = m.id ? std::string_view(*m.id) : std::string_view();
    if (id == "ENTER_URBAN_HIGHWAY") {
        m.next_street_road_class = "URBAN_HIGHWAY";
    } else if (id.starts_with("ENTER_HIGHWAY")) {
        m.next_street_road_class = "HIGHWAY";
    } else if (id.starts_with("LEAVE_")) {
        m.next_street_road_class = "STREET";
    } else if (!m.next_street_road_class) {
        m.next_street_road_class = m.street_road_class;
    }
}

// Gives the maneuver the names of `to` where it has those of `from`.
void rename(Maneuver& m, const NameSet& from, const NameSet& to) {
    const std::array<std::pair<const char*, const char*>, 8> names = {{
        {from.street, to.street},
        {from.street_phoneme, to.street_phoneme},
        {from.route, to.route},
        {from.other_route, to.other_route},
        {from.signpost_route, to.signpost_route},
        {from.signpost, to.signpost},
        {from.signpost_phoneme, to.signpost_phoneme},
        {from.exit, to.exit},
    }};
    const auto rename_text = [&names](std::string& text) {
        for (const auto& [old_name, new_name] : names) {
            if (text == old_name) {
                text = new_name;
                return;
            }
        }
    };
    for (auto* list : {&m.next_street, &m.next_route, &m.signpost_route, &m.signpost_direction,
                       &m.route, &m.exit_name}) {
        if (*list) {
            for (NameEntry& entry : **list) {
                rename_text(entry.text);
            }
        }
    }
    for (auto* phoneme :
         {&m.next_street_phoneme_nt_sampa, &m.next_route_phoneme_nt_sampa,
          &m.signpost_route_phoneme_nt_sampa, &m.signpost_direction_phoneme_nt_sampa,
          &m.route_phoneme_nt_sampa, &m.exit_name_phoneme_nt_sampa}) {
        if (*phoneme) {
            rename_text(**phoneme);
        }
    }
}

// Gives the street its phonetic form, when it is one of the sets' streets.
void add_street_phoneme(Maneuver& m) {
    if (!m.next_street || m.next_street->empty()) {
        return;
    }
    for (const NameSet* names : {&kFirstNames, &kSecondNames}) {
        if (m.next_street->front().text == names->street) {
            m.next_street_phoneme_nt_sampa = names->street_phoneme;
            m.next_street_phoneme_nt_sampa_lang = kNameLanguage;
        }
    }
}

// ---------------------------------------------------------------- trigger parts

// A content and the least odd event that gave it.
struct Part {
    ContentTable content;
    Origin origin;
};

// The contents of one trigger, one per distinct reading of the prompt id.
struct TriggerParts {
    std::map<std::string, Part> singles;
    std::map<std::string, Part> firsts;
    std::map<std::string, Part> seconds;

    // `origin` is the event that gave the content, when examples are kept.
    void add(const char* order, ContentTable content, const OriginView* origin) {
        std::map<std::string, Part>& parts = std::string_view(order) == "second"  ? seconds
                                             : std::string_view(order) == "single" ? singles
                                                                                   : firsts;
        const std::string key =
            &parts == &seconds ? second_key(content) : first_key(content);
        auto [it, fresh] = parts.try_emplace(key);
        Part& part = it->second;
        if (fresh) {
            part.content = std::move(content);
        }
        if (origin != nullptr && origin->oddity < part.origin.oddity) {
            part.origin = Origin{*origin->record, origin->speed, origin->oddity};
        }
    }

    // A first maneuver is spoken alone when the second record gives no
    // message, and with every second one otherwise. When the grid runs no
    // single maneuvers (their contents being the first ones'), a first one
    // alone stands for a single one.
    void compose(std::set<std::string>& ids, const char* trigger, bool firsts_stand_for_singles,
                 Examples* examples) const {
        const auto add_id = [&](const PromptTable& table, Shape shape, const Part& first,
                                const Part* second) {
            if (!table.prompt_id) {
                return;
            }
            ids.insert(*table.prompt_id);
            if (examples != nullptr) {
                examples->offer(*table.prompt_id, trigger, shape, first.origin,
                                second != nullptr ? &second->origin : nullptr);
            }
        };
        for (const auto& [key, single] : singles) {
            add_id(get_prompt_table(single.content, std::nullopt), Shape::single, single, nullptr);
        }
        const Shape alone = firsts_stand_for_singles ? Shape::single : Shape::first_alone;
        for (const auto& [key, first] : firsts) {
            add_id(get_prompt_table(first.content, std::nullopt), alone, first, nullptr);
            for (const auto& [next_key, second] : seconds) {
                add_id(get_prompt_table(first.content, second.content), Shape::pair, first,
                       &second);
            }
        }
    }
};

// ---------------------------------------------------------------- the grid

// Texts to small numbers, for cache keys.
class Interner {
public:
    std::size_t id(const std::string& text) {
        return ids_.try_emplace(text, ids_.size()).first->second;
    }

private:
    std::unordered_map<std::string, std::size_t> ids_;
};

// Where a distance lies among thresholds: below the first, at one, between
// two, or beyond the last. Every comparison with a threshold gives the same
// answer for the distances of one class.
std::size_t distance_class(double meters, const std::set<double>& thresholds) {
    std::size_t index = 0;
    for (double threshold : thresholds) {
        if (meters < threshold) {
            return index;
        }
        if (meters == threshold) {
            return index + 1;
        }
        index += 2;
    }
    return index;
}

// One value of a group, extracted for a head.
struct Probe {
    std::size_t value = 0;  // index into the group's values
    MessageTable message;   // the head's message with this value
    std::size_t key = 0;    // what the group's step functions read of the message
};

enum Group : std::size_t { kNameGroup, kTurnGroup, kLandmarkGroup, kGroups };

struct Head {
    Maneuver record;
    // The values of the turn group that vary for this head: only the turn,
    // side roads and lanes that its extractor reads.
    std::vector<TurnValue> turn_values;
    // For each group the values that the head's extractor reads, one per
    // distinct reading; empty when it reads none of the group's fields.
    std::array<std::vector<Probe>, kGroups> probes;
    // The values kept, by distance class, for the trigger being explored.
    std::array<std::unordered_map<std::size_t, std::vector<std::size_t>>, kGroups> kept;
    bool reads_exit_number = false;
    bool reads_side = false;
};

constexpr std::size_t kNoValue = static_cast<std::size_t>(-1);

// What the class selections consult, beside what their extractors read: only
// these classes choose a landmark, and only the highway entry asks the highway
// entry rule. The unpruned grid does without this and must find the same ids.
bool chooses_landmark(OptView instruction_class) {
    for (const char* c : {"uturn", "ferry", "junction", "enter_highway"}) {
        if (instruction_class == c) {
            return true;
        }
    }
    return false;
}

bool asks_highway_entry_rule(OptView instruction_class) {
    return instruction_class == "enter_highway";
}

// Selection tells a second maneuver from the others, and the rules can tell
// a single one from a first one only by naming either order in a branch.
bool names_single_or_first(const ConfigNode* node) {
    if (node == nullptr || node->setting) {
        return false;
    }
    if (node->attribute == "instruction_order" &&
        (node->values.count("single") != 0 || node->values.count("first") != 0)) {
        return true;
    }
    for (const auto& [value, child] : node->values) {
        if (names_single_or_first(&child)) {
            return true;
        }
    }
    return false;
}

// The triggers that some rule names in a branch of its own.
void named_triggers(const ConfigNode* node, std::set<std::string>& out) {
    if (node == nullptr || node->setting) {
        return;
    }
    for (const auto& [value, child] : node->values) {
        if (node->attribute == "trigger") {
            out.insert(value);
        }
        named_triggers(&child, out);
    }
}

// One instruction trigger per kind of treatment: selection tells "action"
// from the others, and the rules tell apart the triggers they name; the
// triggers that neither names give the same contents.
std::vector<const char*> distinct_triggers(const RulesTable& rules) {
    std::set<std::string> named = {"action"};
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        named_triggers(rules.get(static_cast<Rule>(i)), named);
    }
    // The trigger that stands for the ones no rule names: "DISTANCE", the
    // announcement a host raises most, when it is one of them.
    const char* plain = nullptr;
    for (const char* trigger : kInstructionTriggers) {
        if (named.count(get_trigger(trigger)) == 0 &&
            (plain == nullptr || std::string_view(trigger) == "DISTANCE")) {
            plain = trigger;
        }
    }
    std::vector<const char*> out;
    for (const char* trigger : kInstructionTriggers) {
        if (named.count(get_trigger(trigger)) != 0 || trigger == plain) {
            out.push_back(trigger);
        }
    }
    return out;
}

bool single_like_first(const RulesTable& rules) {
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        if (names_single_or_first(rules.get(static_cast<Rule>(i)))) {
            return false;
        }
    }
    return true;
}

class Grid {
public:
    Grid(const RulesTable& table, const TextMap& voice_settings, bool pruned)
        : pruned_(pruned),
          single_like_first_(pruned && single_like_first(table)),
          orders_(single_like_first_ ? std::vector<const char*>{"first", "second"}
                                     : std::vector<const char*>(kOrders.begin(), kOrders.end())),
          triggers_(pruned ? distinct_triggers(table)
                           : std::vector<const char*>(kInstructionTriggers.begin(),
                                                      kInstructionTriggers.end())),
          rules_(get_selection_rules(table, voice_settings)),
          distance_thresholds_(distance_thresholds(table)),
          distances_(distance_points(distance_thresholds_)),
          names_(names_values()),
          turns_(turn_values(table)),
          landmarks_(landmark_values(table)),
          exit_numbers_({std::nullopt, 0, 1, 3}),
          sides_(with_absent(kSides)) {
        // A step function sees a distance only through the limits of the
        // rules it is given, so a group is sampled once per class of those.
        const std::array<Rule, kGroups> limits = {Rule::direction_information_limit,
                                                  Rule::lane_information_limit,
                                                  Rule::natural_guidance_distance_limit};
        for (std::size_t g = 0; g < kGroups; ++g) {
            const std::set<double> thresholds = numbers_of(table, {limits[g]});
            class_count_[g] = 2 * thresholds.size() + 1;
            for (double meters : distances_) {
                classes_[g].push_back(distance_class(meters, thresholds));
            }
        }
        input_.maneuver_count = 1;
        input_.maneuver_1 = Maneuver{};
        input_.maneuver = ManeuverSlot::maneuver_1;
    }

    std::vector<std::string> run() {
        warnings();
        input_.trigger = kInstructionTriggers.front();
        std::vector<Head> heads = all_heads();
        for (const char* trigger : triggers_) {
            input_.trigger = trigger;
            trigger_ = get_trigger(trigger);
            for (auto& cache : caches_) {
                cache.clear();
            }
            TriggerParts parts;
            parts_ = &parts;
            for (Head& head : heads) {
                for (auto& kept : head.kept) {
                    kept.clear();
                }
                for (std::size_t d = 0; d < distances_.size(); ++d) {
                    explore(head, d);
                }
            }
            parts.compose(ids_, trigger, single_like_first_, examples_);
        }
        return {ids_.begin(), ids_.end()};
    }

    // Keeps an event for every id that `run` finds.
    void keep_examples(Examples* examples) { examples_ = examples; }

    // The example of each id, as a host writes it: after `run` with
    // `keep_examples`.
    std::vector<PromptExample> examples() const {
        std::vector<PromptExample> out;
        std::size_t index = 0;
        for (const auto& [id, example] : examples_->all()) {
            out.push_back({id, host_event(id, example, index++ % 2 == 1)});
        }
        return out;
    }

private:
    using Cache = std::unordered_map<std::size_t, std::size_t>;

    // The prompt id that a call composes for the event.
    std::optional<std::string> composed_id(InputTable input) const {
        input.maneuver = ManeuverSlot::maneuver_1;
        auto message = extract(input);
        if (!message) {
            return std::nullopt;
        }
        const auto next = extract_next_message(input, *message);
        auto table = select(*message, next ? &*next : nullptr, rules_);
        return table ? table->prompt_id : std::nullopt;
    }

    // The example's event, as a host writes it: every input value that the
    // trigger reads is set, so that the event gives its id whatever came
    // before it. The grid's event is made to look like a host's step by
    // step (the second maneuver's own names, round distances and landmark
    // values, a phonetic form for the street where `street_phoneme`), each
    // step kept only where the event still gives the id.
    nlohmann::json host_event(const std::string& id, const Example& example,
                              bool street_phoneme) const {
        InputTable event;
        event.trigger = example.trigger;
        if (example.speed_camera != nullptr) {
            event.speed_camera = example.speed_camera;
            event.speed_warner = example.speed_warner;
            event.above_speed_limit = example.above_speed_limit;
            return event_to_json(event,
                                 {"trigger", "speed_camera", "speed_warner", "above_speed_limit"});
        }
        event.maneuver_count = example.shape == Shape::single ? 1 : 2;
        event.maneuver_1 = example.first.record;
        if (example.second) {
            event.maneuver_2 = example.second->record;
        }
        event.current_speed_in_m_s = example.first.speed;

        const auto improve = [&](std::optional<Maneuver> InputTable::*slot, auto step) {
            if (!(event.*slot)) {
                return;
            }
            InputTable candidate = event;
            step(*(candidate.*slot));
            if (composed_id(candidate) == id) {
                event = std::move(candidate);
            }
        };
        improve(&InputTable::maneuver_2,
                [](Maneuver& m) { rename(m, kFirstNames, kSecondNames); });
        for (auto slot : {&InputTable::maneuver_1, &InputTable::maneuver_2}) {
            improve(slot, set_host_road_classes);
            improve(slot, [this](Maneuver& m) {
                if (m.dist_to) {
                    set_host_distance(m, round_distance(*m.dist_to, distance_thresholds_));
                }
            });
            improve(slot, round_landmarks);
            if (street_phoneme) {
                improve(slot, add_street_phoneme);
            }
        }
        if (example.shape == Shape::single) {
            return event_to_json(
                event, {"trigger", "maneuver_count", "maneuver_1", "current_speed_in_m_s"});
        }
        return event_to_json(event, {"trigger", "maneuver_count", "maneuver_1", "maneuver_2",
                                     "current_speed_in_m_s"});
    }

    Maneuver& record() { return *input_.maneuver_1; }

    void set_distance(double meters) {
        record().dist_to = meters;
        record().dist_unit = "METERS";
        record().dist_to_unit_string = text::format_number(meters);
    }

    void warnings() {
        for (const char* trigger : kWarningTriggers) {
            input_.trigger = trigger;
            for (const char* camera : {"true", "false"}) {
                for (const char* warner : {"true", "false"}) {
                    for (std::optional<bool> above :
                         {std::optional<bool>{}, std::optional<bool>{false},
                          std::optional<bool>{true}}) {
                        input_.speed_camera = camera;
                        input_.speed_warner = warner;
                        input_.above_speed_limit = above;
                        if (auto message = extract(input_)) {
                            message->order = "single";
                            if (auto table = select(*message, nullptr, rules_);
                                table && table->prompt_id) {
                                ids_.insert(*table->prompt_id);
                                if (examples_ != nullptr) {
                                    Example notice;
                                    notice.trigger = trigger;
                                    notice.speed_camera = camera;
                                    notice.speed_warner = warner;
                                    notice.above_speed_limit = above;
                                    examples_->offer_notice(*table->prompt_id, notice);
                                }
                            }
                        }
                    }
                }
            }
        }
        input_.speed_camera.reset();
        input_.speed_warner.reset();
        input_.above_speed_limit.reset();
    }

    // The distinct messages of every maneuver type and pair of road classes.
    std::vector<Head> all_heads() {
        std::vector<Head> out;
        std::set<std::string> seen;
        const auto road_classes = with_absent(kRoadClasses);
        for (const char* id : kManeuverIds) {
            for (const auto& street_road_class : road_classes) {
                for (const auto& next_street_road_class : road_classes) {
                    record() = Maneuver{};
                    record().id = id;
                    record().street_road_class = street_road_class;
                    record().next_street_road_class = next_street_road_class;
                    set_distance(distances_.front());
                    auto message = extract(input_);
                    if (message && seen.insert(fingerprint(*message)).second) {
                        out.push_back(describe(record(), *message));
                    }
                }
            }
        }
        return out;
    }

    // The fingerprint of the base record with some fields set.
    template <typename Put>
    std::string print_with(const Maneuver& base, Put put) {
        record() = base;
        put(record());
        auto message = extract(input_);
        record() = base;
        input_.current_speed_in_m_s.reset();
        return message ? fingerprint(*message) : std::string();
    }

    template <typename Value, typename Put, typename Key>
    std::vector<Probe> probes(const Maneuver& base, const std::vector<Value>& values, Put put,
                              Key key) {
        std::vector<Probe> out;
        std::set<std::size_t> keys;
        for (std::size_t i = 0; i < values.size(); ++i) {
            record() = base;
            put(record(), values[i]);
            // The head's type and road classes are those of a message, so
            // every value gives one.
            MessageTable message = extract(input_).value_or(MessageTable{});
            const std::size_t k = probe_keys_.id(key(message));
            if (keys.insert(k).second) {
                out.push_back({i, std::move(message), k});
            }
        }
        record() = base;
        input_.current_speed_in_m_s.reset();
        return out;
    }

    void put_landmarks(Maneuver& m, const LandmarkValue& value) {
        m.natural_guidance = value.map;
        input_.current_speed_in_m_s = value.speed;
    }

    // The turn group's values for a head: each of turn, side roads and lanes
    // varies only when the extractor reads it. Side roads count beside a
    // left or right turn.
    std::vector<TurnValue> head_turn_values(const Maneuver& base, const std::string& base_print) {
        const auto print_turn = [&](const TurnValue& v) {
            return print_with(base, [&v](Maneuver& m) { put_turn(m, v); });
        };
        const OptText left = std::string("QUITE_LEFT");
        const bool turn = print_turn({left, std::nullopt, std::nullopt}) != base_print;
        const bool exits =
            print_turn({left, 1, std::nullopt}) != print_turn({left, std::nullopt, std::nullopt});
        const bool lanes =
            print_turn({std::nullopt, std::nullopt, std::vector<double>{1, 0}}) != base_print;
        std::vector<TurnValue> out;
        if (!turn && !exits && !lanes) {
            return out;
        }
        for (const TurnValue& v : turns_) {
            if ((turn || !v.turn) && (exits || !v.exits) && (lanes || !v.lanes)) {
                out.push_back(v);
            }
        }
        return out;
    }

    Head describe(const Maneuver base, const MessageTable& base_message) {
        const std::string base_print = fingerprint(base_message);
        Head head;
        head.record = base;
        if (print_with(base, [](Maneuver& m) { put_names(m, {15, 2, true}); }) != base_print) {
            head.probes[kNameGroup] = probes(base, names_, put_names, [](const MessageTable& m) {
                std::string key(m.instruction_class.value_or("~"));
                key += '|';
                key += m.road_class.value_or("~");
                key += '|';
                for (const auto* element : {&m.street, &m.route, &m.signpost_route, &m.signpost,
                                            &m.current_route, &m.exit_name}) {
                    add(key, *element);
                }
                return key;
            });
        }
        head.turn_values = head_turn_values(base, base_print);
        head.probes[kTurnGroup] =
            probes(base, head.turn_values, put_turn, [this](const MessageTable& m) {
                std::string key(m.road_class.value_or("~"));
                key += '|';
                key += !pruned_ || asks_highway_entry_rule(m.instruction_class) ? "E|" : "|";
                add(key, m.turn);
                add(key, m.breaks_before_turn);
                if (m.lane_information) {
                    for (double lane : *m.lane_information) {
                        key += text::format_number(lane);
                        key += ',';
                    }
                } else {
                    key += '~';
                }
                return key;
            });
        const auto all_kinds = [](Maneuver& m) {
            m.natural_guidance =
                LandmarkMap{{"traffic_light", {}}, {"stop_sign", {}}, {"t-junction", {}}};
        };
        if ((!pruned_ || chooses_landmark(base_message.instruction_class)) &&
            print_with(base, all_kinds) != base_print) {
            const auto put = [this](Maneuver& m, const LandmarkValue& v) { put_landmarks(m, v); };
            head.probes[kLandmarkGroup] = probes(base, landmarks_, put, [](const MessageTable& m) {
                std::string key(m.instruction_class.value_or("~"));
                key += '|';
                add(key, m.speed);
                if (m.natural_guidance) {
                    for (const auto& [kind, record] : *m.natural_guidance) {
                        key += kind;
                        add(key, record.importance);
                        add(key, record.count);
                        add(key, record.dist_to_first_element);
                    }
                }
                return key;
            });
        }
        head.reads_exit_number =
            print_with(base, [](Maneuver& m) { m.extra_integer = 3; }) != base_print;
        head.reads_side =
            print_with(base, [](Maneuver& m) { m.side_of_destination = "LEFT"; }) != base_print;
        return head;
    }

    // The values of a group kept at a distance: one per distinct outcome.
    template <typename Signature>
    const std::vector<std::size_t>& kept(Head& head, Group group, std::size_t d,
                                         Signature signature) {
        static const std::vector<std::size_t> kBase = {kNoValue};
        std::vector<Probe>& probes = head.probes[group];
        if (probes.empty()) {
            return kBase;
        }
        const std::size_t distance_class = classes_[group][d];
        auto [memo, fresh] = head.kept[group].try_emplace(distance_class);
        if (!fresh) {
            return memo->second;
        }
        std::vector<std::size_t> seen;
        for (Probe& probe : probes) {
            const std::size_t key = probe.key * class_count_[group] + distance_class;
            auto it = caches_[group].find(key);
            if (it == caches_[group].end()) {
                // Read at once, while the trigger in use stays the same.
                probe.message.trigger = Word::lasting(trigger_);
                probe.message.distance.value_in_meters = distances_[d];
                it = caches_[group].emplace(key, signature_ids_.id(signature(probe.message))).first;
            }
            if (std::find(seen.begin(), seen.end(), it->second) == seen.end()) {
                seen.push_back(it->second);
                memo->second.push_back(probe.value);
            }
        }
        return memo->second;
    }

    // Which names the direction and exit steps select for each order, the
    // road change and the exit key.
    std::string names_signature(const MessageTable& m) const {
        std::string signature;
        const auto& distance = m.distance.value_in_meters;
        const bool allowed = use_direction_information(
            m.trigger, m.road_class, distance, rules_.get(Rule::direction_information_limit));
        for (const char* order : orders_) {
            const OptText o = order;
            const auto direction =
                allowed ? get_direction_information(o, m.trigger, m.instruction_class, m.road_class,
                                                    m.street, m.route, m.signpost_route, m.signpost,
                                                    rules_.get(Rule::filter_direction_information),
                                                    std::nullopt, std::nullopt)
                        : std::nullopt;
            signature += direction ? "+" : "~";
            if (direction) {
                signature += direction->street ? 's' : '-';
                signature += direction->route ? 'r' : '-';
                signature += direction->signpost ? 'p' : '-';
            }
            const auto exit =
                get_highway_exit_information(o, m.trigger, m.exit_name, m.road_class, distance,
                                             rules_.get(Rule::direction_information_limit),
                                             rules_.get(Rule::filter_highway_exit_information));
            signature += exit && exit->exit_name ? 'e' : '-';
        }
        signature += instruction::get_road_change(m.current_route, m.route) ? 'c' : '-';
        signature += get_exit_key(m.exit_name) ? 'k' : '-';
        return signature;
    }

    // A setting as text, written once per node of the rules.
    const std::string& setting_text(const nlohmann::json* setting) {
        static const std::string kNone = "~";
        if (setting == nullptr) {
            return kNone;
        }
        auto it = setting_texts_.find(setting);
        if (it == setting_texts_.end()) {
            it = setting_texts_.emplace(setting, setting->dump()).first;
        }
        return it->second;
    }

    // The highway entry record of the turn (for a class that asks for it), and
    // whether the turn step gives an action and a lane phrase, for each order.
    std::string turn_signature(const MessageTable& m) {
        const bool asks_entry_rule = !pruned_ || asks_highway_entry_rule(m.instruction_class);
        std::string signature;
        for (const char* order : orders_) {
            const OptText o = order;
            if (asks_entry_rule) {
                signature += setting_text(instruction::get_enter_highway_turn_information(
                    m.turn, m.trigger, o, rules_.get(Rule::enter_highway_turn_information)));
            }
            const auto action = get_action_for_turn(
                m.trigger, m.turn, m.breaks_before_turn, o, m.lane_information, std::nullopt,
                m.road_class, m.distance.value_in_meters, rules_.get(Rule::use_lane_information),
                rules_.get(Rule::lane_information_limit), rules_.get(Rule::lane_count_limit));
            signature += action ? 'a' : '-';
            signature += is_available(action) ? 'l' : '-';
        }
        return signature;
    }

    // The kind of landmark chosen for each order, and whether it takes the
    // place of the distance.
    std::string landmark_signature(const MessageTable& m) const {
        std::string signature;
        for (const char* order : orders_) {
            const auto element = get_element(m, OptText(order), rules_);
            if (element) {
                signature += element->type;
                if (excludes_distance(element,
                                      rules_.get(Rule::use_distance_with_natural_guidance))) {
                    signature += '!';
                }
            }
            signature += '|';
        }
        return signature;
    }

    // A maneuver far enough for the follow form says nothing else: its
    // content stands on the road class and the distance alone.
    bool follows() {
        auto message = extract(input_);
        return message && get_suppressed_instruction(
                              message->road_class, message->distance.value_in_meters,
                              message->distance.unit, message->distance.formatted_value_in_units,
                              rules_.get(Rule::suppressing_threshold))
                              .has_value();
    }

    void explore(Head& head, std::size_t d) {
        record() = head.record;
        set_distance(distances_[d]);
        if (follows()) {
            evaluate();
            return;
        }
        const auto& names =
            kept(head, kNameGroup, d, [this](const MessageTable& m) { return names_signature(m); });
        const auto& turns =
            kept(head, kTurnGroup, d, [this](const MessageTable& m) { return turn_signature(m); });
        const auto& landmarks = kept(head, kLandmarkGroup, d, [this](const MessageTable& m) {
            return landmark_signature(m);
        });
        const std::vector<OptNumber> no_number{std::nullopt};
        const std::vector<OptText> no_text{std::nullopt};
        const auto& exit_numbers = head.reads_exit_number ? exit_numbers_ : no_number;
        const auto& sides = head.reads_side ? sides_ : no_text;

        for (std::size_t n : names) {
            if (n != kNoValue) {
                put_names(record(), names_[n]);
            }
            for (std::size_t t : turns) {
                if (t != kNoValue) {
                    put_turn(record(), head.turn_values[t]);
                }
                for (std::size_t l : landmarks) {
                    if (l != kNoValue) {
                        put_landmarks(record(), landmarks_[l]);
                    }
                    for (const auto& exit_number : exit_numbers) {
                        record().extra_integer = exit_number;
                        for (const auto& side : sides) {
                            record().side_of_destination = side;
                            evaluate();
                        }
                    }
                }
            }
        }
        input_.current_speed_in_m_s.reset();
    }

    // The event's message alone and as the first and the second of a pair.
    // The ignore rule does not ask for the order; an ignored first message
    // gives no prompt table, but a second one is never asked.
    void evaluate() {
        auto message = extract(input_);
        if (!message) {
            return;
        }
        const bool ignored = is_ignored_warning(rules_, *message);
        const OptNumber& speed = input_.current_speed_in_m_s;
        const int odd = examples_ != nullptr ? oddity(record(), speed) : 0;
        // A second maneuver's distance counts from the first one.
        const OriginView second{&record(), speed, odd};
        const OriginView first{&record(), speed,
                               examples_ != nullptr
                                   ? odd + distance_oddity(*input_.trigger, record().dist_to)
                                   : 0};
        for (const char* order : orders_) {
            const bool is_second = std::string_view(order) == "second";
            if (ignored && !is_second) {
                continue;
            }
            message->order = Word::lasting(order);  // one of the literal orders
            parts_->add(order, _select_instruction(*message, rules_),
                        examples_ == nullptr ? nullptr : is_second ? &second : &first);
        }
    }

    bool pruned_;
    bool single_like_first_;           // a single maneuver's content is the first one's
    std::vector<const char*> orders_;  // the orders that can differ
    std::vector<const char*> triggers_;
    SelectionRules rules_;
    InputTable input_;
    std::string trigger_;
    std::set<double> distance_thresholds_;
    std::vector<double> distances_;
    std::array<std::vector<std::size_t>, kGroups> classes_;
    std::array<std::size_t, kGroups> class_count_{};
    std::vector<NamesValue> names_;
    std::vector<TurnValue> turns_;
    std::vector<LandmarkValue> landmarks_;
    std::vector<OptNumber> exit_numbers_;
    std::vector<OptText> sides_;
    Interner probe_keys_;
    Interner signature_ids_;
    std::array<Cache, kGroups> caches_;
    std::unordered_map<const nlohmann::json*, std::string> setting_texts_;
    TriggerParts* parts_ = nullptr;
    Examples* examples_ = nullptr;
    std::set<std::string> ids_;
};

const TextMap kAllLandmarks = {{"nguidance", "true"}};

}  // namespace

std::vector<std::string> reachable_prompt_ids(const RulesTable& rules,
                                              const TextMap& voice_settings) {
    return Grid(rules, voice_settings, true).run();
}

std::vector<std::string> _reachable_prompt_ids_unpruned(const RulesTable& rules,
                                                        const TextMap& voice_settings) {
    return Grid(rules, voice_settings, false).run();
}

std::vector<std::string> reachable_prompt_ids(const RulesTable& rules) {
    return reachable_prompt_ids(rules, kAllLandmarks);
}

std::vector<PromptExample> prompt_examples(const RulesTable& rules) {
    Grid grid(rules, kAllLandmarks, true);
    Examples examples;
    grid.keep_examples(&examples);
    grid.run();
    return grid.examples();
}

}  // namespace routespeak
