// ja-JP: kanji numerals in the distance, the doubled exit word, the again
// phrase, and the texts the package's tables fix.
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/fixed_texts.hpp"
#include "support/packages.hpp"
#include "translations/ja-JP/mods.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// Checks the Japanese package from its smallest pieces to whole sentences. Distances are tested
// through the distance hook and, for the numerals alone, through the functions of ja_jp. The exit
// word is tested on finished sentences, and the again phrase on events with two turns. Most checks
// are value-parameterised: a small struct holds input and expected text, and each entry runs as
// its own test. Tests that need a package load a fresh one, so input and results from one event
// cannot reach the next. The fixed texts are read back by package, table and key.
struct DistanceCase {
    const char* distance;
    const char* unit;
    const char* phrase;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside
// DistanceCase. Failures then show the number and unit instead of the raw bytes of the struct.
void PrintTo(const DistanceCase& c, std::ostream* out) { *out << c.distance << " " << c.unit; }

// One fixture serves the whole numbers, fractions and faulty inputs, which are separate
// instantiations so that a failing test's name tells which group it belongs to.
class JaJpDistance : public ::testing::TestWithParam<DistanceCase> {};

// Number and unit are joined without a blank, unlike in the other languages tested here. The unit
// is passed as a table key and not as a word.
TEST_P(JaJpDistance, IsSpokenInKanjiNumerals) {
    auto package = testing::load_package("ja-JP");
    EXPECT_EQ(package.distance_phrase(GetParam().distance, GetParam().unit), GetParam().phrase);
}

// The numeral is built by place. 250 gives 二百, 五十 and nothing for the zero; 305 skips the empty
// tens and gives 三百五. A one is not said before 百 or 十 but is said in the units place, so 111 is
// 百十一. Zero and numbers from 1000 up stay in digits. A leading zero does not count: "050" is read
// as fifty.
INSTANTIATE_TEST_SUITE_P(
    Whole, JaJpDistance,
    ::testing::Values(
        DistanceCase{"1", "nav.variable.UNIT.kilometer", "一キロメートル"},
        DistanceCase{"10", "nav.variable.UNIT.meters", "十メートル"},
        DistanceCase{"11", "nav.variable.UNIT.meters", "十一メートル"},
        DistanceCase{"20", "nav.variable.UNIT.meters", "二十メートル"},
        DistanceCase{"100", "nav.variable.UNIT.meters", "百メートル"},
        DistanceCase{"101", "nav.variable.UNIT.meters", "百一メートル"},
        DistanceCase{"110", "nav.variable.UNIT.meters", "百十メートル"},
        DistanceCase{"111", "nav.variable.UNIT.meters", "百十一メートル"},
        DistanceCase{"250", "nav.variable.UNIT.meters", "二百五十メートル"},
        DistanceCase{"305", "nav.variable.UNIT.meters", "三百五メートル"},
        DistanceCase{"999", "nav.variable.UNIT.meters", "九百九十九メートル"},
        DistanceCase{"500", "nav.variable.UNIT.feet", "五百フィート"},
        DistanceCase{"300", "nav.variable.UNIT.yards", "三百ヤード"},
        DistanceCase{"1000", "nav.variable.UNIT.meters", "1000メートル"},
        DistanceCase{"2500", "nav.variable.UNIT.feet", "2500フィート"},
        DistanceCase{"0", "nav.variable.UNIT.meters", "0メートル"},
        DistanceCase{"19", "nav.variable.UNIT.meters", "十九メートル"},
        DistanceCase{"210", "nav.variable.UNIT.meters", "二百十メートル"},
        DistanceCase{"050", "nav.variable.UNIT.meters", "五十メートル"},
        DistanceCase{"25", "nav.variable.UNIT.mile", "二十五マイル"}));

// A fraction below 1000: the whole part (zero as "零"), "点" and each digit
// after the point, trailing zeros left out.
INSTANTIATE_TEST_SUITE_P(
    Fractions, JaJpDistance,
    ::testing::Values(DistanceCase{"0.8", "nav.variable.UNIT.kilometers", "零点八キロメートル"},
                      DistanceCase{"1.5", "nav.variable.UNIT.kilometers", "一点五キロメートル"},
                      DistanceCase{"0.25", "nav.variable.UNIT.mile", "零点二五マイル"},
                      DistanceCase{"2.50", "nav.variable.UNIT.kilometers", "二点五キロメートル"},
                      DistanceCase{"1.05", "nav.variable.UNIT.kilometers", "一点零五キロメートル"},
                      DistanceCase{"12.0", "nav.variable.UNIT.kilometers", "十二キロメートル"},
                      DistanceCase{"999.9", "nav.variable.UNIT.meters", "九百九十九点九メートル"},
                      DistanceCase{"1000.5", "nav.variable.UNIT.meters", "1000.5メートル"}));

// A text that is no number is spoken as given; a unit without a row leaves
// the number alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, JaJpDistance,
    ::testing::Values(DistanceCase{"abc", "nav.variable.UNIT.meters", "abcメートル"},
                      DistanceCase{"", "nav.variable.UNIT.meters", "メートル"},
                      DistanceCase{"-5", "nav.variable.UNIT.meters", "-5メートル"},
                      DistanceCase{"0x1A", "nav.variable.UNIT.meters", "0x1Aメートル"},
                      DistanceCase{"1e3", "nav.variable.UNIT.meters", "1e3メートル"},
                      DistanceCase{"250", "nav.variable.UNIT.furlongs", "二百五十"}));

