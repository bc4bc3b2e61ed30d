// The right-to-left packages (ar-SA, he-IL, fa-IR) hold their texts in
// logical order without bidi control characters, each in its own letters:
// Arabic yeh and kaf for Arabic, Farsi yeh and keheh for Persian, no Arabic
// letter in Hebrew. And the events all three speak, each in its own words:
// the lane to the exit, the waypoint and its side, the mile phrases, the
// comma after a route without a signpost. Each package's own hooks and
// sentences are in its own file.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/package_tables.hpp"

namespace routespeak {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The bidi marks, embeddings, overrides and isolates.
const std::vector<CodeRange> kBidiControls = {
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

struct ScriptCase {
    const char* language_code;
    std::vector<char32_t> required;    // letters its texts hold
    std::vector<CodeRange> forbidden;  // letters of the other scripts
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.language_code; }

constexpr char32_t kArabicYeh = 0x064A, kArabicKaf = 0x0643, kAlefMaksura = 0x0649;
constexpr char32_t kFarsiYeh = 0x06CC, kKeheh = 0x06A9;
const CodeRange kHebrew{0x0590, 0x05FF}, kArabicScript{0x0600, 0x06FF};

// Decodes well-formed UTF-8 (the JSON reader has checked it).
std::vector<char32_t> code_points(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

void collect_texts(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_string()) {
        texts.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const auto& item : value) {
            collect_texts(item, texts);
        }
    }
}

class RightToLeftScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(RightToLeftScript, RowsHoldTheirOwnLettersAndNoBidiControl) {
    const ScriptCase& c = GetParam();
    std::vector<char32_t> seen;
    for (const char* table : {"skin", "clauses", "variables", "sentences", "templates"}) {
        std::vector<std::string> texts;
        collect_texts(testing::source_table(c.language_code, table), texts);
        for (const std::string& text : texts) {
            for (const char32_t cp : code_points(text)) {
                for (const auto& ranges : {kBidiControls, c.forbidden}) {
                    for (const CodeRange& range : ranges) {
                        EXPECT_FALSE(cp >= range.first && cp <= range.last)
                            << table << ": U+" << std::hex << static_cast<unsigned>(cp) << " in " << text;
                    }
                }
                seen.push_back(cp);
            }
        }
    }
    for (const char32_t letter : c.required) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), letter), seen.end())
            << "U+" << std::hex << static_cast<unsigned>(letter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packages, RightToLeftScript,
    ::testing::Values(
        ScriptCase{"ar-SA", {kArabicYeh, kArabicKaf}, {{kFarsiYeh, kFarsiYeh}, {kKeheh, kKeheh}, kHebrew}},
        ScriptCase{"fa-IR", {kFarsiYeh, kKeheh},
                   {{kArabicYeh, kArabicYeh}, {kArabicKaf, kArabicKaf}, {kAlefMaksura, kAlefMaksura}, kHebrew}},
        ScriptCase{"he-IL", {0x05D0, 0x05EA}, {kArabicScript}}),
    [](const auto& info) {
        std::string name = info.param.language_code;
        name.erase(name.find('-'), 1);
        return name;
    });

// Whole events: the sentence of ar-SA, then of fa-IR, then of he-IL.
constexpr std::array<const char*, 3> kRightToLeft = {"ar-SA", "fa-IR", "he-IL"};

constexpr testing::SharedEventCase<3> kRightToLeftEvents[] = {
    // Lane to the exit
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 500, "dist_unit": "METERS", "dist_to_unit_string": "500", "lane_information": [1, 0, 0]}})",
        {"بعد 500 متر، استخدم المسار الأيسر لسلوك المخرج.",
         "پس از 500 متر از خط سمت چپ استفاده کنید تا از خروجی خارج شوید.",
         "בעוד 500 מטרים, סע ב-נתיב השמאלי כדי לצאת ביציאה."}},
    // Waypoint on the right
    {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
        {"لقد وصلت إلى نقطة التوقف، وهي على يمينك.",
         "به نقطه جهت\u200cیابی رسیدید. در سمت راست شما قرار دارد.",
         "הגעת אל נקודת הציון. היא מימינך."}},
    // Waypoint ahead on the left
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
        {"بعد 200 متر، ستصل إلى نقطة التوقف، وستكون على يسارك.",
         "پس از 200 متر به نقطه جهت\u200cیابی می\u200cرسید. در سمت چپ شما قرار دارد.",
         "בעוד 200 מטרים נקודת הציון תהיה משמאלך."}},
    // Half amile
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 800, "dist_unit": "MILES", "dist_to_unit_string": "0.5"}})",
        {"بعد نصف ميل، انعطف يميناً.",
         "پس از نیم مایل به راست بپیچید.",
         "בעוד חצי מייל, פנה ימינה."}},
    // One kilometer
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_LEFT", "dist_to": 1000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "1"}})",
        {"بعد كيلومتر 1، انعطف يساراً.",
         "پس از 1 کیلومتر به چپ بپیچید.",
         "בעוד קילומטרים 1, פנה שמאלה."}},
    // Route without signpost
    {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"street_road_class": "HIGHWAY", "next_street_road_class": "STREET", "id": "LEAVE_HIGHWAY", "turn": "KEEP_LEFT", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "route": [{"text": "M40", "language_code": "en"}], "next_route": [{"text": "A34", "language_code": "en"}]}})",
        {"بعد كيلومترين، الزم اليسار لسلوك المخرج نحو A34،.",
         "پس از 2 کیلومتر در سمت چپ برانید تا از خروجی خارج شوید و به سمت A34، بروید.",
         "בעוד 2 קילומטרים, הישאר משמאל כדי לצאת ביציאה לכיוון A34."}},
    // Waypoint then turn
    {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "STOPOVER", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "LEFT"}, "maneuver_2": {"street_road_class": "STREET", "next_street_road_class": "STREET", "id": "JUNCTION", "turn": "QUITE_RIGHT", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300"}})",
        {"لقد وصلت إلى نقطة التوقف، وهي على يسارك. ثم انعطف يميناً.",
         "به نقطه جهت\u200cیابی رسیدید. در سمت چپ شما قرار دارد. سپس به راست بپیچید.",
         "הגעת אל נקודת הציון. היא משמאלך. ואז פנה ימינה."}},
};

TEST(RightToLeftPackages, SpeakTheSameEvents) { testing::expect_shared_events(kRightToLeft, kRightToLeftEvents); }

}  // namespace
}  // namespace routespeak
