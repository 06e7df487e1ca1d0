#pragma once

#include <memory>

#include "platform/store/StoreTypes.h"

namespace Platform::Store {

class IStoreController;

// Extensions a store may offer beside its controller; the client uses none.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

// Told by the store of the outcome of its initialisation and of each purchase, on the thread that
// initialised it, always on a later turn than the call that caused it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(std::shared_ptr<Product> product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
};

}  // namespace Platform::Store
