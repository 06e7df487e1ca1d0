#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct EnemyAttack;

// Row of m_enemy. One enemy character.
struct Enemy {
    std::int32_t EnemyId = 0;
    std::int32_t EnemyCharactorType = 0;
    std::string EnemyName;
    std::string RomanName;
    std::string EnemyFirstName;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const EnemyAttack>> EnemyAttacks;

    static const ::Platform::Sqlite::RowMap<Enemy>& Map();
};

inline const ::Platform::Sqlite::RowMap<Enemy>& Enemy::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Enemy> map{
        "m_enemy",
        {KeyColumn("enemy_id", &Enemy::EnemyId), Column("enemy_charactor_type", &Enemy::EnemyCharactorType),
         Column("enemy_name", &Enemy::EnemyName), Column("roman_name", &Enemy::RomanName),
         Column("enemy_first_name", &Enemy::EnemyFirstName)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
