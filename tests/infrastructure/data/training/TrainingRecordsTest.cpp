#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingProgressData.h"
#include "infrastructure/data/training/TrainingResultData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Training;
using VRDA::Infrastructure::DB::ResourceConstants;

TEST(TrainingStartDataTest, AStartingRunHasDroppedNothing) {
    const TrainingStartData start(List<TrainingStartData::FighterData>{}, 10,
                                  ResourceConstants::Fight::EffectSeMap(), "training_bg_gym");
    EXPECT_EQ(start.RemainEnemyNum(), 10);
    EXPECT_EQ(start.DropItemTotal(), 0);
    EXPECT_EQ(start.DropCardTotal(), 0);
    EXPECT_EQ(start.EffectSeMap(), ResourceConstants::Fight::EffectSeMap());

    const TrainingStartData resumed(List<TrainingStartData::FighterData>{}, 7, 4, 1,
                                    ResourceConstants::Fight::EffectSeMap(), "training_bg_gym");
    EXPECT_EQ(resumed.DropItemTotal(), 4);
    EXPECT_EQ(resumed.DropCardTotal(), 1);
}

TEST(RewardTypeEXTest, OnlyItemsAndCardsHaveACategory) {
    using VRDA::Domain::Reward::Type;
    EXPECT_EQ(RewardTypeEX::Convert(Type::Item), ResultRewardData::Category::Item);
    EXPECT_EQ(RewardTypeEX::Convert(Type::Card), ResultRewardData::Category::Card);
    for (std::int32_t type : {3, 4, 5, 6, 7, 8, 0, 9}) {
        EXPECT_THROW(RewardTypeEX::Convert(static_cast<Type>(type)), Platform::InvalidOperationException)
            << type;
    }
}

}  // namespace
