#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_gacha_voice. The voice of a drawn card, by fighter and rarity.
struct GachaVoice {
    std::int32_t CharacterId = 0;
    std::int32_t Rarity = 0;
    std::string Voice;

    static const ::Platform::Sqlite::RowMap<GachaVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<GachaVoice>& GachaVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaVoice> map{
        "m_gacha_voice",
        {KeyColumn("character_id", &GachaVoice::CharacterId), KeyColumn("rarity", &GachaVoice::Rarity),
         Column("voice", &GachaVoice::Voice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
