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

inline const ::Platform::Sqlite::RowMap<CharacterGachaImage>& CharacterGachaImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterGachaImage> map{
        "m_character_gacha_image",
        {KeyColumn("character_id", &CharacterGachaImage::CharacterId),
         KeyColumn("rarity", &CharacterGachaImage::Rarity),
         Column("chara_name", &CharacterGachaImage::CharaName),
         Column("chara_name_ruby", &CharacterGachaImage::CharaNameRuby),
         Column("chara_name_sign", &CharacterGachaImage::CharaNameSign)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
