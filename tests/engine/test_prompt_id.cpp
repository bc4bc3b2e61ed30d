// The prompt id grammar, on hand-made content tables.
#include <gtest/gtest.h>

#include "content/select/common.hpp"

namespace routespeak {
namespace {

// Builds small content tables by hand and checks the id that get_prompt_table composes from one or
// two of them. An instruction's id is "nav." and seven segments: time, action, purpose and
// additional information of the first content, then action, purpose and additional information of
// the second, with "-" where a part is not set. A null argument here leaves the field unset, while
// "-" given as time is a real value. The tests need that difference, because an unset time gives
// no id at all.
ContentTable instruction(const char* time, const char* action, const char* purpose = nullptr,
                         const char* additional = nullptr) {
    ContentTable c;
    c.prompt_class = "instruction";
    if (time) c.time = Word::lasting(time);
    if (action) c.action = Word::lasting(action);
    if (purpose) c.purpose = Word::lasting(purpose);
    if (additional) c.additional_information = Word::lasting(additional);
    return c;
}

TEST(PromptId, SingleRoundaboutEntry) {
    EXPECT_EQ(get_prompt_table(instruction("-", "enterroundabout"), std::nullopt).prompt_id,
              "nav.-.enterroundabout.-.-.-.-.-");
}

TEST(PromptId, PairTakesTheNextSegments) {
    // The second content's time "now" does not appear in the id: only its action, purpose and
    // information have segments.
    const auto table = get_prompt_table(instruction("-", "exitroundabout"),
                                        instruction("now", "turnkeep", "tocontinue", "direction"));
    EXPECT_EQ(table.prompt_id, "nav.-.exitroundabout.-.-.turnkeep.tocontinue.direction");
}

TEST(PromptId, FollowFormKeepsNextFieldsButNotItsSegments) {
    const auto table = get_prompt_table(instruction("-", "follow", nullptr, "distance-road"),
                                        instruction("afterdistance", "turnkeep"));
    EXPECT_EQ(table.prompt_id, "nav.-.follow.-.distance-road.-.-.-");
    // Stops the test here if next is empty, because the line below dereferences it.
    ASSERT_TRUE(table.next);
    EXPECT_EQ(table.next->action, "turnkeep");
}

TEST(PromptId, MissingActionsGiveNoId) {
    EXPECT_FALSE(get_prompt_table(instruction("now", nullptr), std::nullopt).prompt_id);
    EXPECT_FALSE(get_prompt_table(instruction(nullptr, "turnkeep"), std::nullopt).prompt_id);
    // An empty second content (a roundabout exit the rules switch off).
    EXPECT_FALSE(get_prompt_table(instruction("now", "turnkeep"), ContentTable{}).prompt_id);
    // A second content without an action voids the whole id; the first content is not spoken alone
    // instead.
    EXPECT_FALSE(get_prompt_table(instruction("now", "turnkeep"), instruction("now", nullptr)).prompt_id);
}

TEST(PromptId, NotificationForm) {
    // A notification's id is "nav." and the action alone, so the second content passed below
    // leaves no trace in it. Both the class and the action must be set.
    ContentTable notice;
    notice.prompt_class = "notification";
    notice.action = "arrive";
    EXPECT_EQ(get_prompt_table(notice, instruction("now", "turnkeep")).prompt_id, "nav.arrive");
    ContentTable traffic;
    traffic.prompt_class = "notification";
    EXPECT_FALSE(get_prompt_table(traffic, std::nullopt).prompt_id);
    ContentTable classless;
    classless.action = "gpslost";
    EXPECT_FALSE(get_prompt_table(classless, std::nullopt).prompt_id);
}

TEST(PromptId, PurposeAndInformationSegments) {
    EXPECT_EQ(get_prompt_table(instruction("afterdistance", "turnkeep", "tocontinue-toexit",
                                           "direction-exit"),
                               std::nullopt)
                  .prompt_id,
              "nav.afterdistance.turnkeep.tocontinue-toexit.direction-exit.-.-.-");
    EXPECT_EQ(_get_additional_information_segment(instruction("now", "turnkeep")), "-");
}

}  // namespace
}  // namespace routespeak
