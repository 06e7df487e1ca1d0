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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::ShopProductImage);
