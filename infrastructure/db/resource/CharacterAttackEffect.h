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

inline const ::Platform::Sqlite::RowMap<CharacterAttackEffect>& CharacterAttackEffect::Map() {
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterAttackEffect> map{
        "m_character_attack_effect",
        {KeyColumn("character_id", &CharacterAttackEffect::CharacterId),
         KeyColumn("skill_number", &CharacterAttackEffect::SkillNumber),
         KeyColumn("attack_scope", &CharacterAttackEffect::AttackScope),
         KeyColumn("positioning", &CharacterAttackEffect::Positioning),
         KeyColumn("scale", &CharacterAttackEffect::Scale)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
