#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_fighter_attack. Part of the file's schema; the client does not read it.
struct FighterAttack {
    std::int32_t FighterId = 0;
    std::int32_t AttackId = 1;
    std::int32_t EffectArea = 1;
    std::int32_t EffectValue = 0;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<FighterAttack>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterAttack);
