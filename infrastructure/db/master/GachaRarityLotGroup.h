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

inline const ::Platform::Sqlite::RowMap<GachaRarityLotGroup>& GachaRarityLotGroup::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaRarityLotGroup> map{
        "m_gacha_rarity_lot_group",
        {KeyColumn("gacha_rarity_lot_group_id", &GachaRarityLotGroup::GachaRarityLotGroupId),
         KeyColumn("gacha_rarity_lot_id", &GachaRarityLotGroup::GachaRarityLotId),
         Column("sort_num", &GachaRarityLotGroup::SortNum),
         Column("draw_quantity", &GachaRarityLotGroup::DrawQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
