/*
 * Holds the one list of master row types and a way to run code over it at compile time.
 * MasterRecords serves purely as a list of types: no tuple object is created here, and
 * ForEachMasterRecord unpacks the list and hands each type to a callable. MasterSchemaSql uses
 * that to ask each record's Map for its table statement, so the tuple's order is also the order of
 * the statements. A new row type needs its header included here and an entry in the tuple; without
 * the entry its table is silently absent from the schema. Each listed type must provide a static
 * Map.
 */
#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "infrastructure/db/master/Battle.h"
#include "infrastructure/db/master/BattleEnemyStatus.h"
#include "infrastructure/db/master/Campaign.h"
#include "infrastructure/db/master/CampaignTarget.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Config.h"
#include "infrastructure/db/master/DropBoxLot.h"
#include "infrastructure/db/master/Enemy.h"
#include "infrastructure/db/master/EnemyAttack.h"
#include "infrastructure/db/master/ErrorCode.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventPointReward.h"
#include "infrastructure/db/master/EventRankingReward.h"
#include "infrastructure/db/master/EventRankingRewardRange.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/EventTarget.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/FighterAttack.h"
#include "infrastructure/db/master/FighterFavoriteItem.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaAdditionalReward.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/GachaCategory.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/GachaRarityLot.h"
#include "infrastructure/db/master/GachaRarityLotGroup.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/db/master/Mission.h"
#include "infrastructure/db/master/MissionCategory.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/db/master/Music.h"
#include "infrastructure/db/master/MypageBanner.h"
#include "infrastructure/db/master/OutbreakBattle.h"
#include "infrastructure/db/master/OutbreakBattleEnemy.h"
#include "infrastructure/db/master/OutbreakEnemyStatus.h"
#include "infrastructure/db/master/OutbreakLot.h"
#include "infrastructure/db/master/OutbreakRankInfo.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "infrastructure/db/master/ShopProduct.h"
#include "infrastructure/db/master/ShopProductItem.h"
#include "infrastructure/db/master/SnsFighterResponse.h"
#include "infrastructure/db/master/SnsFighterResponseLot.h"
#include "infrastructure/db/master/SnsStamp.h"
#include "infrastructure/db/master/SpLoginReward.h"
#include "infrastructure/db/master/StageRewardLot.h"
#include "infrastructure/db/master/Still.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/StoryChoiceBonus.h"
#include "infrastructure/db/master/StoryDependency.h"
#include "infrastructure/db/master/StoryPart.h"
#include "infrastructure/db/master/StoryReward.h"
#include "infrastructure/db/master/SupportSkill.h"
#include "infrastructure/db/master/Training.h"
#include "infrastructure/db/master/UserRank.h"
#include "infrastructure/db/master/Voice.h"

namespace VRDA::Infrastructure::DB::Master {

// Every row record of master.db, in schema order.
using MasterRecords =
    std::tuple<Card, CardRankLimit, CardRank, CardSkill, PassiveSkill, CardSpecialSkill,
               CardSpecialSkillEffect, CardAwakening, CardLimitBreak, CardSale, SupportSkill, Fighter,
               FighterProfile, FighterRank, FighterStatus, FighterAttack, FighterFavoriteItem, Voice, Still,
               Music, SnsStamp, SnsFighterResponseLot, SnsFighterResponse, StoryPart, StoryChapter, Story,
               StoryDependency, StoryChoiceBonus, StoryReward, Battle, BattleEnemyStatus, Enemy, EnemyAttack,
               StageRewardLot, DropBoxLot, Training, Campaign, CampaignTarget, Event, EventSpecialEffect,
               EventTarget, EventPointReward, EventRankingRewardRange, EventRankingReward, OutbreakBattle,
               OutbreakBattleEnemy, OutbreakEnemyStatus, OutbreakRankInfo, OutbreakLot, Item, ItemDispGroup,
               ItemUseEffect, GachaCategory, GachaGroup, Gacha, GachaCardLot, ShopProduct, ShopProductItem,
               GachaAdditionalReward, GachaRarityLot, GachaRarityLotGroup, Mission, MissionCategory,
               MissionReward, SpecialLoginReward, MypageBanner, UserRank, Config, ErrorCode>;

// Calls f(std::type_identity<Record>{}) for every master row record, in schema order.
template <class F>
void ForEachMasterRecord(F&& f) {
    // The lambda's parameter exists only so that the compiler can deduce Records from the tuple
    // type; std::type_identity is an empty tag, so no row is constructed. The fold over the comma
    // operator calls f from left to right: first with type_identity<Card>, then with
    // type_identity<CardRankLimit>, and so on to ErrorCode. The same f is called each time and is
    // not forwarded, because moving from it on the first call could leave nothing for the next.
    // Return values are dropped, so f must keep its results itself, as the sql string captured by
    // reference in MasterSchemaSql does. An exception from f ends the walk at that record.
    [&]<class... Records>(std::type_identity<std::tuple<Records...>>) {
        (f(std::type_identity<Records>{}), ...);
    }(std::type_identity<MasterRecords>{});
}

// The CREATE TABLE statements of every master table, separated by ";\n".
std::string MasterSchemaSql();

}  // namespace VRDA::Infrastructure::DB::Master
