#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_gacha_image. The name pictures of a drawn card, by fighter and rarity.
struct CharacterGachaImage {
    std::int32_t CharacterId = 0;
    std::int32_t Rarity = 0;
    std::string CharaName;
    std::string CharaNameRuby;
    std::string CharaNameSign;

    static const ::Platform::Sqlite::RowMap<CharacterGachaImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterGachaImage);
