/*
 * Chooses which of a product row's two store ids becomes the domain's product id, according to the
 * platform.
 */
#include "infrastructure/db/master/ShopProductExt.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::DB::Master {

Domain::Shop::PlatformProductId ShopProductExt::CreatePlatformProductId(
    const ShopProduct& product, ShopProductItem::PlatformType platform) {
    switch (platform) {
        case ShopProductItem::PlatformType::Android:
            return Domain::Shop::PlatformProductId(product.GoogleProductId);
        case ShopProductItem::PlatformType::IOS:
            return Domain::Shop::PlatformProductId(product.AppleProductId);
        // Reached when a number other than 1 or 2 was cast to PlatformType, for example 3.
        default:
            throw Platform::InvalidOperationException("unknown platform");
    }
}

}  // namespace VRDA::Infrastructure::DB::Master
