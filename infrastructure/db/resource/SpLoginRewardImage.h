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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::SpecialLoginRewardImage);
