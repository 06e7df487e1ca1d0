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

inline const ::Platform::Sqlite::RowMap<FightFighterImage>& FightFighterImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightFighterImage> map{
        "m_fight_fighter_image",
        {KeyColumn("character_id", &FightFighterImage::CharacterId),
         KeyColumn("target", &FightFighterImage::Target), KeyColumn("face_id", &FightFighterImage::FaceId),
         Column("fight_vs", &FightFighterImage::FightVs),
         Column("fight_header", &FightFighterImage::FightHeader),
         Column("fight_sp", &FightFighterImage::FightSp), Column("fight_ssp", &FightFighterImage::FightSsp)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
