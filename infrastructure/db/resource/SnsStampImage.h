#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_sns_stamp_image. The picture of a messenger stamp, by its resource code.
struct SnsStampImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<SnsStampImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<SnsStampImage>& SnsStampImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsStampImage> map{
        "m_sns_stamp_image",
        {KeyColumn("resource_code", &SnsStampImage::ResourceCode), Column("image", &SnsStampImage::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
