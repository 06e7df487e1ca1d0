#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_support_skill. The support bonus of a card by rarity and awakening, in tenths.
struct SupportSkill {
    std::int32_t Rarity = 0;
    std::int32_t Awakening = 0;
    std::int32_t EffectRatio = 0;

    static const ::Platform::Sqlite::RowMap<SupportSkill>& Map();
};

inline const ::Platform::Sqlite::RowMap<SupportSkill>& SupportSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SupportSkill> map{
        "m_support_skill",
        {KeyColumn("rarity", &SupportSkill::Rarity), KeyColumn("awakening", &SupportSkill::Awakening),
         Column("effect_ratio", &SupportSkill::EffectRatio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
