#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_shop_product_image. The picture of a shop product, by its resource code.
struct ShopProductImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<ShopProductImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<ShopProductImage>& ShopProductImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ShopProductImage> map{
        "m_shop_product_image",
        {KeyColumn("resource_code", &ShopProductImage::ResourceCode),
         Column("image", &ShopProductImage::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
