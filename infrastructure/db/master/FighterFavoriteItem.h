#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_fighter_favorite_item. Part of the file's schema; the client does not read it.
struct FighterFavoriteItem {
    std::int32_t FighterId = 0;
    std::int32_t ItemId = 0;

    static const ::Platform::Sqlite::RowMap<FighterFavoriteItem>& Map();
};

inline const ::Platform::Sqlite::RowMap<FighterFavoriteItem>& FighterFavoriteItem::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterFavoriteItem> map{
        "m_fighter_favorite_item",
        {KeyColumn("fighter_id", &FighterFavoriteItem::FighterId),
         KeyColumn("item_id", &FighterFavoriteItem::ItemId)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
