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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaVoice);
