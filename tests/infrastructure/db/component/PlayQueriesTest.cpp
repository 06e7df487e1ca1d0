/*
 * Checks the queries behind play: events, ranking reward ranges, stage rewards, ordinary and
 * intruder fights, and campaigns. Stage rewards are joined to the row objects of the item and card
 * queries, and the fights in turn list the stage reward entries. One fixture reuses the same ids
 * for different kinds of stage and reward, so a join that ignored the type would show up as extra
 * rows. Parents without related rows are expected to stay, with empty lists.
 */
#include <gtest/gtest.h>

#include "infrastructure/db/component/BattleEx.h"
#include "infrastructure/db/component/CampaignEx.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/EventRankingRewardRangeEx.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/OutbreakBattleEx.h"
#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/CampaignTarget.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "infrastructure/db/master/EventRankingReward.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/EventTarget.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "platform/core/Log.h"
#include "tests/infrastructure/db/component/QueryTest.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB::Component;
using namespace Infrastructure::DB::Master;

class PlayQueriesTest : public QueryTest {};

TEST_F(PlayQueriesTest, EventsKeepTheirOrderAndDatesAndGetEmptyListsWithoutRelatedRows) {
    const auto db = Open(R"sql(
INSERT INTO m_event (event_id, start_at, end_at) VALUES (1, '2024-01-01', '2034-12-31'), (2, '2019-01-01', '2019-01-31');
INSERT INTO m_event_special_effect (event_special_effect_id, event_id, card_id) VALUES (1, 1, 10), (2, 7, 12), (3, 1, 11);
INSERT INTO m_event_target (event_target_id, event_id, stage_id) VALUES (1, 1, 100);
INSERT INTO m_event_ranking_reward_range (event_ranking_reward_range_id, event_id) VALUES (1, 1), (2, 2);
INSERT INTO m_event_ranking_reward (event_ranking_reward_id, event_ranking_reward_range_id, reward_id) VALUES (1, 1, 5), (2, 1, 6);
)sql");
    const auto events = EventEx::FetchEvents(db);
    ASSERT_EQ(IdsOf(*events, [](const Event& e) { return e.EventId; }), (std::vector<int>{1, 2}));
    // Effect 2 belongs to event 7, which has no row, so it is left out without disturbing the
    // others. Event 1 keeps effects 1 and 3, for cards 10 and 11.
    EXPECT_EQ(IdsOf((*events)[0]->EventSpecialEffects, [](const auto& e) { return e.CardId; }),
              (std::vector<int>{10, 11}));
    EXPECT_EQ((*events)[0]->EventTargets.size(), 1u);
    EXPECT_TRUE((*events)[1]->EventSpecialEffects.empty());  // long over, listed all the same
    EXPECT_TRUE((*events)[1]->EventTargets.empty());

    const auto again = EventEx::FetchEvents(db);
    EXPECT_EQ(again, events);
    EXPECT_EQ((*again)[1], (*events)[1]);
    EventEx::Clear();
    // The old list is still held in events, so the rebuilt row cannot reuse its address, and the
    // inequality proves that a new object was made.
    EXPECT_NE((*EventEx::FetchEvents(db))[0], (*events)[0]);

    const auto ranges = EventRankingRewardRangeEx::FetchEventRankingRewardRanges(db);
    ASSERT_EQ(ranges->size(), 2u);
    // Rewards are attached to a range by its own id, not by the event: both belong to range 1.
    // Range 2 is listed with none.
    EXPECT_EQ(IdsOf((*ranges)[0]->EventRankingRewards, [](const auto& r) { return r.RewardId; }),
              (std::vector<int>{5, 6}));
    EXPECT_TRUE((*ranges)[1]->EventRankingRewards.empty());
}

