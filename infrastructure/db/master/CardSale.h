/*
 * Describes what selling a card yields and how that row maps to its table. Rarity, awakening and
 * item together form the key, so selling one kind of card can yield several items, with one row
 * and one quantity for each.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_card_sale. What selling a card yields.
struct CardSale {
    std::int32_t Rarity = 0;
    std::int32_t Awakening = 0;
    std::int32_t ItemId = 0;
    std::int32_t Quantity = 0;

    static const ::Platform::Sqlite::RowMap<CardSale>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardSale>& CardSale::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSale> map{
        "m_card_sale",
        {KeyColumn("rarity", &CardSale::Rarity), KeyColumn("awakening", &CardSale::Awakening),
         KeyColumn("item_id", &CardSale::ItemId), Column("quantity", &CardSale::Quantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
