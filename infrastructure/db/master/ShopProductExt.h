#pragma once

#include "domain/shop/PlatformProductId.h"
#include "infrastructure/db/master/ShopProduct.h"
#include "infrastructure/db/master/ShopProductItem.h"

namespace VRDA::Infrastructure::DB::Master {

class ShopProductExt {
public:
    ShopProductExt() = delete;

    // The store's product id of the product on that platform (even when empty); any other
    // platform throws InvalidOperationException.
    static Domain::Shop::PlatformProductId CreatePlatformProductId(const ShopProduct& product,
                                                                   ShopProductItem::PlatformType platform);
};

}  // namespace VRDA::Infrastructure::DB::Master
