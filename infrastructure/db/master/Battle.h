#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/Weekday.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct BattleEnemyStatus;
struct StageRewardLot;

// Row of m_battle. One weekday fight.
struct Battle {
    std::int32_t BattleId = 0;
    std::string BattleName;
    std::int32_t RecommendRank = 0;
    std::int32_t Difficulty = 0;
    std::int32_t Attribute = 0;
    std::int32_t Weekday = 0;
    std::int32_t DropBoxLotId = 0;
    std::int32_t AddPlayerExp = 0;
    std::int32_t AddFighterExp = 0;
    std::int32_t AddFighterFavorite = 0;
    std::int32_t AddFighterFavoriteBonus = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    // The enemy team, each with its enemy row.
    std::vector<std::shared_ptr<const BattleEnemyStatus>> BattleEnemyStatuses;
    // The m_stage_reward_lot rows of stage type 1 and this fight.
    std::vector<std::shared_ptr<const StageRewardLot>> StageRewardLots;

    // The day on which the fight can be started (weekday 7 is Sunday).
    Platform::DayOfWeek DayOfWeek() const { return WeekdayToDayOfWeek(Weekday); }

    static const ::Platform::Sqlite::RowMap<Battle>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Battle);
