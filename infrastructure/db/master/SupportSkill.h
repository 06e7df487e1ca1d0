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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::SupportSkill);
