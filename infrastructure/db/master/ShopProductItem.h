#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_shop_product_item. The contents of a product on one platform.
struct ShopProductItem {
    enum class PlatformType { Android = 1, IOS = 2 };

    std::int32_t ShopProductId = 0;
    std::int32_t Platform = 0;
    std::int32_t ItemId = 0;
    std::int32_t Quantity = 0;

    static const ::Platform::Sqlite::RowMap<ShopProductItem>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::ShopProductItem);
