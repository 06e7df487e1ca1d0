#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_enemy_attack. An attack of an enemy; its values are not used by the client.
struct EnemyAttack {
    std::int32_t EnemyId = 0;
    std::int32_t AttackId = 0;
    std::int32_t SpecialSkillEffectArea = 1;
    std::int32_t EffectValue = 0;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<EnemyAttack>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EnemyAttack);
