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

inline const ::Platform::Sqlite::RowMap<EnemyAttack>& EnemyAttack::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EnemyAttack> map{
        "m_enemy_attack",
        {KeyColumn("enemy_id", &EnemyAttack::EnemyId), KeyColumn("attack_id", &EnemyAttack::AttackId),
         Column("effect_area", &EnemyAttack::SpecialSkillEffectArea),
         Column("effect_value", &EnemyAttack::EffectValue), Column("ratio", &EnemyAttack::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
