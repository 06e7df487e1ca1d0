/*
 * Checks how event records decide that the player has entered, and how domain grades become
 * display grades. Entry is derived from the rank alone, in both the info and the reward record,
 * while a grade outside the four known ones is refused with an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "infrastructure/data/event/EventInfoData.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "infrastructure/data/event/GradeExt.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Event;

TEST(EventRecordsTest, ThePlayerHasEnteredAtAPositiveRank) {
    // Zero and negative ranks both mean not entered; 1 is the lowest rank that counts.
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

TEST(GradeExtTest, KeepsTheFourGradesAndRefusesTheRest) {
    using View = EventRewardData::RankingRewardData::Grade;
    using VRDA::Domain::Event::Grade;
    EXPECT_EQ(GradeExt::Convert(Grade::Gold), View::Gold);
    EXPECT_EQ(GradeExt::Convert(Grade::Silver), View::Silver);
    EXPECT_EQ(GradeExt::Convert(Grade::Bronze), View::Bronze);
    EXPECT_EQ(GradeExt::Convert(Grade::White), View::White);
    for (int outside : {0, 5, -1, INT32_MIN}) {
        // A try block replaces EXPECT_THROW because the caught exception is inspected too: it must
        // carry no message. ADD_FAILURE is reached only if Convert returns.
        try {
            GradeExt::Convert(static_cast<Grade>(outside));
            ADD_FAILURE() << outside;
        } catch (const Platform::InvalidOperationException& error) {
            EXPECT_FALSE(error.HasMessage()) << outside;
        }
    }
}

}  // namespace