// Id 10 is used for both an ordinary and an intruder fight. Reward entries tell them apart by
// stage type, 1 for the former and 2 for the latter: entries 1, 5, 6, 7 and 8 belong to ordinary
// fight 10, entry 9 to intruder fight 10 and entry 10 to intruder fight 20.
constexpr const char* STAGES = R"sql(
INSERT INTO m_item (item_id, start_at, end_at) VALUES (77, '2019-01-01', '9999-12-31'), (101, '2019-01-01', '9999-12-31');
INSERT INTO m_card (card_id) VALUES (101);
INSERT INTO m_card_skill (card_id, num) VALUES (101, 1), (101, 2);
INSERT INTO m_card_special_skill (card_id) VALUES (101);
INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, reward_id) VALUES
  (1, 1, 10, 1, 77), (5, 1, 10, 1, 78), (6, 1, 10, 2, 101), (7, 1, 10, 2, 102), (8, 1, 10, 7, 77),
  (9, 2, 10, 1, 77), (10, 2, 20, 2, 101);
INSERT INTO m_battle (battle_id) VALUES (10), (11);
INSERT INTO m_enemy (enemy_id) VALUES (1), (2);
INSERT INTO m_enemy_attack (enemy_id, attack_id) VALUES (1, 1), (1, 2);
INSERT INTO m_battle_enemy_status (battle_id, num, enemy_id) VALUES (10, 1, 1), (10, 2, 9), (10, 3, 2);
INSERT INTO m_outbreak_battle (battle_id) VALUES (10), (20);
INSERT INTO m_outbreak_battle_enemy (battle_id, num) VALUES (20, 1), (20, 2), (10, 1);
INSERT INTO m_outbreak_enemy_status (battle_id, num, rank, enemy_id) VALUES
  (20, 1, 1, 1), (20, 1, 2, 1), (20, 2, 1, 2), (10, 1, 1, 2), (20, 2, 2, 9);
INSERT INTO m_outbreak_rank_info (battle_id, rank) VALUES (20, 1), (20, 2);
)sql";

TEST_F(PlayQueriesTest, RewardEntriesGetTheRowTheirRewardTypeNamesAndMissingOnesAreLogged) {
    // Declared ahead of the fetch so that the messages written while the entries are joined are
    // caught.
    const Platform::Log::ScopedCapture log;
    const auto db = Open(STAGES);
    const auto lots = StageRewardLotEx::FetchStageRewardLots(db);
    ASSERT_EQ(lots->size(), 7u);
    // These references outlive the handles the two calls return, so they rely on the caches still
    // holding the lists. A Clear added to this test would have to come after their last use.
    const auto& items = *ItemEx::FetchItems(db);
    const auto& cards = *CardExt::FetchCards(db);
    EXPECT_EQ((*lots)[0]->Item, items[0]);  // the item query's own row object
    // Item 78 has no row. The entry is kept with a null pointer and the problem is only logged, so
    // code that hands out rewards must check for null.
    EXPECT_EQ((*lots)[1]->Item, nullptr);
    EXPECT_TRUE(log.Contains("ItemId is invalid: StageRewardLotId = 5, RewardId = 78"));
    EXPECT_EQ((*lots)[2]->Card, cards[0]);
    EXPECT_EQ((*lots)[2]->Item, nullptr);  // item 101 exists, but the entry gives a card
    EXPECT_EQ((*lots)[3]->Card, nullptr);
    EXPECT_TRUE(log.Contains("CardId is invalid: StageRewardLotId = 7, RewardId = 102"));
    // Entry 8 has reward type 7 and id 77, which is also an item id. A type other than item or
    // card is joined to neither and is not reported as invalid.
    EXPECT_EQ((*lots)[4]->Item, nullptr);
    EXPECT_EQ((*lots)[4]->Card, nullptr);
    EXPECT_FALSE(log.Contains("StageRewardLotId = 8"));
}

TEST_F(PlayQueriesTest, FightsGetTheirEnemiesAndTheirOwnStageTypesRewards) {
    const auto db = Open(STAGES);
    const auto battles = BattleEx::FetchBattles(db);
    ASSERT_EQ(IdsOf(*battles, [](const Battle& b) { return b.BattleId; }), (std::vector<int>{10, 11}));
    const Battle& battle = *(*battles)[0];
    // The status of a missing enemy is left out.
    EXPECT_EQ(IdsOf(battle.BattleEnemyStatuses, [](const auto& s) { return s.Num; }),
              (std::vector<int>{1, 3}));
    // Both attack rows of enemy 1 hang on the enemy of an ordinary fight; intruder fights differ
    // on this point.
    EXPECT_EQ(battle.BattleEnemyStatuses[0]->Enemy->EnemyAttacks.size(), 2u);
    // Entry 9 also names stage 10 but with type 2, so it is not in the list. Entries 5 and 7 are,
    // although the rows they reward do not exist.
    EXPECT_EQ(IdsOf(battle.StageRewardLots, [](const auto& l) { return l.StageRewardLotId; }),
              (std::vector<int>{1, 5, 6, 7, 8}));
    EXPECT_EQ(battle.StageRewardLots[0], (*StageRewardLotEx::FetchStageRewardLots(db))[0]);
    EXPECT_TRUE((*battles)[1]->BattleEnemyStatuses.empty());
    EXPECT_TRUE((*battles)[1]->StageRewardLots.empty());
}

