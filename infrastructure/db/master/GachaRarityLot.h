#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_gacha_rarity_lot. Part of the file's schema; the client does not read it.
struct GachaRarityLot {
    std::int32_t GachaRarityLotId = 0;
    std::int32_t Rarity = 1;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<GachaRarityLot>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaRarityLot);
