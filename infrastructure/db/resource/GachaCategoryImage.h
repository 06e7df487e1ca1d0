#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_gacha_category_image. The banner of a gacha category, by its resource code.
struct GachaCategoryImage {
    std::string ResourceCode;
    std::string GachaBannerBig;

    static const ::Platform::Sqlite::RowMap<GachaCategoryImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<GachaCategoryImage>& GachaCategoryImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaCategoryImage> map{
        "m_gacha_category_image",
        {KeyColumn("resource_code", &GachaCategoryImage::ResourceCode),
         Column("gacha_banner_big", &GachaCategoryImage::GachaBannerBig)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
