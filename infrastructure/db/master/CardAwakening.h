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

inline const ::Platform::Sqlite::RowMap<CardAwakening>& CardAwakening::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardAwakening> map{
        "m_card_awakening",
        {KeyColumn("rarity", &CardAwakening::Rarity), KeyColumn("awakening", &CardAwakening::Awakening),
         KeyColumn("item_id", &CardAwakening::ItemId), Column("quantity", &CardAwakening::Quantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
