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
    std::string SpecialSkillText;

    std::string DisplaySpecialSkillName() const { return DisplayText(SpecialSkillName); }
    std::string DisplaySpecialSkillText() const { return DisplayText(SpecialSkillText); }

    static const ::Platform::Sqlite::RowMap<CardSpecialSkill>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSpecialSkill);
