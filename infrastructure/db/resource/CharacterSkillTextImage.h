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

inline const ::Platform::Sqlite::RowMap<CharacterSkillTextImage>& CharacterSkillTextImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterSkillTextImage> map{
        "m_character_skill_text_image",
        {KeyColumn("character_id", &CharacterSkillTextImage::CharacterId),
         KeyColumn("target", &CharacterSkillTextImage::Target),
         Column("skill_1", &CharacterSkillTextImage::Skill1),
         Column("skill_2", &CharacterSkillTextImage::Skill2)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
