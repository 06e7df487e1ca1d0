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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightListBackGround);
