/*
 * Describes one enemy's stats in an intruder fight and binds them to their table columns, with the
 * column list defined inline in this header.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// A forward declaration is enough for the shared_ptr below; code that looks inside the enemy has
// to include the full type.
struct Enemy;

// Row of m_outbreak_enemy_status. The enemy at a position of an intruder fight for one rank.
struct OutbreakEnemyStatus {
    std::int32_t BattleId = 0;
    std::int32_t Num = 1;
    // Third part of the key: position 1 of fight 3 has separate rows for rank 10 and rank 20.
    std::int32_t Rank = 0;
    std::int32_t EnemyId = 0;
    std::int32_t SpecialSkillId = 1;
    std::int32_t SpecialSkillEffectArea = 0;
    std::int32_t SpecialSkillEffectValue = 0;
    std::int32_t Hp = 0;
    std::int32_t Atk = 0;
    std::int32_t Agi = 0;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::Enemy> Enemy;

    static const ::Platform::Sqlite::RowMap<OutbreakEnemyStatus>& Map();
};

// Being inline, this definition can be included by several source files, which then share one map.
// The Enemy pointer has no column, so a plain read leaves it null.
inline const ::Platform::Sqlite::RowMap<OutbreakEnemyStatus>& OutbreakEnemyStatus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakEnemyStatus> map{
        "m_outbreak_enemy_status",
        {KeyColumn("battle_id", &OutbreakEnemyStatus::BattleId), KeyColumn("num", &OutbreakEnemyStatus::Num),
         KeyColumn("rank", &OutbreakEnemyStatus::Rank), Column("enemy_id", &OutbreakEnemyStatus::EnemyId),
         Column("special_skill_id", &OutbreakEnemyStatus::SpecialSkillId),
         Column("special_skill_effect_area", &OutbreakEnemyStatus::SpecialSkillEffectArea),
         Column("special_skill_effect_value", &OutbreakEnemyStatus::SpecialSkillEffectValue),
         Column("hp", &OutbreakEnemyStatus::Hp), Column("atk", &OutbreakEnemyStatus::Atk),
         Column("agi", &OutbreakEnemyStatus::Agi)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
