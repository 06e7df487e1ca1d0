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

inline const ::Platform::Sqlite::RowMap<BattleEnemyStatus>& BattleEnemyStatus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleEnemyStatus> map{
        "m_battle_enemy_status",
        {KeyColumn("battle_id", &BattleEnemyStatus::BattleId), KeyColumn("num", &BattleEnemyStatus::Num),
         Column("enemy_id", &BattleEnemyStatus::EnemyId), Column("rank", &BattleEnemyStatus::Rank),
         Column("attribute", &BattleEnemyStatus::Attribute), Column("hp", &BattleEnemyStatus::Hp),
         Column("atk", &BattleEnemyStatus::Atk), Column("agi", &BattleEnemyStatus::Agi),
         Column("special_skill_id", &BattleEnemyStatus::SpecialSkillId),
         Column("special_skill_effect_area", &BattleEnemyStatus::SpecialSkillEffectArea),
         Column("special_skill_effect_value", &BattleEnemyStatus::SpecialSkillEffectValue)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
