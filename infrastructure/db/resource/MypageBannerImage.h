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

inline const ::Platform::Sqlite::RowMap<MypageBannerImage>& MypageBannerImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MypageBannerImage> map{
        "m_mypage_banner_image",
        {KeyColumn("resource_code", &MypageBannerImage::ResourceCode),
         Column("image", &MypageBannerImage::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
