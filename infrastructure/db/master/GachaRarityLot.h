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

inline const ::Platform::Sqlite::RowMap<GachaRarityLot>& GachaRarityLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaRarityLot> map{
        "m_gacha_rarity_lot",
        {KeyColumn("gacha_rarity_lot_id", &GachaRarityLot::GachaRarityLotId),
         KeyColumn("rarity", &GachaRarityLot::Rarity), Column("ratio", &GachaRarityLot::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
