#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_attack_effect. Where and how large the effect of a fighter's attack is drawn; scale in
// thousandths.
struct CharacterAttackEffect {
    std::int32_t CharacterId = 0;
    std::int32_t SkillNumber = 0;
    std::int32_t AttackScope = 0;
    std::int32_t Positioning = 0;
    std::int32_t Scale = 0;

    static const ::Platform::Sqlite::RowMap<CharacterAttackEffect>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterAttackEffect);
