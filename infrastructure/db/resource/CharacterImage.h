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

inline const ::Platform::Sqlite::RowMap<CharacterImage>& CharacterImage::Map() {
    using ::Platform::Sqlite::Column;
    static const ::Platform::Sqlite::RowMap<CharacterImage> map{
        "m_character_image",
        {Column("character_id", &CharacterImage::CharacterId),
         Column("chara_up_body_01", &CharacterImage::CharaUpBody01),
         Column("chara_up_face", &CharacterImage::CharaUpFace),
         Column("chara_up_body_01_shadow", &CharacterImage::CharaUpBody01Shadow),
         Column("chara_up_body_02_shadow", &CharacterImage::CharaUpBody02Shadow),
         Column("chara_traning", &CharacterImage::CharaTraining),
         Column("chara_traning_shadow", &CharacterImage::CharaTrainingShadow),
         Column("chara_fight_win", &CharacterImage::CharaFightWin),
         Column("chara_fight_win_shadow", &CharacterImage::CharaFightWinShadow),
         Column("chara_sns_icon", &CharacterImage::CharaSnsIcon),
         Column("chara_photo", &CharacterImage::CharaPhoto), Column("chara_mini", &CharacterImage::CharaMini),
         Column("fighter_icon", &CharacterImage::FighterIcon)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
