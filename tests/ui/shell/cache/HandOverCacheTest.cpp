/*
 * Checks the caches that hand data from one screen to the next: what a save makes readable, and
 * what is left after clearing. The tests fill a cache, confirm that it holds something, clear it
 * and read the defaults back. The filling matters, since an untouched cache could pass the cleared
 * checks as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/cache/TrainingCache.h"

namespace VRDA::UI::Cache {
namespace {

namespace Data = Infrastructure::Data;

// Only isWin varies between two rewards made here, so it is what tells them apart.
Data::Fight::FightReward Reward(bool isWin) {
    return Data::Fight::FightReward(isWin, nullptr, {}, {}, {"story"}, false, "finish", "voice");
}

TEST(FightCacheTest, ClearForgetsTheLastFightAndItsRewards) {
    FightCache cache;
    const auto fight = std::make_shared<const Data::Fight::EventFightData>(
        Data::Fight::FightData::PlayerFighterMap{}, Data::Fight::FightData::EnemyFighterMap{}, nullptr, true);
    cache.SaveFightData(true, fight);
    cache.SaveFightRewardData(Reward(true));
    // This record wraps a lost fight while the plain reward is a won one, so the IsWin check below
    // also shows that this save left the plain reward alone.
    cache.SaveTrespassingFightReward(std::make_shared<const Data::Event::TrespassingFightReward>(
        Reward(false), 10, 120, Data::List<Data::Event::EventRewardData::PointRewardData>{}));
    ASSERT_TRUE(cache.ExistsCache());
    EXPECT_EQ(cache.FightData(), fight);  // the derived record itself, not a copy
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(cache.FightReward().has_value());
    EXPECT_TRUE(cache.FightReward()->IsWin());
    EXPECT_EQ(cache.TrespassingFightReward()->TotalEventPoint(), 120);

    cache.Clear();

    EXPECT_FALSE(cache.IsTrespassingFight());
    EXPECT_EQ(cache.FightData(), nullptr);
    EXPECT_FALSE(cache.FightReward().has_value());
    EXPECT_EQ(cache.TrespassingFightReward(), nullptr);
    EXPECT_FALSE(cache.ExistsCache());
}

TEST(GachaCacheTest, ClearLeavesNoResultNoGroupAndBothFlagsFalse) {
    GachaCache cache;
    const auto result = std::make_shared<const Data::Gacha::ResultData>(
        100, 50, Data::List<Data::Gacha::GachaCardData>{}, false, Data::List<Data::Item::ItemData>{},
        Data::List<Data::Gacha::GachaData>{});
    cache.SaveResultData(result, 0, true);
    EXPECT_EQ(cache.ResultData(), result);
    EXPECT_TRUE(cache.IsUsedSelectTicket());
    cache.SaveResultData(nullptr, 7, false);  // the home banner: a group without a draw
    // A null result replaces the earlier one instead of leaving it in place, and the cache still
    // counts as existing without a result.
    EXPECT_EQ(cache.ResultData(), nullptr);
    EXPECT_EQ(cache.FirstGachaGroupID(), 7);
    EXPECT_TRUE(cache.ExistsCache());

    // The save before this left the result null and the flag false, so all three values are set
    // again to give Clear something to reset.
    cache.SaveResultData(result, 3, true);
    cache.Clear();

    EXPECT_EQ(cache.ResultData(), nullptr);
    EXPECT_EQ(cache.FirstGachaGroupID(), 0);
    EXPECT_FALSE(cache.IsUsedSelectTicket());
    EXPECT_FALSE(cache.ExistsCache());
}

TEST(TrainingCacheTest, ClearTrainingForgetsTheRunButKeepsTheListsTab) {
    TrainingCache cache;
    cache.SaveTab(true);
    cache.SaveResume(12);
    ASSERT_TRUE(cache.IsResume());

    cache.ClearTraining();

    EXPECT_EQ(cache.TrainingID(), 0);
    EXPECT_EQ(cache.StartData(), nullptr);
    EXPECT_FALSE(cache.IsResume());
    EXPECT_TRUE(cache.IsReturnLimitedTab());
    // The tab alone is enough for the cache to count as existing, although the run is gone.
    EXPECT_TRUE(cache.ExistsCache());

    // The full Clear drops the tab as well, which ClearTraining had spared.
    cache.Clear();
    EXPECT_FALSE(cache.IsReturnLimitedTab());
    EXPECT_FALSE(cache.ExistsCache());
}

TEST(DownloadCacheTest, HoldsTheSavedAnswerUntilCleared) {
    DownloadCache cache;
    EXPECT_EQ(cache.DownloadInfo(), nullptr);
    const auto info = std::make_shared<const Project::DownloadInfo>(true, "12.5MB", 40);
    cache.SaveDownloadInfo(info);
    EXPECT_EQ(cache.DownloadInfo(), info);
    EXPECT_TRUE(cache.ExistsCache());
    cache.Clear();
    EXPECT_EQ(cache.DownloadInfo(), nullptr);
    EXPECT_FALSE(cache.ExistsCache());
}

}  // namespace
}  // namespace VRDA::UI::Cache
