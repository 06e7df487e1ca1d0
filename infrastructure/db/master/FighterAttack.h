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

inline const ::Platform::Sqlite::RowMap<FighterAttack>& FighterAttack::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterAttack> map{
        "m_fighter_attack",
        {KeyColumn("fighter_id", &FighterAttack::FighterId), KeyColumn("attack_id", &FighterAttack::AttackId),
         Column("effect_area", &FighterAttack::EffectArea),
         Column("effect_value", &FighterAttack::EffectValue), Column("ratio", &FighterAttack::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
