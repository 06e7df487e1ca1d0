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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::ShopProduct);