TEST_F(PlayQueriesTest, IntruderFightSlotsGetOnlyTheirOwnStatusesAndEnemiesWithoutAttacks) {
    const auto db = Open(STAGES);
    const auto battles = OutbreakBattleEx::FetchOutbreakBattles(db);
    ASSERT_EQ(IdsOf(*battles, [](const OutbreakBattle& b) { return b.BattleId; }),
              (std::vector<int>{10, 20}));
    // Position 1 is fight 20, the one with two slots.
    const OutbreakBattle& battle = *(*battles)[1];
    ASSERT_EQ(battle.OutbreakBattleEnemies.size(), 2u);
    EXPECT_EQ(
        IdsOf(battle.OutbreakBattleEnemies[0]->OutbreakEnemyStatuses, [](const auto& s) { return s.Rank; }),
        (std::vector<int>{1, 2}));
    // Slot 2 has two status rows, but the one for rank 2 names enemy 9, which has no row, so only
    // rank 1 remains. The slot itself stays. A status is matched by fight and slot number
    // together; the number alone would mix in rows of fight 10.
    EXPECT_EQ(
        IdsOf(battle.OutbreakBattleEnemies[1]->OutbreakEnemyStatuses, [](const auto& s) { return s.Rank; }),
        (std::vector<int>{1}));
    // This is enemy 1, which has two attack rows and shows both in an ordinary fight. Here the
    // list is empty, so code for intruder fights cannot read attacks from it.
    EXPECT_TRUE(battle.OutbreakBattleEnemies[0]->OutbreakEnemyStatuses[0]->Enemy->EnemyAttacks.empty());
    EXPECT_EQ(battle.OutbreakRankInfos.size(), 2u);
    EXPECT_EQ(IdsOf(battle.StageRewardLots, [](const auto& l) { return l.StageRewardLotId; }),
              (std::vector<int>{10}));
    // Slot 1 of intruder fight 10 has only its own status.
    EXPECT_EQ(IdsOf((*battles)[0]->OutbreakBattleEnemies[0]->OutbreakEnemyStatuses,
                    [](const auto& s) { return s.EnemyId; }),
              (std::vector<int>{2}));
    // Intruder fight 10 gets only entry 9, while the ordinary fight with the same id gets the
    // other five entries of stage 10.
    EXPECT_EQ(IdsOf((*battles)[0]->StageRewardLots, [](const auto& l) { return l.StageRewardLotId; }),
              (std::vector<int>{9}));
}

TEST_F(PlayQueriesTest, CampaignsOfEveryDateWithTheirTargets) {
    const auto db = Open(R"sql(
INSERT INTO m_campaign (campaign_id, campaign_type, start_at, end_at) VALUES (1, 1, '2019-01-01', '2019-01-02'), (2, 2, '2024-01-01', '2034-01-01');
INSERT INTO m_campaign_target (campaign_target_id, campaign_id, stage_id) VALUES (1, 2, 10), (2, 2, 11);
)sql");
    const auto campaigns = CampaignEx::FetchCampaigns(db);
    ASSERT_EQ(campaigns->size(), 2u);
    // Campaign 1 ended in January 2019 and is returned all the same, so callers have to check the
    // dates. Both targets name campaign 2, which leaves this list empty.
    EXPECT_TRUE((*campaigns)[0]->CampaignTargets.empty());
    EXPECT_EQ(IdsOf((*campaigns)[1]->CampaignTargets, [](const auto& t) { return t.StageId; }),
              (std::vector<int>{10, 11}));
}

}  // namespace
}  // namespace VRDA::Tests::Db
