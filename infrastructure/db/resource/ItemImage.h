#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_item_image. The icon of an item, by its resource code.
struct ItemImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<ItemImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<ItemImage>& ItemImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ItemImage> map{
        "m_item_image",
        {KeyColumn("resource_code", &ItemImage::ResourceCode), Column("image", &ItemImage::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
