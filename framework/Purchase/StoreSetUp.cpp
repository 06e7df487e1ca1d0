/*
 * Stateless helpers that turn a product list into the store's configuration, look up whether a
 * product is offered, and match store events to a held purchase.
 */
#include "framework/Purchase/StoreSetUp.h"

namespace KestroFramework::Purchase {

Platform::Store::ConfigurationBuilder StoreConfigurationOf(const std::vector<ProductInfo>& products,
                                                           const std::string& storeKind) {
    Platform::Store::ConfigurationBuilder builder;
    // Availability is not checked here: products closed to this player are registered too, and
    // IsOfferedToPlayer tells them apart.
    for (const ProductInfo& info : products) {
        builder.AddProduct(info.productId, Platform::Store::ProductType::Consumable,
                           {{storeKind, info.platformProductId}});
    }
    return builder;
}

bool IsOfferedToPlayer(const std::vector<ProductInfo>& products, const std::string& productId) {
    bool available = false;
    for (const ProductInfo& info : products) {
        // One available entry is enough if an id is listed twice; an empty list gives false.
        available = available || (info.productId == productId && info.isAvailableToThisPlayer);
    }
    return available;
}

bool SameTransaction(const std::shared_ptr<Platform::Store::Product>& held,
                     const std::shared_ptr<Platform::Store::Product>& event) {
    // Compares ids, not pointers; a null on either side never matches.
    return held != nullptr && event != nullptr && held->transactionID == event->transactionID;
}

}  // namespace KestroFramework::Purchase
