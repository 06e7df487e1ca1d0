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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterLoginBonusImage);
