#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_login_bonus_image. The fighter standing on the login bonus screens.
struct CharacterLoginBonusImage {
    std::int32_t CharacterId = 0;
    std::string LogStandingNormal;
    std::string LogBirthdayStanding;

    static const ::Platform::Sqlite::RowMap<CharacterLoginBonusImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<CharacterLoginBonusImage>& CharacterLoginBonusImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CharacterLoginBonusImage> map{
        "m_character_login_bonus_image",
        {KeyColumn("character_id", &CharacterLoginBonusImage::CharacterId),
         Column("log_standing_normal", &CharacterLoginBonusImage::LogStandingNormal),
         Column("log_birthday_standing", &CharacterLoginBonusImage::LogBirthdayStanding)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
