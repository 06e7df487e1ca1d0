#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Enemy;

// Row of m_battle_enemy_status. One enemy of a fight's team; num 1 is the leader.
struct BattleEnemyStatus {
    std::int32_t BattleId = 0;
    std::int32_t Num = 0;
    std::int32_t EnemyId = 0;
    std::int32_t Rank = 0;
    std::int32_t Attribute = 0;
    std::int32_t Hp = 0;
    std::int32_t Atk = 0;
    std::int32_t Agi = 0;
    std::int32_t SpecialSkillId = 1;
    std::int32_t SpecialSkillEffectArea = 0;
    std::int32_t SpecialSkillEffectValue = 0;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::Enemy> Enemy;

    static const ::Platform::Sqlite::RowMap<BattleEnemyStatus>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::BattleEnemyStatus);
