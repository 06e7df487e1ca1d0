#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct OutbreakBattleEnemy;
struct OutbreakRankInfo;
struct StageRewardLot;

// Row of m_outbreak_battle. One intruder fight.
struct OutbreakBattle {
    std::int32_t BattleId = 0;
    std::int32_t DropBoxLotId = 0;
    std::int32_t AddFighterExp = 0;
    std::int32_t AddFighterFavorite = 0;
    std::int32_t AddFighterFavoriteBonus = 0;
    std::int32_t AddPlayerExp = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const OutbreakBattleEnemy>> OutbreakBattleEnemies;
    std::vector<std::shared_ptr<const OutbreakRankInfo>> OutbreakRankInfos;
    // The m_stage_reward_lot rows of stage type 2 and this fight.
    std::vector<std::shared_ptr<const StageRewardLot>> StageRewardLots;

    static const ::Platform::Sqlite::RowMap<OutbreakBattle>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakBattle);
