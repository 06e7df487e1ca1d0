#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct ShopProductItem;

// Row of m_shop_product. A premium-currency product of the shop.
struct ShopProduct {
    std::int32_t ShopProductId = 0;
    std::string StringShopProductId;
    std::int32_t Price = 0;
    std::int32_t PaidQuantity = 0;
    std::int32_t FreeQuantity = 0;
    std::string SpecialMention;
    std::int32_t SpecialType = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t SortNum = 0;
    std::int32_t PurchaseLimit = 0;
    std::string AppleProductId;
    std::string GoogleProductId;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    // The m_shop_product_item rows of this product for the running platform.
    std::vector<std::shared_ptr<const ShopProductItem>> ShopProductItems;

    std::string DisplaySpecialMention() const { return DisplayText(SpecialMention); }

    static const ::Platform::Sqlite::RowMap<ShopProduct>& Map();
};

inline const ::Platform::Sqlite::RowMap<ShopProduct>& ShopProduct::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ShopProduct> map{
        "m_shop_product",
        {KeyColumn("shop_product_id", &ShopProduct::ShopProductId),
         Column("string_shop_product_id", &ShopProduct::StringShopProductId),
         Column("price", &ShopProduct::Price), Column("paid_quantity", &ShopProduct::PaidQuantity),
         Column("free_quantity", &ShopProduct::FreeQuantity),
         Column("special_mention", &ShopProduct::SpecialMention),
         Column("special_type", &ShopProduct::SpecialType), Column("start_at", &ShopProduct::StartAt),
         Column("end_at", &ShopProduct::EndAt), Column("sort_num", &ShopProduct::SortNum),
         Column("purchase_limit", &ShopProduct::PurchaseLimit),
         Column("apple_product_id", &ShopProduct::AppleProductId),
         Column("google_product_id", &ShopProduct::GoogleProductId),
         Column("resource_code", &ShopProduct::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
