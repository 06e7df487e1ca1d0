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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleCardBgm);
