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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Enemy);
