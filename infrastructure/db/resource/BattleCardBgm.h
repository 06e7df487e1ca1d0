#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_battle_card_bgm. Fight music that replaces the fight's own while the card of this resource code
// leads the team.
struct BattleCardBgm {
    std::string ResourceCode;
    std::string Music;

    static const ::Platform::Sqlite::RowMap<BattleCardBgm>& Map();
};

inline const ::Platform::Sqlite::RowMap<BattleCardBgm>& BattleCardBgm::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleCardBgm> map{
        "m_battle_card_bgm",
        {KeyColumn("resource_code", &BattleCardBgm::ResourceCode), Column("music", &BattleCardBgm::Music)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
