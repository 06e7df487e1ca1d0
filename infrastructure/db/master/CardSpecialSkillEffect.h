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

inline const ::Platform::Sqlite::RowMap<CardSpecialSkillEffect>& CardSpecialSkillEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSpecialSkillEffect> map{
        "m_card_special_skill_effect",
        {KeyColumn("card_id", &CardSpecialSkillEffect::CardId),
         KeyColumn("rank", &CardSpecialSkillEffect::Rank),
         Column("effect_value", &CardSpecialSkillEffect::EffectValue)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
