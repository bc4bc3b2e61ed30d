// ko-KR: the exit number counter, the connective verb ending, the base
// distance phrase, and the texts the package's tables fix.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "support/packages.hpp"
#include "translations/ko-KR/mods.hpp"

namespace routespeak {
namespace {

TEST(KoKrSentence, IsRepaired) {
    testing::expect_rewrites("ko-KR", {
        // Exit number
        {"고속 도로에서 12 출구로 나가십시오.", "고속 도로에서 12번 출구로 나가십시오."},
        // Nothing with white space stands before the value.
        {"12 출구로 나가십시오.", "12 출구로 나가십시오."},
        // The roundabout phrase's counter is no number.
        {"회전교차로에서 두 번째 출구로 나가십시오.", "회전교차로에서 두 번째 출구로 나가십시오."},
        // Only the last exit value gains the counter.
        {"앞에서 9 출구로 나가 다시 12 출구로 나가십시오.", "앞에서 9 출구로 나가 다시 12번 출구로 나가십시오."},
        {"앞에서 9 출구로 나가 다시 A 출구로 나가십시오.", "앞에서 9 출구로 나가 다시 A 출구로 나가십시오."},
        // A "출구로" that ends the sentence is not taken.
        {"고속 도로에서 12 출구로", "고속 도로에서 12 출구로"},
        {"고속 도로에서 7 출구로 나가 12 출구로", "고속 도로에서 7번 출구로 나가 12 출구로"},
        // Signed and decimal values are numbers; other forms are not.
        {"도로에서 -3 출구로 나가십시오.", "도로에서 -3번 출구로 나가십시오."},
        {"도로에서 1.5 출구로 나가십시오.", "도로에서 1.5번 출구로 나가십시오."},
        {"도로에서 0x1A 출구로 나가십시오.", "도로에서 0x1A 출구로 나가십시오."},
        {"도로에서 12A 출구로 나가십시오.", "도로에서 12A 출구로 나가십시오."},
        {"도로에서 1e3 출구로 나가십시오.", "도로에서 1e3 출구로 나가십시오."},
        // Each of the two white-space characters becomes one blank.
        {"도로에서\t12\n출구로 나가십시오.", "도로에서 12번 출구로 나가십시오."},
        // "출구로" inside a longer word, or without white space before it.
        {"도로에서 12출구로 나가십시오.", "도로에서 12출구로 나가십시오."},
        // An exit name under a phoneme is no number, and is kept as it is.
        {"도로에서 <BEGIN_LANGUAGE:KOK><BEGIN_PHONEME:12>12<END_PHONEME><END_LANGUAGE> 출구로 나가십시오.",
            "도로에서 <BEGIN_LANGUAGE:KOK><BEGIN_PHONEME:12>12<END_PHONEME><END_LANGUAGE> 출구로 나가십시오."},
        {"<PAUSE:30> 12 출구로 나가십시오.", "<PAUSE:30> 12번 출구로 나가십시오."},
        {"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
        // Verb ending
        {"하십시오를 따라", "하다가"},
        {"왼쪽으로 주행하십시오를 따라 출구로 나가십시오.", "왼쪽으로 주행하다가 출구로 나가십시오."},
        {"두 번째 출구로 나가십시오를 따라 London Road 방향으로 주행하십시오.",
            "두 번째 출구로 나가다가 London Road 방향으로 주행하십시오."},
        {"A 하십시오를 따라 B 하십시오를 따라 C", "A 하다가 B 하다가 C"},
        {"도로를 따라 주행하십시오.", "도로를 따라 주행하십시오."},
        {"주행하십시오 를 따라", "주행하십시오 를 따라"},
        // The two rules in order: the exit first, then the ending.
        {"왼쪽 차로에서 주행하십시오를 따라 9 출구로 나가십시오.",
            "왼쪽 차로에서 주행하다가 9번 출구로 나가십시오."},
        // A phoneme span is never rewritten.
        {"<BEGIN_PHONEME:x>하십시오를 따라<END_PHONEME> 하십시오를 따라 가십시오.",
            "<BEGIN_PHONEME:x>하십시오를 따라<END_PHONEME> 하다가 가십시오."},
    });
}

TEST(KoKrExitNumber, ReadsDecimalNumbersOnly) {
    for (const char* number : {"12", " 12 ", "+4", "-3", "1.5", "007"}) {
        EXPECT_TRUE(ko_kr::is_exit_a_number(number)) << number;
    }
    for (const char* other : {"", " ", "-", "12A", "0x1A", "1e3", "1.", ".5", "1,5", "１２", "번째"}) {
        EXPECT_FALSE(ko_kr::is_exit_a_number(other)) << other;
    }
}

// A long sentence with many blanks and exit words is rewritten quickly.
TEST(KoKrExitNumber, LongSentencesStayCheap) {
    std::string sentence;
    for (int i = 0; i < 300; ++i) sentence += "가 출구로 ";
    sentence += "12 출구로 나가십시오.";
    auto package = testing::load_package("ko-KR");
    const std::string out = package.apply_sentence_hook(sentence);
    EXPECT_EQ(out.substr(out.size() - std::string("12번 출구로 나가십시오.").size()), "12번 출구로 나가십시오.");
    // Long runs of white space with no place that qualifies.
    const std::string blanks = std::string(3000, ' ') + " 출구로";
    EXPECT_EQ(package.apply_sentence_hook(blanks), blanks);
    const std::string spread = "a" + std::string(3000, ' ') + "12 출구로 나가십시오.";
    EXPECT_EQ(package.apply_sentence_hook(spread), "a" + std::string(3000, ' ') + "12번 출구로 나가십시오.");
}

TEST(KoKrDistance, IsTheBasePhrase) {
    testing::expect_distances("ko-KR", {
        {"500", "meters", "500 미터"},
        {"1.5", "kilometers", "1.5 킬로미터"},
    });
    testing::expect_events("ko-KR", {{R"({"trigger": "DISTANCE", "maneuver_count": 1,
        "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
        "turn": "QUITE_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
        "0.5마일 앞에서 좌회전하십시오."}});
}

// A highway exit by number, with a lane, a route and a signpost: the
// template's "를 따라" after the lane, the exit number counted.
TEST(KoKrSentences, ExitByNumber) {
    testing::expect_events("ko-KR", {{R"({"trigger": "DISTANCE", "maneuver_count": 1,
        "maneuver_1": {"id": "LEAVE_HIGHWAY", "street_road_class": "HIGHWAY", "next_street_road_class": "STREET",
        "turn": "KEEP_RIGHT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1",
        "exit_name": [{"text": "12"}], "route": [{"text": "1"}], "next_route": [{"text": "15"}],
        "signpost_direction": [{"text": "수원"}]}})",
        "1 킬로미터 앞에서 오른쪽으로 주행하다가 12번 출구로 나가 15, 수원 방면으로 진행 주행하십시오."}});
}

// The texts the tables fix: the manifest values, the clauses and the unit words.
constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Korean"},
    {"skin", "language_id", "43"},
    {"skin", "language_loc", "한국어"},
    {"skin", "LocalizedType", "음성 합성"},
    {"skin", "language_code", "ko-KR"},
    {"skin", "ngLangCode", "kor"},
    {"skin", "marc_code", "KOR"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} 에서"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} 방향으로"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} 에서"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} 방향으로"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{SIGNPOST} 방면으로 진행 {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} 에서 {SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE} 방향으로 {SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}, {SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} 에서 {SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} 방향으로 {SIGNPOST} 방면으로 진행"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE}에서 {MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "피트"},
    {"variables", "nav.variable.UNIT.kilometer", "킬로미터"},
    {"variables", "nav.variable.UNIT.kilometers", "킬로미터"},
    {"variables", "nav.variable.UNIT.meters", "미터"},
    {"variables", "nav.variable.UNIT.mile", "마일"},
    {"variables", "nav.variable.UNIT.miles", "마일"},
    {"variables", "nav.variable.UNIT.yards", "야드"},
};

TEST(KoKrFixedText, HoldsItsBytes) { testing::expect_fixed_texts("ko-KR", kFixedTexts); }

}  // namespace
}  // namespace routespeak