// "0.5" and "1.5" miles never reach the hook: the mile phrases stand for them.
TEST(JaJpDistance, MilePhrasesStandForHalfMiles) {
    // The order matters: the event is written into the package's input first, then the output is
    // produced, and only then can the sentence be read from the result list.
    auto package = testing::load_package("ja-JP");
    apply_event(package.input(), json::parse(R"({"trigger": "DISTANCE", "maneuver_count": 1,
        "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
        "turn": "QUITE_LEFT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})"));
    package.get_text_output();
    // The size is asserted before the first element is read, since indexing an empty list would be
    // undefined. It also pins that one event gives one sentence.
    ASSERT_EQ(package.result_list().size(), 1u);
    EXPECT_EQ(package.result_list()[0], "零点五マイル先、左折してください。");
}

// The digit signs as the Part's table gives them, and the place signs.
TEST(JaJpNumeral, DigitSignsAreThePartsOwn) {
    // The expected signs are written out here instead of being taken from the table, so that an
    // error in the table cannot confirm itself. This array starts at one, while kNumberToString is
    // indexed by the digit itself, hence the shift by one in the loop.
    const std::array<const char*, 9> signs = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (std::size_t digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(ja_jp::kNumberToString[digit], signs[digit - 1]) << digit;
        EXPECT_EQ(ja_jp::convert_numeric_to_string(digit), signs[digit - 1]) << digit;
        // Multiples of 111 put the same digit in all three places. For 3 the expected text is
        // 三百三十三; for 1 the sign is left out before 百 and 十, giving 百十一. The leading std::string
        // makes the plus signs join text, which two plain character pointers could not do.
        EXPECT_EQ(ja_jp::convert_numeric_to_string(digit * 111),
                  std::string(digit > 1 ? signs[digit - 1] : "") + "百" + (digit > 1 ? signs[digit - 1] : "") +
                      "十" + signs[digit - 1])
            << digit * 111;
    }
    // Zero has an empty entry so that indexing by digit works. The 零 heard in fractions such as
    // "0.8" does not come from this entry.
    EXPECT_EQ(ja_jp::kNumberToString[0], "");
}

// The range for kanji includes both ends, 1 and 999. Just outside it, the result is the plain
// decimal number and neither an empty text nor an error, so a distance is still spoken.
TEST(JaJpNumeral, ComesBackInDigitsOutsideOneTo999) {
    EXPECT_EQ(ja_jp::convert_numeric_to_string(0), "0");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(1), "一");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(999), "九百九十九");
    EXPECT_EQ(ja_jp::convert_numeric_to_string(1000), "1000");
}

// A finished sentence before the hook, and the same sentence as it should leave it.
struct SentenceCase {
    const char* in;
    const char* out;
};

class JaJpExitWord : public ::testing::TestWithParam<SentenceCase> {};

// The hook is called directly on the text, with no event or frame involved, so a failure here
// points at the replacement itself.
TEST_P(JaJpExitWord, IsSaidOnce) {
    auto package = testing::load_package("ja-JP");
    EXPECT_EQ(package.apply_sentence_hook(GetParam().in), GetParam().out);
}

// The word doubles when a name that already ends in 出口 is filled in before a frame's own 出口. Each
// adjacent pair becomes one, going from left to right without looking again at the result: three
// in a row become two, because the third has no partner left, and four become two, one for each
// pair. In the last case the pairs inside the phoneme mark and its span stay, and only the pair
// after the closing mark is shortened.
INSTANTIATE_TEST_SUITE_P(
    Cases, JaJpExitWord,
    ::testing::Values(
        SentenceCase{"霞が関出口出口で左折してください。", "霞が関出口で左折してください。"},
        SentenceCase{"出口出口出口", "出口出口"},
        SentenceCase{"出口出口出口出口", "出口出口"},
        SentenceCase{"A出口出口で、B出口出口から", "A出口で、B出口から"},
        SentenceCase{"9出口で左折してください。", "9出口で左折してください。"},
        SentenceCase{"出口から出てください。", "出口から出てください。"},
        SentenceCase{"<AUDIO:speeding_beep22K.wav>", "<AUDIO:speeding_beep22K.wav>"},
        // A transcribed name keeps its word: the closing placeholders stand
        // between the two words, and nothing inside them is changed.
        SentenceCase{"<BEGIN_LANGUAGE:JPJ><BEGIN_PHONEME:kasumigaseki deguchi>霞が関出口<END_PHONEME>"
                     "<END_LANGUAGE>出口で左折してください。",
                     "<BEGIN_LANGUAGE:JPJ><BEGIN_PHONEME:kasumigaseki deguchi>霞が関出口<END_PHONEME>"
                     "<END_LANGUAGE>出口で左折してください。"},
        SentenceCase{"<BEGIN_PHONEME:出口出口>出口出口<END_PHONEME>出口出口",
                     "<BEGIN_PHONEME:出口出口>出口出口<END_PHONEME>出口"}));

