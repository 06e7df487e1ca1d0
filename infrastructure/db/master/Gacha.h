#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_gacha. One way to draw.
struct Gacha {
    enum class GachaLimitType { None = 1, Daily = 2, Total = 3 };

    std::int32_t GachaId = 0;
    std::string GachaName;
    std::int32_t GachaGroupId = 0;
    std::int32_t CurrencyType = 1;
    std::int32_t ItemId = 0;
    std::int32_t Price = 0;
    std::int32_t GachaRarityLotGroupId = 0;
    std::int32_t DispDrawQuantity = 0;
    std::int32_t LimitType = 1;
    std::int32_t CountLimit = 0;
    std::string Description1;
    std::string Description2;

    std::string DisplayDescription1() const { return DisplayText(Description1); }
    std::string DisplayDescription2() const { return DisplayText(Description2); }

    static const ::Platform::Sqlite::RowMap<Gacha>& Map();
};

inline const ::Platform::Sqlite::RowMap<Gacha>& Gacha::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Gacha> map{
        "m_gacha",
        {KeyColumn("gacha_id", &Gacha::GachaId), Column("gacha_name", &Gacha::GachaName),
         Column("gacha_group_id", &Gacha::GachaGroupId), Column("currency_type", &Gacha::CurrencyType),
         Column("item_id", &Gacha::ItemId), Column("price", &Gacha::Price),
         Column("gacha_rarity_lot_group_id", &Gacha::GachaRarityLotGroupId),
         Column("disp_draw_quantity", &Gacha::DispDrawQuantity), Column("limit_type", &Gacha::LimitType),
         Column("count_limit", &Gacha::CountLimit), Column("description_1", &Gacha::Description1),
         Column("description_2", &Gacha::Description2)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
