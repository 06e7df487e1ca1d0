#include <gtest/gtest.h>

#include "infrastructure/data/event/EventInfoData.h"
#include "infrastructure/data/event/EventRewardData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Event;

TEST(EventRecordsTest, ThePlayerHasEnteredAtAPositiveRank) {
    const struct {
        std::int32_t rank;
        bool entered;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {12345, true}};
    for (const auto& c : cases) {
        const EventInfoData info(1, Platform::DateTime(2020, 7, 31, 23, 59, 0), 100, 200, c.rank, "event_bg",
                                 {}, {}, false, Platform::DateTime(), false, "");
        EXPECT_EQ(info.IsEntry(), c.entered) << c.rank;
        const EventRewardData reward(c.rank, 100, {}, {});
        EXPECT_EQ(reward.IsEntry(), c.entered) << c.rank;
    }
}

}  // namespace
