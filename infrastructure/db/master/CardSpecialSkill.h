/*
 * Holds a card's special skill as stored, together with its column list and the accessors that
 * prepare its texts for display. The card id alone is the key, so a card has at most one special
 * skill.
 */
#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_special_skill. The special skill of a card.
struct CardSpecialSkill {
    std::int32_t CardId = 0;
    std::int32_t SpecialSkillId = 1;
    std::int32_t EffectArea = 1;
    std::string SpecialSkillName;
    // May contain the placeholder CardExt::CardBodyString, which CardExt replaces with the
    // strength at the card's level.
    std::string SpecialSkillText;

    // Both accessors convert on each call and leave the stored string untouched, so code that
    // shows text should use them rather than the raw fields.
    std::string DisplaySpecialSkillName() const { return DisplayText(SpecialSkillName); }
    std::string DisplaySpecialSkillText() const { return DisplayText(SpecialSkillText); }

    static const ::Platform::Sqlite::RowMap<CardSpecialSkill>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardSpecialSkill>& CardSpecialSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSpecialSkill> map{
        "m_card_special_skill",
        {KeyColumn("card_id", &CardSpecialSkill::CardId),
         Column("special_skill_id", &CardSpecialSkill::SpecialSkillId),
         Column("effect_area", &CardSpecialSkill::EffectArea),
         Column("special_skill_name", &CardSpecialSkill::SpecialSkillName),
         Column("special_skill_text", &CardSpecialSkill::SpecialSkillText)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
