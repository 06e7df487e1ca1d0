/*
 * Describes a row of special login bonus pictures together with its column map, all in the header,
 * so no separate source has to supply Map.
 */
#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_special_login_reward_image. The pictures of a special login bonus screen, by the bonus's resource
// code.
struct SpecialLoginRewardImage {
    std::string ResourceCode;
    std::string LogBackGround;
    std::string LogLogo;
    std::string LogCharaStanding;
    std::string LogCardImage;

    static const ::Platform::Sqlite::RowMap<SpecialLoginRewardImage>& Map();
};

// Defined outside the struct, the function needs inline so that several sources can include this
// header without duplicate definitions. The static map inside is still a single object for the
// whole program.
inline const ::Platform::Sqlite::RowMap<SpecialLoginRewardImage>& SpecialLoginRewardImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SpecialLoginRewardImage> map{
        "m_special_login_reward_image",
        {KeyColumn("resource_code", &SpecialLoginRewardImage::ResourceCode),
         Column("log_back_ground", &SpecialLoginRewardImage::LogBackGround),
         Column("log_logo", &SpecialLoginRewardImage::LogLogo),
         Column("log_chara_standing", &SpecialLoginRewardImage::LogCharaStanding),
         Column("log_card_image", &SpecialLoginRewardImage::LogCardImage)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
