#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_battle_bgm. The music of a fight or intruder fight, by its resource code.
struct BattleBgm {
    std::string ResourceCode;
    std::string Music;

    static const ::Platform::Sqlite::RowMap<BattleBgm>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleBgm);
