#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Purchase/ProductInfo.h"
#include "platform/store/StoreTypes.h"

namespace KestroFramework::Purchase {

// The products as the store is set up with them: consumables under their ids on storeKind.
Platform::Store::ConfigurationBuilder StoreConfigurationOf(const std::vector<ProductInfo>& products,
                                                           const std::string& storeKind);

// Whether the list offers productId to this player.
bool IsOfferedToPlayer(const std::vector<ProductInfo>& products, const std::string& productId);

// Whether a store event is about the purchase held.
bool SameTransaction(const std::shared_ptr<Platform::Store::Product>& held,
                     const std::shared_ptr<Platform::Store::Product>& event);

// Why the store could not be set up, as the error and text a router's caller is told; both routers
// number the errors apart but name them alike. A reason without its own error still ends getting
// ready, so the caller is not left waiting.
template <class Error>
std::pair<Error, std::string> StoreSetUpFailureOf(Platform::Store::InitializationFailureReason reason) {
    using Platform::Store::InitializationFailureReason;
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return {Error::StoreIAP_Initialize_PurchasingUnavailable,
                    "In-App Purchases disabled in device settings."};
        case InitializationFailureReason::NoProductsAvailable:
            return {Error::StoreIAP_Initialize_NoProductsAvailable, "No products available for purchase."};
        case InitializationFailureReason::AppNotKnown:
            return {Error::StoreIAP_Initialize_AppNowKnown, "The store reported the app as unknown."};
        case InitializationFailureReason::Unknown:
            break;
    }
    return {Error::StoreIAP_Initialize_PurchasingUnavailable,
            "The store could not be set up: " +
                std::string(Platform::Store::InitializationFailureReasonName(reason)) + "."};
}

}  // namespace KestroFramework::Purchase
