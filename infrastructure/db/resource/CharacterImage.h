#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_image. The pictures of a fighter; one row per fighter, no declared key.
struct CharacterImage {
    std::int32_t CharacterId = 0;
    std::string CharaUpBody01;
    std::string CharaUpFace;
    std::string CharaUpBody01Shadow;
    std::string CharaUpBody02Shadow;
    std::string CharaTraining;
    std::string CharaTrainingShadow;
    std::string CharaFightWin;
    std::string CharaFightWinShadow;
    std::string CharaSnsIcon;
    std::string CharaPhoto;
    std::string CharaMini;
    std::string FighterIcon;

    static const ::Platform::Sqlite::RowMap<CharacterImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterImage);
