// The three Chinese voice packages (zh-CN, zh-HK, zh-TW): the texts their
// tables fix, the base hooks they run with, and sentences end to end.
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/fixed_texts.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

class ChineseFixedText : public ::testing::TestWithParam<testing::FixedText> {};

TEST_P(ChineseFixedText, HoldsItsBytes) { EXPECT_EQ(testing::source_text(GetParam()), GetParam().text); }

// Cut from the Part's tables: the manifest values, the clauses, the unit
// words and the mile phrases its examples give.
const testing::FixedText kFixedTexts[] = {
    {"zh-CN", "skin", "language", "Chinese (PRC Mandarin)"},
    {"zh-CN", "skin", "language_id", "48"},
    {"zh-CN", "skin", "language_loc", "普通話"},
    {"zh-CN", "skin", "main_attribute_array.LocalizedType", "道路名称"},
    {"zh-CN", "skin", "main_attribute_array.language_code", "zh-CN"},
    {"zh-CN", "skin", "main_attribute_array.ngLangCode", "chi"},
    {"zh-CN", "skin", "marc_code", "CHN"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route.onthe", "在{ROUTE}上"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route.ontothe", "进入{ROUTE}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.street.on", "在{STREET}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.street.onto", "进入{STREET}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.signpost.towards", "前往{SIGNPOST}方向"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route-signpost.the", "{SIGNPOST}方向的{ROUTE}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route-signpost.onthe", "在{SIGNPOST}方向的{ROUTE}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "进入{ROUTE}往{SIGNPOST}方向"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.route-signpost.towards", "前往{SIGNPOST}方向的{ROUTE}"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.street-signpost.on", "在{STREET}往{SIGNPOST}方向"},
    {"zh-CN", "clauses", "nav.clause.DIRECTION.street-signpost.onto", "进入{STREET}往{SIGNPOST}方向"},
    {"zh-CN", "clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"zh-CN", "clauses", "nav.clause.TURN_KEEP.lane", "使用{LANE}"},
    {"zh-CN", "clauses", "nav.clause.TURN_KEEP.lane-move", "使用{LANE}并{MOVE}"},
    {"zh-CN", "variables", "nav.variable.UNIT.feet", "英尺"},
    {"zh-CN", "variables", "nav.variable.UNIT.kilometer", "公里"},
    {"zh-CN", "variables", "nav.variable.UNIT.kilometers", "公里"},
    {"zh-CN", "variables", "nav.variable.UNIT.meters", "米"},
    {"zh-CN", "variables", "nav.variable.UNIT.mile", "英里"},
    {"zh-CN", "variables", "nav.variable.UNIT.miles", "英里"},
    {"zh-CN", "variables", "nav.variable.UNIT.yards", "码"},
    {"zh-CN", "variables", "nav.variable.DISTANCE.halfmile", "半英里"},
    {"zh-CN", "variables", "nav.variable.DISTANCE.1andhalfmiles", "一英里半"},
    {"zh-HK", "skin", "language", "HK Cantonese"},
    {"zh-HK", "skin", "language_id", "34"},
    {"zh-HK", "skin", "language_loc", "香港粵語"},
    {"zh-HK", "skin", "main_attribute_array.LocalizedType", "道路名稱"},
    {"zh-HK", "skin", "main_attribute_array.language_code", "zh-HK"},
    {"zh-HK", "skin", "main_attribute_array.ngLangCode", "cht"},
    {"zh-HK", "skin", "marc_code", "HKG"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route.onthe", "喺{ROUTE}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route.ontothe", "到{ROUTE}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.street.on", "行{STREET}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.street.onto", "行上{STREET}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.signpost.towards", "往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route-signpost.onthe", "喺{ROUTE}往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "到{ROUTE}往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.route-signpost.towards", "往{ROUTE}，{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.street-signpost.on", "行{STREET}往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.DIRECTION.street-signpost.onto", "行上{STREET}往{SIGNPOST}"},
    {"zh-HK", "clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"zh-HK", "clauses", "nav.clause.TURN_KEEP.lane", "行{LANE}"},
    {"zh-HK", "clauses", "nav.clause.TURN_KEEP.lane-move", "行{LANE}並{MOVE}"},
    {"zh-HK", "variables", "nav.variable.UNIT.feet", "英呎"},
    {"zh-HK", "variables", "nav.variable.UNIT.kilometer", "公里"},
    {"zh-HK", "variables", "nav.variable.UNIT.kilometers", "公里"},
    {"zh-HK", "variables", "nav.variable.UNIT.meters", "米"},
    {"zh-HK", "variables", "nav.variable.UNIT.mile", "英哩"},
    {"zh-HK", "variables", "nav.variable.UNIT.miles", "英哩"},
    {"zh-HK", "variables", "nav.variable.UNIT.yards", "碼"},
    {"zh-HK", "variables", "nav.variable.DISTANCE.halfmile", "半英哩"},
    {"zh-HK", "variables", "nav.variable.DISTANCE.1andhalfmiles", "一英哩半"},
    {"zh-TW", "skin", "language", "Taiwanese Mandarin"},
    {"zh-TW", "skin", "language_id", "35"},
    {"zh-TW", "skin", "language_loc", "台湾国语"},
    {"zh-TW", "skin", "main_attribute_array.LocalizedType", "道路名稱"},
    {"zh-TW", "skin", "main_attribute_array.language_code", "zh-TW"},
    {"zh-TW", "skin", "main_attribute_array.ngLangCode", "twn"},
    {"zh-TW", "skin", "marc_code", "TWN"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route.onthe", "在{ROUTE}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.street.on", "在{STREET}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.street.onto", "{STREET}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route-signpost.onthe", "在{ROUTE}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.street-signpost.on", "在{STREET}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET}的{SIGNPOST}"},
    {"zh-TW", "clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"zh-TW", "clauses", "nav.clause.TURN_KEEP.lane", "利用{LANE}"},
    {"zh-TW", "clauses", "nav.clause.TURN_KEEP.lane-move", "利用{LANE}並{MOVE}"},
    {"zh-TW", "variables", "nav.variable.UNIT.feet", "英尺"},
    {"zh-TW", "variables", "nav.variable.UNIT.kilometer", "公里"},
    {"zh-TW", "variables", "nav.variable.UNIT.kilometers", "公里"},
    {"zh-TW", "variables", "nav.variable.UNIT.meters", "公尺"},
    {"zh-TW", "variables", "nav.variable.UNIT.mile", "英里"},
    {"zh-TW", "variables", "nav.variable.UNIT.miles", "英里"},
    {"zh-TW", "variables", "nav.variable.UNIT.yards", "碼"},
    {"zh-TW", "variables", "nav.variable.DISTANCE.halfmile", "零點五英里"},
    {"zh-TW", "variables", "nav.variable.DISTANCE.quartermile", "零點二五英里"},
    {"zh-TW", "variables", "nav.variable.DISTANCE.1andhalfmiles", "一點五英里"}
};

INSTANTIATE_TEST_SUITE_P(Part, ChineseFixedText, ::testing::ValuesIn(kFixedTexts));

TEST(ChinesePackages, DescribeThemselvesWithTheirOwnLabels) {
    for (const auto& [code, description, id] :
         {std::tuple{"zh-CN", "voice package for 普通話", "48CHN"},
          std::tuple{"zh-HK", "voice package for 香港粵語", "34HKG"},
          std::tuple{"zh-TW", "voice package for 台湾国语", "35TWN"}}) {
        auto package = testing::load_package(code);
        EXPECT_EQ(package.input().description, description);
        EXPECT_EQ(package.input().id, id);
    }
}

struct DistanceCase {
    const char* code;
    const char* distance;
    const char* unit;
    const char* phrase;
};

void PrintTo(const DistanceCase& c, std::ostream* out) {
    *out << c.code << " " << c.distance << " " << c.unit;
}

class ChineseDistance : public ::testing::TestWithParam<DistanceCase> {};

// The base hook: the host's text, one blank and the unit word; a unit without
// a row speaks the number alone.
TEST_P(ChineseDistance, IsTheBasePhrase) {
    auto package = testing::load_package(GetParam().code);
    EXPECT_EQ(package.distance_phrase(GetParam().distance, GetParam().unit), GetParam().phrase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChineseDistance,
    ::testing::Values(DistanceCase{"zh-CN", "300", "nav.variable.UNIT.meters", "300 米"},
                      DistanceCase{"zh-HK", "300", "nav.variable.UNIT.meters", "300 米"},
                      DistanceCase{"zh-TW", "300", "nav.variable.UNIT.meters", "300 公尺"},
                      DistanceCase{"zh-CN", "1.5", "nav.variable.UNIT.kilometers", "1.5 公里"},
                      DistanceCase{"zh-HK", "1.5", "nav.variable.UNIT.kilometers", "1.5 公里"},
                      DistanceCase{"zh-TW", "1.5", "nav.variable.UNIT.kilometers", "1.5 公里"},
                      DistanceCase{"zh-CN", "0.3", "nav.variable.UNIT.miles", "0.3 英里"},
                      DistanceCase{"zh-CN", "10.5", "nav.variable.UNIT.miles", "10.5 英里"},
                      DistanceCase{"zh-CN", "25", "nav.variable.UNIT.yards", "25 码"},
                      DistanceCase{"zh-HK", "25", "nav.variable.UNIT.yards", "25 碼"},
                      DistanceCase{"zh-TW", "25", "nav.variable.UNIT.yards", "25 碼"},
                      DistanceCase{"zh-CN", "150", "nav.variable.UNIT.feet", "150 英尺"},
                      DistanceCase{"zh-HK", "150", "nav.variable.UNIT.feet", "150 英呎"},
                      DistanceCase{"zh-TW", "150", "nav.variable.UNIT.feet", "150 英尺"},
                      DistanceCase{"zh-CN", "3", "nav.variable.UNIT.furlongs", "3"}));

struct SentenceCase {
    const char* name;
    const char* code;
    const char* event;
    const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.name; }

class ChineseSentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ChineseSentences, AreSpokenExactly) {
    auto package = testing::load_package(GetParam().code);
    apply_event(package.input(), json::parse(GetParam().event));
    package.get_text_output();
    ASSERT_EQ(package.result_list().size(), 1u);
    EXPECT_EQ(package.result_list()[0], GetParam().sentence)
        << package.last_prompt_id().value_or("(no prompt id)");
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ChineseSentences,
    ::testing::Values(
        SentenceCase{"cn_continue", "zh-CN", kContinue, "半英里后，靠右行驶，继续在上海方向的G2行驶。"},
        SentenceCase{"hk_continue", "zh-HK", kContinue, "前面半英哩，靠右，喺G2往上海繼續行。"},
        SentenceCase{"tw_continue", "zh-TW", kContinue, "前方零點五英里，靠右行駛，繼續在G2的上海行駛。"},
        SentenceCase{"cn_empty_signpost", "zh-CN", kLeave, "1.5 公里后，靠左行驶，从出口驶出，前往方向的S20。"},
        SentenceCase{"hk_empty_signpost", "zh-HK", kLeave, "前面1.5 公里，靠左，由出口出，往S20，。"},
        SentenceCase{"tw_empty_signpost", "zh-TW", kLeave, "前方1.5 公里，靠左行駛，從出口離開，往S20的。"},
        SentenceCase{"cn_roundabout", "zh-CN", kRoundabout, "进入环岛。"},
        SentenceCase{"hk_roundabout", "zh-HK", kRoundabout, "入迴旋處。"},
        SentenceCase{"tw_roundabout", "zh-TW", kRoundabout, "進入圓環。"},
        SentenceCase{"cn_roundabout_arrival", "zh-CN", kRoundaboutThenArrival, "进入环岛，然后到达目的地。"},
        SentenceCase{"hk_roundabout_arrival", "zh-HK", kRoundaboutThenArrival, "入迴旋處，跟住就到目的地。"},
        SentenceCase{"tw_roundabout_arrival", "zh-TW", kRoundaboutThenArrival, "進入圓環，然後抵達目的地。"},
        SentenceCase{"cn_blank_before_full_stop", "zh-CN", kHighStreet, "300 米后，左转进入High Street 。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace routespeak
