#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_special_skill_effect. Special-skill power of a card per level, in tenths of a per cent.
struct CardSpecialSkillEffect {
    std::int32_t CardId = 0;
    std::int32_t Rank = 1;
    std::int32_t EffectValue = 1;

    static const ::Platform::Sqlite::RowMap<CardSpecialSkillEffect>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSpecialSkillEffect);
