#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_skill_text_image. The name pictures of a fighter's special attacks, by side (1 player, 2
// enemy).
struct CharacterSkillTextImage {
    std::int32_t CharacterId = 0;
    std::int32_t Target = 0;
    std::string Skill1;
    std::string Skill2;

    static const ::Platform::Sqlite::RowMap<CharacterSkillTextImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterSkillTextImage);
