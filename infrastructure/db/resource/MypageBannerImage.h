#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_mypage_banner_image. The picture of a home-screen banner, by its resource code.
struct MypageBannerImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<MypageBannerImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::MypageBannerImage);
