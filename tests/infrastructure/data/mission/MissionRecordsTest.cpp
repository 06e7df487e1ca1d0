/*
 * Checks that each mission record type fixes its own tab, that the limit date is optional, and
 * that progress is a plain quotient. Two template helpers build any of the record types from a
 * full set of fields, one without a limit date and one with it, and return them through the common
 * MissionData type. The tests then use only that base interface, so a tab can come only from the
 * concrete type chosen as the template argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "infrastructure/data/mission/MissionData.h"
#include "infrastructure/data/mission/ResultData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Mission;
using State = MissionData::MissionState;
using Reward = MissionData::MissionRewardType;

// Only the progress numbers vary, so the tab and quotient tests can share it. The designated
// initializers must keep the order in which Fields declares its members, or the code does not
// compile.
template <class T>
Shared<MissionData> Undated(std::int32_t current, std::int32_t goal) {
    return std::make_shared<const T>(MissionData::Fields{
        .id = 1,
        .rewardType = Reward::Item,
        .state = State::NotClear,
        .descript = "フライトを3回クリア",
        .itemName = "TP回復",
        .itemQuantity = 1,
        .isDisplayItemQuantity = true,
        .thumbnailResourceId = "item_1001",
        .limitDate = std::nullopt,
        .current = current,
        .goal = goal,
    });
}

// Uses a different ID, reward, state and item name from the undated helper, so a getter that
// returned a fixed value would not pass for both.
template <class T>
Shared<MissionData> Dated(Platform::DateTime limit) {
    return std::make_shared<const T>(MissionData::Fields{
        .id = 2,
        .rewardType = Reward::Card,
        .state = State::Cleared,
        .descript = "d",
        .itemName = "カード",
        .itemQuantity = 1,
        .isDisplayItemQuantity = false,
        .thumbnailResourceId = "card_icon",
        .limitDate = limit,
        .current = 1,
        .goal = 1,
    });
}

TEST(MissionDataTest, EachTabRecordFixesItsTabInBothForms) {
    const Platform::DateTime limit(2020, 6, 1, 3, 59, 59);
    const struct {
        Shared<MissionData> undated;
        Shared<MissionData> dated;
        MissionData::Tab tab;
    } cases[] = {
        {Undated<MainMissionData>(0, 1), Dated<MainMissionData>(limit), MissionData::Tab::Main},
        {Undated<DailyMissionData>(0, 1), Dated<DailyMissionData>(limit), MissionData::Tab::Daily},
        {Undated<BeginnerMissionData>(0, 1), Dated<BeginnerMissionData>(limit), MissionData::Tab::Beginner},
        {Undated<EventMissionData>(0, 1), Dated<EventMissionData>(limit), MissionData::Tab::Event},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.undated->TabType(), c.tab);
        EXPECT_FALSE(c.undated->ExistsLimitDate());
        // A mission without a limit reads as a default DateTime, which looks like a real date to
        // code that skips ExistsLimitDate.
        EXPECT_EQ(c.undated->LimitDate(), Platform::DateTime());
        EXPECT_EQ(c.dated->TabType(), c.tab);
        EXPECT_TRUE(c.dated->ExistsLimitDate());
        EXPECT_EQ(c.dated->LimitDate(), limit);
    }
    // One dated record is enough for the remaining getters, since every row was filled by the same
    // helper.
    const MissionData& dated = *cases[0].dated;
    EXPECT_EQ(dated.ID(), 2);
    EXPECT_EQ(dated.RewardType(), Reward::Card);
    EXPECT_EQ(dated.State(), State::Cleared);
    EXPECT_EQ(dated.ItemName(), "カード");
    EXPECT_FALSE(dated.IsDisplayItemQuantity());
    EXPECT_EQ(dated.ThumbnailResourceID(), "card_icon");
}

// Integer division would turn 3 / 4 into 0, so 0.75 proves the conversion to float comes first.
// Progress past the goal is kept: 6 / 4 gives 1.5, and a caller that needs at most 1 has to clamp
// it.
TEST(MissionDataTest, ProcessIsAnUnclampedFloatQuotient) {
    EXPECT_FLOAT_EQ(Undated<MainMissionData>(3, 4)->Process(), 0.75f);
    EXPECT_FLOAT_EQ(Undated<MainMissionData>(6, 4)->Process(), 1.5f);
    EXPECT_FLOAT_EQ(Undated<MainMissionData>(0, 4)->Process(), 0.0f);
    // A goal of 0 does not throw: 1 / 0 gives infinity and 0 / 0 gives NaN, which compares unequal
    // even to itself and so needs isnan.
    EXPECT_TRUE(std::isinf(Undated<MainMissionData>(1, 0)->Process()));
    EXPECT_TRUE(std::isnan(Undated<MainMissionData>(0, 0)->Process()));
}

// The mission facade passes the domain's state and reward numbers unchanged.
TEST(MissionDataTest, StatesAndRewardsShareTheDomainNumbers) {
    EXPECT_EQ(static_cast<int>(State::NotClear), 0);
    EXPECT_EQ(static_cast<int>(State::Cleared), 1);
    EXPECT_EQ(static_cast<int>(State::Recieved), 2);
    EXPECT_EQ(static_cast<int>(State::None), 3);
    EXPECT_EQ(static_cast<int>(Reward::Item), 1);
    EXPECT_EQ(static_cast<int>(Reward::Card), 2);
    EXPECT_EQ(static_cast<int>(Reward::Voice), 7);
}

}  // namespace
