// ja-JP: kanji numerals in the distance, the doubled exit word, the again
// phrase, and the texts the package's tables fix.
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/package_tables.hpp"
#include "support/packages.hpp"
#include "translations/ja-JP/mods.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// Checks the Japanese package's number conversion, its exit word rewrite and the sentences spoken
// for whole events. The distance hook builds on the numeral function for whole parts from 1 to 999
// and adds its own handling of zero, fractions and text that is no number. The numeral function
// and its digit table are also tested directly, so a failure there can be told from one in the
// hook. The event tests run the loaded package from JSON to result text, and the fixed rows pin
// the words it draws on.
TEST(JaJpDistance, IsSpokenInKanjiNumerals) {
    // The limit of 1000 looks at the whole part: "999.9" is spoken in kanji, "1000.5" stays in
    // digits. Zeros are treated by position. A leading one is dropped ("050" gives 五十), a trailing
    // one after the point too ("2.50" gives 二点五), and "12.0" loses the point as well, but the
    // inner zero of "1.05" is read as 零. An unknown unit such as "furlongs" still gets its number
    // converted, with no unit word after it.
    testing::expect_distances("ja-JP", {
        // Whole
        {"1", "kilometer", "一キロメートル"},
        {"10", "meters", "十メートル"},
        {"11", "meters", "十一メートル"},
        {"20", "meters", "二十メートル"},
        {"100", "meters", "百メートル"},
        {"101", "meters", "百一メートル"},
        {"110", "meters", "百十メートル"},
        {"111", "meters", "百十一メートル"},
        {"250", "meters", "二百五十メートル"},
        {"305", "meters", "三百五メートル"},
        {"999", "meters", "九百九十九メートル"},
        {"500", "feet", "五百フィート"},
        {"300", "yards", "三百ヤード"},
        {"1000", "meters", "1000メートル"},
        {"2500", "feet", "2500フィート"},
        {"0", "meters", "0メートル"},
        {"19", "meters", "十九メートル"},
        {"210", "meters", "二百十メートル"},
        {"050", "meters", "五十メートル"},
        {"25", "mile", "二十五マイル"},
        // Fractions
        {"0.8", "kilometers", "零点八キロメートル"},
        {"1.5", "kilometers", "一点五キロメートル"},
        {"0.25", "mile", "零点二五マイル"},
        {"2.50", "kilometers", "二点五キロメートル"},
        {"1.05", "kilometers", "一点零五キロメートル"},
        {"12.0", "kilometers", "十二キロメートル"},
        {"999.9", "meters", "九百九十九点九メートル"},
        {"1000.5", "meters", "1000.5メートル"},
        // Faults
        {"abc", "meters", "abcメートル"},
        {"", "meters", "メートル"},
        {"-5", "meters", "-5メートル"},
        {"0x1A", "meters", "0x1Aメートル"},
        {"1e3", "meters", "1e3メートル"},
        {"250", "furlongs", "二百五十"},
    });
}

// A fraction below 1000: the whole part (zero as "零"), "点" and each digit
// after the point, trailing zeros left out.
// A text that is no number is spoken as given; a unit without a row leaves
// the number alone.
// "0.5" and "1.5" miles never reach the hook: the mile phrases stand for them.
TEST(JaJpDistance, MilePhrasesStandForHalfMiles) {
    // The spoken value follows dist_to_unit_string and dist_unit; the 800 in dist_to does not
    // appear in the sentence.
    testing::expect_events("ja-JP", {{R"({"trigger": "DISTANCE", "maneuver_count": 1,
        "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
        "turn": "QUITE_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
        "零点五マイル先、左折してください。"}});
}

// The kanji digit signs, and the place signs.
TEST(JaJpNumeral, DigitSignsAreTheKanji) {
    // Holds the signs for 1 to 9 from index 0, so the sign of a digit is found at digit - 1.
    const std::array<const char*, 9> signs = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (std::size_t digit = 1; digit <= 9; ++digit) {
        // The package's table is indexed by the digit itself, hence the different offsets on the
        // two sides.
        EXPECT_EQ(ja_jp::kNumberToString[digit], signs[digit - 1]) << digit;
        EXPECT_EQ(ja_jp::convert_numeric_to_string(digit), signs[digit - 1]) << digit;
        // Multiplying by 111 puts the same digit in the hundreds, tens and ones, which tests the
        // three places at once. The digit 1 is the special case: it is not said before 百 or 十, so
        // 111 is 百十一, while 222 is 二百二十二. The explicit std::string makes the plus signs join text
        // instead of working on pointers.
        EXPECT_EQ(ja_jp::convert_numeric_to_string(digit * 111),
                  std::string(digit > 1 ? signs[digit - 1] : "") + "百" + (digit > 1 ? signs[digit - 1] : "") +
                      "十" + signs[digit - 1])
            << digit * 111;
    }
    EXPECT_EQ(ja_jp::kNumberToString[0], "");
}