// Two turns to the same side say "again"; two to different sides do not.
TEST(JaJpAgain, IsSaidForTwoTurnsToOneSide) {
    // The helper speaks one event with two junctions and returns its sentence. Only the two turns
    // vary, so any difference between the results comes from them.
    const auto speak = [](const char* first, const char* second) {
        auto package = testing::load_package("ja-JP");
        json event = json::parse(R"({"trigger": "DISTANCE", "maneuver_count": 2,
            "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
              "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200"},
            "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET",
              "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40"}})");
        // The turns are set after parsing, which leaves the rest of the event identical for each
        // call.
        event["maneuver_1"]["turn"] = first;
        event["maneuver_2"]["turn"] = second;
        apply_event(package.input(), event);
        package.get_text_output();
        // GoogleTest's fatal assertions need a function that returns void, so an empty result list
        // is turned into an empty text here. The comparison at the call then fails normally
        // instead of reading past the end.
        return package.result_list().empty() ? std::string() : package.result_list()[0];
    };
    // The side counts, not the sharpness: a full right followed by a slight right still gets 再び.
    // With 40 metres between the turns the sentence also says すぐに, which stands before the again
    // phrase.
    EXPECT_EQ(speak("QUITE_RIGHT", "LIGHT_RIGHT"),
              "二百メートル先、右折してください。その先、すぐに再び斜め右方向に進行してください。");
    // The distances are the same, so すぐに stays and only 再び is gone.
    EXPECT_EQ(speak("QUITE_RIGHT", "QUITE_LEFT"), "二百メートル先、右折してください。その先、すぐに左折してください。");
}

// Each parameter names a package, a table and a key together with the text expected there.
class JaJpFixedText : public ::testing::TestWithParam<testing::FixedText> {};

// The text is looked up from the parameter's own fields, without loading a package or speaking an
// event. A failure here therefore means that a stored text differs, not that a hook changed it.
TEST_P(JaJpFixedText, HoldsItsBytes) { EXPECT_EQ(testing::source_text(GetParam()), GetParam().text); }

// Cut from the Part: the manifest values, the clauses, the again phrase and
// the unit words.
const testing::FixedText kFixedTexts[] = {
    {"ja-JP", "skin", "language", "Japanese"},
    {"ja-JP", "skin", "language_id", "23"},
    {"ja-JP", "skin", "language_loc", "日本語"},
    {"ja-JP", "skin", "main_attribute_array.LocalizedType", "街道名付き"},
    {"ja-JP", "skin", "main_attribute_array.language_code", "ja-JP"},
    {"ja-JP", "skin", "main_attribute_array.ngLangCode", "jpj"},
    {"ja-JP", "skin", "marc_code", "JPN"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}に沿って"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE}上で"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE}へ"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.street.on", "{STREET}上で"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.street.onto", "{STREET}へ"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE}に沿って{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE}上で{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE}を{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE}、{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET}上で{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET}を{SIGNPOST}に向けて"},
    {"ja-JP", "clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"ja-JP", "clauses", "nav.clause.TURN_KEEP.lane", "{LANE}を使用"},
    {"ja-JP", "clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE}を使用して{MOVE}"},
    {"ja-JP", "variables", "nav.variable.again", "再び"},
    {"ja-JP", "variables", "nav.variable.UNIT.feet", "フィート"},
    {"ja-JP", "variables", "nav.variable.UNIT.kilometer", "キロメートル"},
    {"ja-JP", "variables", "nav.variable.UNIT.kilometers", "キロメートル"},
    {"ja-JP", "variables", "nav.variable.UNIT.meters", "メートル"},
    {"ja-JP", "variables", "nav.variable.UNIT.mile", "マイル"},
    {"ja-JP", "variables", "nav.variable.UNIT.miles", "マイル"},
    {"ja-JP", "variables", "nav.variable.UNIT.yards", "ヤード"}
};

// ValuesIn takes the whole array, so adding a row above is enough to have it checked. Each row is
// a test of its own, and one wrong text does not hide the others.
INSTANTIATE_TEST_SUITE_P(Part, JaJpFixedText, ::testing::ValuesIn(kFixedTexts));

}  // namespace
}  // namespace routespeak
