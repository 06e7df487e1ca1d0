#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace Platform::Store {

// The store once initialised: its products, and the two things the client asks of it.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::vector<std::shared_ptr<Product>> Products() const = 0;
    // The product of the client's id, or null.
    virtual std::shared_ptr<Product> WithID(const std::string& id) const = 0;
    // Starts the store's purchase dialogue; the outcome reaches the listener later (ProcessPurchase or
    // OnPurchaseFailed), never inside this call. The payload goes with the transaction's receipt.
    virtual void InitiatePurchase(std::shared_ptr<Product> product, std::string payload) = 0;
    // Finishes the transaction of the product's last purchase that the listener left pending.
    virtual void ConfirmPendingPurchase(std::shared_ptr<Product> product) = 0;
};

}  // namespace Platform::Store
