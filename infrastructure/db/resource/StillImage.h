#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_still_image. A still and its album thumbnail, by the still's resource code.
struct StillImage {
    std::string ResourceCode;
    std::string Image;
    std::string Thumbnail;

    static const ::Platform::Sqlite::RowMap<StillImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<StillImage>& StillImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StillImage> map{
        "m_still_image",
        {KeyColumn("resource_code", &StillImage::ResourceCode), Column("image", &StillImage::Image),
         Column("thumbnail", &StillImage::Thumbnail)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
