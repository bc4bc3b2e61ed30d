// Notices travel the whole road: extraction, selection, realization, output.
#include <gtest/gtest.h>

#include "content/init.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using testing::load_package;

// An empty expected text does not mean that nothing happens: the call still has to put one entry,
// the empty text, into result_list.
struct NoticeCase {
    const char* trigger;
    const char* expected;
};

class NoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, SpeaksInEnglish) {
    auto package = load_package("en-GB");
    package.input().trigger = GetParam().trigger;
    package.get_text_output();
    // An ASSERT, because the next line reads the first entry. It also holds for the triggers with
    // an empty text.
    ASSERT_EQ(package.result_list().size(), 1u);
    EXPECT_EQ(package.result_list()[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EnGb, NoticeTest,
    ::testing::Values(NoticeCase{"GPS_SIGNAL_LOST", "GPS signal lost."},
                      NoticeCase{"GPS_SIGNAL_RESTORED", "GPS signal restored."},
                      NoticeCase{"ROUTE_RECALCULATION", "New route calculated."},
                      NoticeCase{"SAFETY_CAMERA_WARNER", "Speed camera ahead."},
                      NoticeCase{"TRAFFIC_WARNER", ""},
                      NoticeCase{"TRAFFIC_DETOUR_FAILED", ""}));

// The first two fields go into the input record, the last two are the codes that must come out in
// the message.
struct CodesCase {
    const char* language_code;
    const char* marc_code;
    const char* supported;
    const char* marc;
};

class MessageCodes : public ::testing::TestWithParam<CodesCase> {};

// Calls extract directly on a hand-made table, so no package, manifest default or template takes
// part.
TEST_P(MessageCodes, AreReadFromTheInputRecordAtEachExtraction) {
    InputTable input;
    input.trigger = "SAFETY_CAMERA_WARNER";
    input.main_attribute_array = TextMap{{"language_code", GetParam().language_code}};
    input.marc_code = GetParam().marc_code;
    // Extraction does not drop a notice that is switched off. It hands the switch on as text, and
    // the message is still made.
    input.speed_camera = "false";
    const auto message = extract(input);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->trigger, "safety_camera_warner");
    EXPECT_EQ(message->trigger_class, "safety_camera_warning");
    EXPECT_EQ(message->vp_supported_lang_code, GetParam().supported);
    EXPECT_EQ(message->vp_marc_lang_code, GetParam().marc);
    EXPECT_EQ(message->use_speed_camera, "false");
    EXPECT_FALSE(message->above_speed_limit);
}

// The supported code is the part before the hyphen, in lower case: "PT-BR" gives "pt", and "X",
// having no hyphen, is taken whole. The MARC code is lowered but not split. Only ASCII letters
// change, so the two UTF-8 bytes of a capital U with diaeresis stay as they are. The literal is
// split before "A" because the hex escape would otherwise take that letter in as a digit.
INSTANTIATE_TEST_SUITE_P(Codes, MessageCodes,
                         ::testing::Values(CodesCase{"ar-SA", "ARA", "ar", "ara"},
                                           CodesCase{"PT-BR", "010", "pt", "010"},
                                           CodesCase{"X", "9bC", "x", "9bc"},
                                           CodesCase{"\xc3\x9c-X", "\xc3\x9c" "A", "\xc3\x9c", "\xc3\x9c" "a"}));

}  // namespace
}  // namespace routespeak
