#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct OutbreakEnemyStatus;

// Row of m_outbreak_battle_enemy. An enemy position of an intruder fight.
struct OutbreakBattleEnemy {
    std::int32_t BattleId = 0;
    std::int32_t Num = 1;
    std::int32_t Attribute = 1;

    // Not stored: filled by the cached queries after reading.
    // The m_outbreak_enemy_status rows of this fight and position.
    std::vector<std::shared_ptr<const OutbreakEnemyStatus>> OutbreakEnemyStatuses;

    static const ::Platform::Sqlite::RowMap<OutbreakBattleEnemy>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakBattleEnemy);
