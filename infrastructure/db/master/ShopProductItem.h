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

inline const ::Platform::Sqlite::RowMap<ShopProductItem>& ShopProductItem::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ShopProductItem> map{
        "m_shop_product_item",
        {KeyColumn("shop_product_id", &ShopProductItem::ShopProductId),
         KeyColumn("platform", &ShopProductItem::Platform), KeyColumn("item_id", &ShopProductItem::ItemId),
         Column("quantity", &ShopProductItem::Quantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
