// fa-IR hooks: the base distance phrase, the verb "use" after a left or
// right lane before the exit sentence's closing words, and the destination
// word dropped after the waypoint.
#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Farsi"},
    {"skin", "language_id", "53"},
    {"skin", "language_loc", "فارسی"},
    {"skin", "LocalizedType", "نام خیابان را اعلام کرد"},
    {"skin", "language_code", "fa-IR"},
    {"skin", "ngLangCode", "fas"},
    {"skin", "marc_code", "FAS"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "در {ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", " به\u00a0سمت {ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "به سمت {ROUTE}، {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "در {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "به\u00a0سمت {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "در {STREET} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "به\u00a0سمت {STREET} به سمت {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "در {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "به سمت {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "از {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "از {LANE} و {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.GOAL.waypoint", "نقطه جهت\u200cیابی"},
    {"variables", "nav.variable.GOAL.destination", "مقصد"},
    {"variables", "nav.variable.LANE.left.1", "خط سمت چپ"},
    {"variables", "nav.variable.LANE.right.1", "خط سمت راست"},
    {"variables", "nav.variable.LANE.any", "هر خط عبور دلخواه"},
    {"variables", "nav.variable.UNIT.feet", "فوت"},
    {"variables", "nav.variable.UNIT.kilometer", "کیلومتر"},
    {"variables", "nav.variable.UNIT.kilometers", "کیلومتر"},
    {"variables", "nav.variable.UNIT.meters", "متر"},
    {"variables", "nav.variable.UNIT.mile", "مایل"},
    {"variables", "nav.variable.UNIT.miles", "مایل"},
    {"variables", "nav.variable.UNIT.yards", "یارد"},
    {"variables", "nav.variable.LANE.left.2", "دو خط سمت چپ"},
    {"variables", "nav.variable.DISTANCE.halfmile", "نیم مایل"},
};

TEST(FaIrRows, HoldTheirBytes) { testing::expect_fixed_texts("fa-IR", kFixedTexts); }

TEST(FaIrHooks, ReplaceTheSentenceHookOnly) {
    testing::expect_hooks("fa-IR", {.sentence = testing::own});
}

TEST(FaIrDistance, IsTheBasePhrase) {
    testing::expect_distances("fa-IR", {
        // The parts cases
        {"1", "kilometer", "1 کیلومتر"},
        {"0.5", "kilometers", "0.5 کیلومتر"},
        {"500", "meters", "500 متر"},
        // More
        {"0.5", "miles", "0.5 مایل"},
        {"abc", "meters", "abc متر"},
        {"5", "furlongs", "5"},
    });
}

TEST(FaIrSentence, IsRepaired) {
    testing::expect_rewrites("fa-IR", {
        // The parts cases
        {"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 2 کیلومتر از دو خط سمت راست تا از خروجی خارج شوید.", "پس از 2 کیلومتر از دو خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 0.5 کیلومتر از خط سمت راست تا از خروجی خارج شوید.", "پس از 0.5 کیلومتر از خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 300 متر از خط سمت چپ و در سمت چپ برانید تا از خروجی خارج شوید.", "پس از 300 متر از خط سمت چپ و در سمت چپ برانید استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید.", "پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید."},
        {"پس از 500 متر از هر خط عبور دلخواه تا از خروجی خارج شوید.", "پس از 500 متر از هر خط عبور دلخواه تا از خروجی خارج شوید."},
        {"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید", "پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید"},
        {"نقطه جهت\u200cیابی. مقصد سمت راست شما", "نقطه جهت\u200cیابی.  سمت راست شما"},
        {"مقصد. مقصد سمت راست شما", "مقصد. مقصد سمت راست شما"},
        {"نقطه جهت\u200cیابی به مقصد سمت راست شما", "نقطه جهت\u200cیابی به مقصد سمت راست شما"},
        // More sentences
        {"پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید. پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید. پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 2 کیلومتر از خط سمت راست تا از خروجی خارج شوید به سمت کرج.", "پس از 2 کیلومتر از خط سمت راست استفاده کنید  تا از خروجی خارج شوید به سمت کرج."},
        {"پس از 500 متر به راست بپیچید و سپس از خط سمت چپ تا از خروجی خارج شوید.", "پس از 500 متر به راست بپیچید و سپس از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 500 متر از خط سمت چپ و سپس از خط سمت راست تا از خروجی خارج شوید.", "پس از 500 متر از خط سمت چپ و سپس از خط سمت راست استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از  500 متر از خط سمت چپ تا از خروجی خارج شوید.", "پس از  500 متر از خط سمت چپ تا از خروجی خارج شوید."},
        {"پس از 500 متر تا از خروجی خارج شوید از خط سمت چپ.", "پس از 500 متر تا از خروجی خارج شوید از خط سمت چپ."},
        {"در 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "در 500 متر از خط سمت چپ تا از خروجی خارج شوید."},
        {"به نقطه جهت\u200cیابی رسیدید. مقصد سمت چپ شما است.", "به نقطه جهت\u200cیابی رسیدید.  سمت چپ شما است."},
        {"به نقطه جهتیابی رسیدید. مقصد سمت چپ شما است.", "به نقطه جهتیابی رسیدید. مقصد سمت چپ شما است."},
        {"به مقصد رسیدید. مقصد سمت چپ شما است. نقطه جهت\u200cیابی.", "به مقصد رسیدید. مقصد سمت چپ شما است. نقطه جهت\u200cیابی."},
        {"نقطه جهت\u200cیابی. مقصد. مقصد", "نقطه جهت\u200cیابی. . مقصد"},
        {"نقطه جهت\u200cیابی. مقصد نقطه جهت\u200cیابی. مقصد", "نقطه جهت\u200cیابی.  نقطه جهت\u200cیابی. "},
        {"<AUDIO:پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.wav> پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.", "<AUDIO:پس از 500 متر از خط سمت چپ تا از خروجی خارج شوید.wav> پس از 500 متر از خط سمت چپ استفاده کنید  تا از خروجی خارج شوید."},
        {"پس از 500 متر از <BEGIN_PHONEME:x>خط سمت چپ<END_PHONEME> تا از خروجی خارج شوید.", "پس از 500 متر از <BEGIN_PHONEME:x>خط سمت چپ<END_PHONEME> تا از خروجی خارج شوید."},
        {"نقطه جهت\u200cیابی. <BEGIN_PHONEME:x>مقصد<END_PHONEME>", "نقطه جهت\u200cیابی. <BEGIN_PHONEME:x>مقصد<END_PHONEME>"},
        {"نقطه جهت\u200cیابی. مقصد<PAUSE:30>", "نقطه جهت\u200cیابی. <PAUSE:30>"},
    });
}

// fa-IR sentences end to end: the verb after a left or right lane, none after a mile phrase,
// the destination word dropped after the waypoint, the Arabic comma that stays.
TEST(FaIrSentences, AreSpokenExactly) {
    testing::expect_events("fa-IR", {
        // Two right lanes towards asign
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_RIGHT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "lane_information": [0, 1, 1], "signpost_direction": [{"text": "Karaj", "language_code": "en"}]}})",
            "پس از 2 کیلومتر از دو خط سمت راست استفاده کنید تا از خروجی خارج شوید و به سمت Karaj بروید."},
        // Lane after amile phrase
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5", "lane_information": [1, 0, 0]}})",
            "پس از نیم مایل از خط سمت چپ تا از خروجی خارج شوید."},
        // Destination on the right
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "END", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
            "به مقصد رسیدید. مقصد در سمت راست شما قرار دارد."},
    });
}

}  // namespace
}  // namespace routespeak
