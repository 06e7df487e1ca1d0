#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fight_fighter_image. A fighter's pictures in a fight, by side (1 player, 2 enemy) and face (1
// normal, 2 gauge full, 3 low HP, 4 using a skill).
struct FightFighterImage {
    std::int32_t CharacterId = 0;
    std::int32_t Target = 0;
    std::int32_t FaceId = 0;
    std::string FightVs;
    std::string FightHeader;
    std::string FightSp;
    std::string FightSsp;

    static const ::Platform::Sqlite::RowMap<FightFighterImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightFighterImage);
