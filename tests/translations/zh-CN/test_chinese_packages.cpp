// The three Chinese voice packages (zh-CN, zh-HK, zh-TW): the texts their
// tables fix, the base hooks they run with, and sentences end to end.
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/package_tables.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// The texts the tables fix: the manifest values, the clauses, the unit
// words and the mile phrases its examples give.
constexpr testing::FixedText kZhCnFixedTexts[] = {
    {"skin", "language", "Chinese (PRC Mandarin)"},
    {"skin", "language_id", "48"},
    {"skin", "language_loc", "普通話"},
    {"skin", "LocalizedType", "道路名称"},
    {"skin", "language_code", "zh-CN"},
    {"skin", "ngLangCode", "chi"},
    {"skin", "marc_code", "CHN"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "在{ROUTE}上"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "进入{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "在{STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "进入{STREET}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "前往{SIGNPOST}方向"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{SIGNPOST}方向的{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "在{SIGNPOST}方向的{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "进入{ROUTE}往{SIGNPOST}方向"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "前往{SIGNPOST}方向的{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "在{STREET}往{SIGNPOST}方向"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "进入{STREET}往{SIGNPOST}方向"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "使用{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "使用{LANE}并{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "英尺"},
    {"variables", "nav.variable.UNIT.kilometer", "公里"},
    {"variables", "nav.variable.UNIT.kilometers", "公里"},
    {"variables", "nav.variable.UNIT.meters", "米"},
    {"variables", "nav.variable.UNIT.mile", "英里"},
    {"variables", "nav.variable.UNIT.miles", "英里"},
    {"variables", "nav.variable.UNIT.yards", "码"},
    {"variables", "nav.variable.DISTANCE.halfmile", "半英里"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "一英里半"},
};

// The Cantonese rows differ from the other two tables in wording as well as in script: a route is
// introduced with "喺" but a street with "行", and feet and miles are "英呎" and "英哩". The characters
// look close to those of the neighbouring tables, so a row copied from one of them would be a
// different text. The halfmile and 1andhalfmiles rows are whole phrases that hold both the number
// and the unit.
constexpr testing::FixedText kZhHkFixedTexts[] = {
    {"skin", "language", "HK Cantonese"},
    {"skin", "language_id", "34"},
    {"skin", "language_loc", "香港粵語"},
    {"skin", "LocalizedType", "道路名稱"},
    {"skin", "language_code", "zh-HK"},
    {"skin", "ngLangCode", "cht"},
    {"skin", "marc_code", "HKG"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "喺{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "到{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "行{STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "行上{STREET}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "往{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}往{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "喺{ROUTE}往{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "到{ROUTE}往{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "往{ROUTE}，{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "行{STREET}往{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "行上{STREET}往{SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "行{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "行{LANE}並{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "英呎"},
    {"variables", "nav.variable.UNIT.kilometer", "公里"},
    {"variables", "nav.variable.UNIT.kilometers", "公里"},
    {"variables", "nav.variable.UNIT.meters", "米"},
    {"variables", "nav.variable.UNIT.mile", "英哩"},
    {"variables", "nav.variable.UNIT.miles", "英哩"},
    {"variables", "nav.variable.UNIT.yards", "碼"},
    {"variables", "nav.variable.DISTANCE.halfmile", "半英哩"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "一英哩半"},
};

// The ontothe and onto rows hold the bare name here, so the verb before it has to come from the
// sentence around the clause. A signpost is joined to its route or street with "的", as in
// "在G2的上海". The mile phrases spell the decimal number in characters ("零點五英里"), and this table
// alone of the three fixes a quartermile row. Metres are "公尺" here, where the other two tables
// have "米".
constexpr testing::FixedText kZhTwFixedTexts[] = {
    {"skin", "language", "Taiwanese Mandarin"},
    {"skin", "language_id", "35"},
    {"skin", "language_loc", "台湾国语"},
    {"skin", "LocalizedType", "道路名稱"},
    {"skin", "language_code", "zh-TW"},
    {"skin", "ngLangCode", "twn"},
    {"skin", "marc_code", "TWN"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "在{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "在{STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}的{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "在{ROUTE}的{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE}的{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}的{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "在{STREET}的{SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET}的{SIGNPOST}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "利用{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "利用{LANE}並{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "英尺"},
    {"variables", "nav.variable.UNIT.kilometer", "公里"},
    {"variables", "nav.variable.UNIT.kilometers", "公里"},
    {"variables", "nav.variable.UNIT.meters", "公尺"},
    {"variables", "nav.variable.UNIT.mile", "英里"},
    {"variables", "nav.variable.UNIT.miles", "英里"},
    {"variables", "nav.variable.UNIT.yards", "碼"},
    {"variables", "nav.variable.DISTANCE.halfmile", "零點五英里"},
    {"variables", "nav.variable.DISTANCE.quartermile", "零點二五英里"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "一點五英里"},
};

// Each table is checked against the package of its own code. The tables stay separate although
// many rows agree, so a wording can change in one language without touching the others. A
// deliberate change to a fixed text in a package needs the same change in its row above.
TEST(ChineseFixedText, HoldsItsBytes) {
    testing::expect_fixed_texts("zh-CN", kZhCnFixedTexts);
    testing::expect_fixed_texts("zh-HK", kZhHkFixedTexts);
    testing::expect_fixed_texts("zh-TW", kZhTwFixedTexts);
}

// The expected labels are built from the manifest rows fixed above: the description ends with
// language_loc, and the id is language_id followed by marc_code. For zh-CN that is "48" and "CHN",
// giving "48CHN". A change to one of those rows has to be followed here.
TEST(ChinesePackages, DescribeThemselvesWithTheirOwnLabels) {
    // The braced list works as a range only because all three tuples have the same type, three
    // plain string pointers each. A std::string in just one of them would stop the type from being
    // deduced.
    for (const auto& [code, description, id] :
         {std::tuple{"zh-CN", "voice package for 普通話", "48CHN"},
          std::tuple{"zh-HK", "voice package for 香港粵語", "34HKG"},
          std::tuple{"zh-TW", "voice package for 台湾国语", "35TWN"}}) {
        // The labels are read straight after loading, with no event applied, so they must be set
        // by the load itself.
        auto package = testing::load_package(code);
        // EXPECT_EQ lets the loop go on after a mismatch, so one wrong package does not hide the
        // results of the others.
        EXPECT_EQ(package.input().description, description);
        EXPECT_EQ(package.input().id, id);
    }
}

// The base hook: the host's text, one blank and the unit word; a unit without
// a row speaks the number alone.
TEST(ChineseDistance, IsTheBasePhrase) {
    // The decimal point stays as the host wrote it, and a blank stands between number and unit
    // even in Chinese text. "0.3" and "10.5" miles are ordinary numbers with no phrase of their
    // own in the tables. "furlongs" has no unit row, so "3" comes back without a trailing blank.
    testing::expect_distances("zh-CN", {
        {"300", "meters", "300 米"},
        {"1.5", "kilometers", "1.5 公里"},
        {"0.3", "miles", "0.3 英里"},
        {"10.5", "miles", "10.5 英里"},
        {"25", "yards", "25 码"},
        {"150", "feet", "150 英尺"},
        {"3", "furlongs", "3"},
    });
    // Yards and feet are the rows that tell this package from zh-CN: "碼" and "英呎" here against "码"
    // and "英尺" there.
    testing::expect_distances("zh-HK", {
        {"300", "meters", "300 米"},
        {"1.5", "kilometers", "1.5 公里"},
        {"25", "yards", "25 碼"},
        {"150", "feet", "150 英呎"},
    });
    // "300 公尺" is the row that would show a mix-up with the other two packages, which both say
    // "米".
    testing::expect_distances("zh-TW", {
        {"300", "meters", "300 公尺"},
        {"1.5", "kilometers", "1.5 公里"},
        {"25", "yards", "25 碼"},
        {"150", "feet", "150 英尺"},
    });
}

// A highway continued with its route and signpost (route-signpost.onthe).
constexpr const char* kContinue = R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {
    "id": "CONTINUE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "HIGHWAY",
    "turn": "KEEP_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5",
    "route": [{"text": "G2"}], "next_route": [{"text": "G2"}], "signpost_direction": [{"text": "上海"}]}})";
// A highway left for a route without a signpost (route-signpost.towards).
constexpr const char* kLeave = R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {
    "id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET",
    "turn": "KEEP_LEFT", "dist_to": 1500, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1.5",
    "route": [{"text": "G2"}], "next_route": [{"text": "S20"}]}})";
// A roundabout entered at the trigger ACTION, alone and before the arrival.
constexpr const char* kRoundabout = R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {
    "id": "ENTER_ROUNDABOUT", "street_road_class": "STREET", "dist_to": 15, "dist_unit": "METERS",
    "dist_to_unit_string": "15"}})";
// The first maneuver is the same as in the event above; the count of 2 and the END maneuver add
// the second half of the sentence. Both carry distances, 15 and 80 metres, yet the expected
// sentences speak neither of them.
constexpr const char* kRoundaboutThenArrival = R"({"trigger": "ACTION", "maneuver_count": 2,
    "maneuver_1": {"id": "ENTER_ROUNDABOUT", "street_road_class": "STREET", "dist_to": 15,
    "dist_unit": "METERS", "dist_to_unit_string": "15"},
    "maneuver_2": {"id": "END", "street_road_class": "STREET", "dist_to": 80, "dist_unit": "METERS",
    "dist_to_unit_string": "80"}})";
// A street name whose expansion ends in a blank: the blank stays before "。".
constexpr const char* kHighStreet = R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {
    "id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
    "turn": "QUITE_LEFT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300",
    "next_street": [{"text": "High St.", "language_code": "en"}]}})";

// The same events run through the packages, so the differences between the results come from the
// tables and templates alone. "0.5" miles takes the halfmile row, while "1.5" kilometres is spoken
// as a number, since the one-and-a-half phrase exists for miles only.
TEST(ChineseSentences, AreSpokenExactly) {
    // In the first event the onthe row "在{SIGNPOST}方向的{ROUTE}" is filled to "在上海方向的G2". In the
    // second there is no signpost: its slot is filled with nothing and the words around it stay,
    // which gives "前往方向的S20". The street event is run for this package only; "High St." is
    // expanded as an English name and set into "进入{STREET}".
    testing::expect_events("zh-CN", {
        {kContinue, "半英里后，靠右行驶，继续在上海方向的G2行驶。"},
        {kLeave, "1.5 公里后，靠左行驶，从出口驶出，前往方向的S20。"},
        {kRoundabout, "进入环岛。"},
        {kRoundaboutThenArrival, "进入环岛，然后到达目的地。"},
        {kHighStreet, "300 米后，左转进入High Street 。"},
    });
    // "喺{ROUTE}往{SIGNPOST}" puts the route first, hence "喺G2往上海". The full-width comma in "往S20，"
    // belongs to the towards row itself, so it is spoken whether or not a signpost follows.
    testing::expect_events("zh-HK", {
        {kContinue, "前面半英哩，靠右，喺G2往上海繼續行。"},
        {kLeave, "前面1.5 公里，靠左，由出口出，往S20，。"},
        {kRoundabout, "入迴旋處。"},
        {kRoundaboutThenArrival, "入迴旋處，跟住就到目的地。"},
    });
    // The expected text again follows the rows: "在{ROUTE}的{SIGNPOST}" gives "在G2的上海", and the "的"
    // of the towards row remains after "S20" when the signpost is empty.
    testing::expect_events("zh-TW", {
        {kContinue, "前方零點五英里，靠右行駛，繼續在G2的上海行駛。"},
        {kLeave, "前方1.5 公里，靠左行駛，從出口離開，往S20的。"},
        {kRoundabout, "進入圓環。"},
        {kRoundaboutThenArrival, "進入圓環，然後抵達目的地。"},
    });
}

}  // namespace
}  // namespace routespeak
