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

inline const ::Platform::Sqlite::RowMap<BattleBgm>& BattleBgm::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleBgm> map{
        "m_battle_bgm",
        {KeyColumn("resource_code", &BattleBgm::ResourceCode), Column("music", &BattleBgm::Music)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
