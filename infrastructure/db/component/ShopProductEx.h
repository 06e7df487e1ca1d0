#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/ShopProduct.h"
#include "infrastructure/db/master/ShopProductItem.h"

namespace VRDA::Infrastructure::DB::Component {

// Every shop product, whatever its dates, with its items for one platform. The cache is not
// keyed by platform: the first call's platform holds until Clear (a process only ever asks for
// its own).
class ShopProductEx {
public:
    ShopProductEx() = delete;

    static Rows<Master::ShopProduct> FetchShopProducts(const DatabaseHandle& connection,
                                                       Master::ShopProductItem::PlatformType platform);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
