#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_gacha_group_image. The background of a gacha group, by its resource code.
struct GachaGroupImage {
    std::string ResourceCode;
    std::string GachaBg;

    static const ::Platform::Sqlite::RowMap<GachaGroupImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<GachaGroupImage>& GachaGroupImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaGroupImage> map{
        "m_gacha_group_image",
        {KeyColumn("resource_code", &GachaGroupImage::ResourceCode),
         Column("gacha_bg", &GachaGroupImage::GachaBg)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
