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

inline const ::Platform::Sqlite::RowMap<CardLimitBreak>& CardLimitBreak::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardLimitBreak> map{
        "m_card_limit_break",
        {KeyColumn("rarity", &CardLimitBreak::Rarity), KeyColumn("attribute", &CardLimitBreak::Attribute),
         KeyColumn("limit_break", &CardLimitBreak::LimitBreak), KeyColumn("item_id", &CardLimitBreak::ItemId),
         Column("quantity", &CardLimitBreak::Quantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
