#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fight_list_back_ground. Backgrounds of the fight list; the client does not read them.
struct FightListBackGround {
    std::int32_t FightListBgId = 0;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<FightListBackGround>& Map();
};

inline const ::Platform::Sqlite::RowMap<FightListBackGround>& FightListBackGround::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightListBackGround> map{
        "m_fight_list_back_ground",
        {KeyColumn("fight_list_bg_id", &FightListBackGround::FightListBgId),
         Column("image", &FightListBackGround::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
