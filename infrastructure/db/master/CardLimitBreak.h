#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_limit_break. The item cost of a limit break by rarity and attribute.
struct CardLimitBreak {
    std::int32_t Rarity = 0;
    std::int32_t Attribute = 0;
    std::int32_t LimitBreak = 0;
    std::int32_t ItemId = 0;
    std::int32_t Quantity = 0;

    static const ::Platform::Sqlite::RowMap<CardLimitBreak>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardLimitBreak);