// Takes both edges of the range from each side. Zero comes back as "0" here, yet "0.8" is spoken
// with 零, so the zero before a point has to be supplied by the distance code and not by this
// function.
TEST(JaJpNumeral, ComesBackInDigitsOutsideOneTo999) {
    EXPECT_EQ(ja_jp::convert_numeric_to_string(0), "0");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(1), "一");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(999), "九百九十九");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(1000), "1000");
}

// Pairs are replaced from left to right in one pass, and the result is not searched again. Three
// words in a row therefore become two (one pair shortened, one word left over), and four also
// become two (two pairs shortened). Running the rewrite until nothing changes would break both
// rows.
TEST(JaJpExitWord, IsSaidOnce) {
    testing::expect_rewrites("ja-JP", {
        {"霞が関出口出口で左折してください。", "霞が関出口で左折してください。"},
        {"出口出口出口", "出口出口"},
        {"出口出口出口出口", "出口出口"},
        {"A出口出口で、B出口出口から", "A出口で、B出口から"},
        {"9出口で左折してください。", "9出口で左折してください。"},
        {"出口から出てください。", "出口から出てください。"},
        {"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
        // A transcribed name keeps its word: the closing placeholders stand
        // between the two words, and nothing inside them is changed.
        {"<BEGIN_LANGUAGE:JPJ><BEGIN_PHONEME:kasumigaseki deguchi>霞が関出口<END_PHONEME>"
            "<END_LANGUAGE>出口で左折してください。",
            "<BEGIN_LANGUAGE:JPJ><BEGIN_PHONEME:kasumigaseki deguchi>霞が関出口<END_PHONEME>"
            "<END_LANGUAGE>出口で左折してください。"},
        {"<BEGIN_PHONEME:出口出口>出口出口<END_PHONEME>出口出口",
            "<BEGIN_PHONEME:出口出口>出口出口<END_PHONEME>出口"},
    });
}

// Two turns to the same side say "again"; two to different sides do not.
TEST(JaJpAgain, IsSaidForTwoTurnsToOneSide) {
    // Loads a new package for each call, so nothing from the first pair of turns can reach the
    // second.
    const auto speak = [](const char* first, const char* second) {
        auto package = testing::load_package("ja-JP");
        // The turns are left out of this text because they are what the calls vary; the rest of
        // the event stays equal.
        json event = json::parse(R"({"trigger": "DISTANCE", "maneuver_count": 2,
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
              "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"},
            "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
              "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})");
        // Indexing a JSON object that is not const adds the key when it is absent, so these two
        // lines complete the event before it is applied.
        event["maneuver_1"]["turn"] = first;
        event["maneuver_2"]["turn"] = second;
        // Fills the package's input, which has to happen before the text is produced and the
        // result list is read.
        apply_event(package.input(), event);
        package.get_text_output();
        // An empty list turns into an empty string, so the comparison fails with a readable
        // message instead of reading past the end. The text is returned by value because the
        // package ends with the call.
        return package.result_list().empty() ? std::string() : package.result_list()[0];
    };
    // QUITE_RIGHT and LIGHT_RIGHT are different turns to one side, so it is the side that counts
    // for 再び and not an equal turn value. Both sentences contain すぐに, which belongs to the near
    // second turn and not to the repetition.
    EXPECT_EQ(speak("QUITE_RIGHT", "LIGHT_RIGHT"),
              "二百メートル先、右折してください。その先、すぐに再び斜め右方向に進行してください。");
    EXPECT_EQ(speak("QUITE_RIGHT", "QUITE_LEFT"), "二百メートル先、右折してください。その先、すぐに左折してください。");
}

// The texts the tables fix: the manifest values, the clauses, the again phrase and
// the unit words.
constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Japanese"},
    {"skin", "language_id", "23"},
    {"skin", "language_loc", "日本語"},
    {"skin", "LocalizedType", "街道名付き"},
    {"skin", "language_code", "ja-JP"},
    {"skin", "ngLangCode", "jpj"},
    {"skin", "marc_code", "JPN"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}に沿って"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE}上で"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE}へ"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET}上で"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET}へ"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}に沿って{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE}上で{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE}を{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}、{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET}上で{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET}を{SIGNPOST}に向けて"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE}を使用"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE}を使用して{MOVE}"},
    {"variables", "nav.variable.again", "再び"},
    {"variables", "nav.variable.UNIT.feet", "フィート"},
    {"variables", "nav.variable.UNIT.kilometer", "キロメートル"},
    {"variables", "nav.variable.UNIT.kilometers", "キロメートル"},
    {"variables", "nav.variable.UNIT.meters", "メートル"},
    {"variables", "nav.variable.UNIT.mile", "マイル"},
    {"variables", "nav.variable.UNIT.miles", "マイル"},
    {"variables", "nav.variable.UNIT.yards", "ヤード"},
};

// Includes the row for 再び, the word that the two-turn test hears in a full sentence; a new wording
// has to be changed in both places.
TEST(JaJpFixedText, HoldsItsBytes) { testing::expect_fixed_texts("ja-JP", kFixedTexts); }

}  // namespace
}  // namespace routespeak
