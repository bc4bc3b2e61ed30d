// Notices travel the whole road: extraction, selection, realization, output.
#include <gtest/gtest.h>

#include "support/packages.hpp"

namespace routespeak {
namespace {

using testing::load_package;

struct NoticeCase {
    const char* trigger;
    const char* expected;
};

class NoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, SpeaksInEnglish) {
    auto package = load_package("en-GB");
    package.input().trigger = GetParam().trigger;
    package.get_text_output();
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

}  // namespace
}  // namespace routespeak
