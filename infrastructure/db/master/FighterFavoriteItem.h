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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterFavoriteItem);
