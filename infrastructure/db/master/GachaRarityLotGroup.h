#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_gacha_rarity_lot_group. Part of the file's schema; the client does not read it.
struct GachaRarityLotGroup {
    std::int32_t GachaRarityLotGroupId = 0;
    std::int32_t GachaRarityLotId = 0;
    std::int32_t SortNum = 0;
    std::int32_t DrawQuantity = 0;

    static const ::Platform::Sqlite::RowMap<GachaRarityLotGroup>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaRarityLotGroup);
