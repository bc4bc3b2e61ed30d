// Which names a maneuver speaks, and their prepositions.
#include <gtest/gtest.h>

#include "content/select/instruction/direction.hpp"
#include "content/support.hpp"

namespace routespeak {
namespace {

using testing::element;
using testing::rule;
using Text = std::optional<std::string>;
using Element = std::optional<DirectionElement>;

// One row of the preposition table: an action and a purpose, then the preposition expected for
// each kind of name. An empty optional means no action or purpose on the input side, and no
// preposition on the expected side.
struct PrepositionCase {
    Text action;
    Text purpose;
    Text street;
    Text route;
    Text signpost;
};

class Preposition : public ::testing::TestWithParam<PrepositionCase> {};

// The same action and purpose go into three lookups, so a row shows how the kinds differ for one
// maneuver. EXPECT lets the other two report when one fails.
TEST_P(Preposition, ByActionAndPurpose) {
    const auto& c = GetParam();
    EXPECT_EQ(_get_preposition_id("street", c.action, c.purpose), c.street);
    EXPECT_EQ(_get_preposition_id("route", c.action, c.purpose), c.route);
    EXPECT_EQ(_get_preposition_id("signpost", c.action, c.purpose), c.signpost);
}

// In these rows a purpose containing "tocontinue" turns the street's "onto" into "on". For routes
// "tojoin" has the last word: "tojoin-tocontinue" gives "the", not "onthe", and "tojoin" gives
// "the" even without an action. A signpost gets "towards" in each row, whatever the action.
INSTANTIATE_TEST_SUITE_P(
    Table, Preposition,
    ::testing::Values(
        PrepositionCase{"exitroundabout", std::nullopt, "onto", "ontothe", "towards"},
        PrepositionCase{"takeexit", std::nullopt, "onto", "ontothe", "towards"},
        PrepositionCase{"turnkeep", std::nullopt, "onto", "ontothe", "towards"},
        PrepositionCase{"turnkeep", "toexit", "onto", "ontothe", "towards"},
        PrepositionCase{"turnkeep", "tocontinue", "on", "onthe", "towards"},
        PrepositionCase{"turnkeep", "tocontinue-toexit", "on", "onthe", "towards"},
        PrepositionCase{"turnkeep", "tojoin-tocontinue", "on", "the", "towards"},
        PrepositionCase{"turnkeep", "tojoin", "onto", "the", "towards"},
        PrepositionCase{"turnkeep", "tomerge", "onto", "ontothe", "towards"},
        PrepositionCase{"takeferry", std::nullopt, std::nullopt, std::nullopt, "towards"},
        PrepositionCase{std::nullopt, std::nullopt, std::nullopt, std::nullopt, "towards"},
        PrepositionCase{std::nullopt, "tojoin", std::nullopt, "the", "towards"}));

// The key is the text that rules branch on, so its order, its commas without spaces and its braces
// must match the branch names in the rules exactly.
TEST(PresenceKey, NamesInTheFixedOrder) {
    const Element s = element("High Street");
    const Element r = element("A1");
    const Element sr = element("M25");
    const Element p = element("Dover");
    // The two absent names in the middle leave no gap and no extra comma.
    EXPECT_EQ(get_direction_information_key(s, std::nullopt, std::nullopt, p), "{street,signpost}");
    EXPECT_EQ(get_direction_information_key(s, r, sr, p), "{street,route,signpost_route,signpost}");
    EXPECT_EQ(get_direction_information_key(std::nullopt, r, sr, std::nullopt),
              "{route,signpost_route}");
    // Without names there is no key at all, not an empty "{}".
    EXPECT_EQ(get_direction_information_key(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
              std::nullopt);
    EXPECT_EQ(get_exit_key(element("J7")), "{exit_name}");
    EXPECT_EQ(get_exit_key(std::nullopt), std::nullopt);
}

TEST(DistanceLimit, NamesUpToTheLimit) {
    // Only the trigger "range" has a branch here. A walk with another trigger ends without a
    // setting.
    const ConfigNode limit =
        rule(R"({"Attribute": "trigger", "Values": {"range": {"Setting": 1000}}})");
    // The limit is inclusive: 1000 is still named, 1000.5 is not.
    EXPECT_TRUE(use_direction_information("range", "street", 1000, &limit));
    EXPECT_FALSE(use_direction_information("range", "street", 1000.5, &limit));
    // This function gives the opposite answer for the same arguments, so the two have to change
    // together.
    EXPECT_TRUE(get_skip_direction_information("range", "street", 1000.5, &limit));
    // The last three calls each lack one part of the comparison: a setting for the trigger, the
    // rule itself, or the distance. In each case the name is kept.
    EXPECT_TRUE(use_direction_information("action", "street", 1e6, &limit));
    EXPECT_TRUE(use_direction_information("range", "street", 1e6, nullptr));
    EXPECT_TRUE(use_direction_information("range", "street", std::nullopt, &limit));
}

// Runs the selection for a single junction maneuver with the trigger "distance" and no purpose, so
// that tests vary only the list, the names and the action.
std::optional<DirectionInformation> select_names(const char* list, const Element& street,
                                                 const Element& route,
                                                 const Element& signpost_route,
                                                 const Element& signpost,
                                                 const char* action = "turnkeep") {
    // A list such as ["route"] becomes {"Setting": ["route"]}, a root that answers whatever is
    // asked. The joined string is a temporary, so its c_str() pointer is good only until this
    // statement ends.
    const ConfigNode filter = rule((std::string(R"({"Setting": )") + list + "}").c_str());
    return get_direction_information(std::string("single"), "distance", std::string("junction"),
                                     std::string("street"), street, route, signpost_route, signpost,
                                     &filter, std::string(action), std::nullopt);
}

// Both kinds of route fill the one route field of the result, so the order of the list decides
// which of them is spoken.
TEST(DirectionInformation, LaterListedRouteWins) {
    const Element route = element("A1");
    const Element signpost_route = element("M25");
    const auto signpost_route_last = select_names(R"(["route", "signpost_route"])", std::nullopt,
                                                  route, signpost_route, std::nullopt);
    ASSERT_TRUE(signpost_route_last && signpost_route_last->route);
    EXPECT_EQ(signpost_route_last->route->name, "M25");
    // "turnkeep" without a purpose gives "ontothe", as in the preposition table; a signpost route
    // is looked up like a route.
    EXPECT_EQ(signpost_route_last->route->preposition_id, "ontothe");
    // Same names, list reversed: now "A1" is written last and replaces "M25".
    const auto route_last = select_names(R"(["signpost_route", "route"])", std::nullopt, route,
                                         signpost_route, std::nullopt);
    EXPECT_EQ(route_last->route->name, "A1");
}

// The name is cut at its first comma and the phonetic form at its first <break>, so that both end
// after the same destination.
TEST(DirectionInformation, SignpostKeepsItsFirstDestination) {
    struct Case {
        const char* name;
        Text phonetic;
        const char* cut_name;
        Text cut_phonetic;
    };
    // "Dover, Folkestone" becomes "Dover". ", Dover" starts with the comma, so its name becomes
    // empty, yet the signpost itself stays in the result. Text without a separator passes
    // unchanged.
    for (const Case& c : {Case{"Dover, Folkestone", "doUv@<break>foUkst@n", "Dover", "doUv@"},
                          Case{", Dover", std::nullopt, "", std::nullopt},
                          Case{"Dover", "doUv@", "Dover", "doUv@"}}) {
        DirectionElement signpost = element(c.name);
        signpost.phonetic_form = c.phonetic;
        signpost.orthographic_language = "ENG";
        const auto selected =
            select_names(R"(["signpost"])", std::nullopt, std::nullopt, std::nullopt, signpost);
        ASSERT_TRUE(selected && selected->signpost);
        EXPECT_EQ(selected->signpost->name, c.cut_name);
        EXPECT_EQ(selected->signpost->phonetic_form, c.cut_phonetic);
        EXPECT_EQ(selected->signpost->orthographic_language, "ENG");
        EXPECT_EQ(selected->signpost->preposition_id, "towards");
    }
}

// A name has to be both in the list and in the message. The route is listed but absent, so its
// field stays empty without disturbing the others.
TEST(DirectionInformation, ListsNamesTheMessageHas) {
    const Element street = element("High Street");
    const auto ferry = select_names(R"(["street", "signpost", "route", "exit_name"])", street,
                                    std::nullopt, std::nullopt, element("Calais"), "takeferry");
    ASSERT_TRUE(ferry);
    // A ferry has no preposition for streets, but the street is still returned.
    EXPECT_EQ(ferry->street->preposition_id, std::nullopt);
    EXPECT_EQ(ferry->signpost->preposition_id, "towards");
    EXPECT_FALSE(ferry->route);

    // An empty list gives a result without names, which differs from no result at all, as in the
    // last check of this test.
    EXPECT_TRUE(select_names("[]", street, std::nullopt, std::nullopt, std::nullopt)->empty());
    // No name at all: an empty map, whatever the rule.
    EXPECT_TRUE(
        select_names("[]", std::nullopt, std::nullopt, std::nullopt, std::nullopt)->empty());
    // The call below asks with the trigger "distance", for which this rule has no branch. Without
    // a setting there is no result, although a street is present.
    const ConfigNode no_branch =
        rule(R"({"Attribute": "trigger", "Values": {"range": {"Setting": ["street"]}}})");
    EXPECT_FALSE(get_direction_information(std::string("single"), "distance",
                                           std::string("junction"), std::string("street"), street,
                                           std::nullopt, std::nullopt, std::nullopt, &no_branch,
                                           std::string("turnkeep"), std::nullopt));
}

// An exit name must pass two rules: the distance limit, and the list chosen by the key that
// get_exit_key builds.
TEST(HighwayExit, NameUnderItsRules) {
    const ConfigNode limit = rule(R"({"Setting": 2000})");
    const ConfigNode exits = rule(
        R"({"Attribute": "exit_info", "Values": {"{exit_name}": {"Setting": ["exit_name"]}}})");
    const ConfigNode other = rule(R"({"Setting": ["street"]})");
    const Element exit = element("J7");
    const auto order = std::string("single");

    // 2000 equals the limit and still counts as near; 2001 below does not.
    const auto near =
        get_highway_exit_information(order, "range", exit, "highway", 2000, &limit, &exits);
    ASSERT_TRUE(near && near->exit_name);
    EXPECT_EQ(near->exit_name->name, "J7");
    EXPECT_EQ(near->exit_name->preposition_id, std::nullopt);

    // Beyond the limit the result exists but holds no exit name. The later checks, with a missing
    // name or rule or an unsuitable list, give no result at all.
    const auto far =
        get_highway_exit_information(order, "range", exit, "highway", 2001, &limit, &exits);
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->exit_name);
    EXPECT_FALSE(
        get_highway_exit_information(order, "range", std::nullopt, "highway", 100, &limit, &exits));
    EXPECT_FALSE(
        get_highway_exit_information(order, "range", exit, "highway", 100, &limit, &other));
    // A missing limit rule yields nothing here, whereas use_direction_information lets the name
    // through without one.
    EXPECT_FALSE(
        get_highway_exit_information(order, "range", exit, "highway", 100, nullptr, &exits));
    EXPECT_FALSE(
        get_highway_exit_information(order, "range", exit, "highway", 100, &limit, nullptr));
}

}  // namespace
}  // namespace routespeak
