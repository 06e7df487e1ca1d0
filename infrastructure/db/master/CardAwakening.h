#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_awakening. The item cost of the next awakening of a rarity.
struct CardAwakening {
    std::int32_t Rarity = 0;
    std::int32_t Awakening = 0;
    std::int32_t ItemId = 0;
    std::int32_t Quantity = 0;

    static const ::Platform::Sqlite::RowMap<CardAwakening>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardAwakening);
