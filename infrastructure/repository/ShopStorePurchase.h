#pragma once

#include <string>

#include "infrastructure/repository/IStorePurchase.h"

namespace VRDA::Infrastructure::Repository {

// The store purchase of the running app framework. Tests stand a fake in by the name
// "ShopStorePurchase" (InstanceResets::SetStandIn) before the shop repository is made.
class ShopStorePurchase {
public:
    ShopStorePurchase() = delete;

    class ShopStorePurchaseImpl final : public IStorePurchase {
    public:
        bool IsReady() const override;
        void Purchase(const std::string& purchaseId, const std::string& productId, Done done,
                      Failed failed) override;
    };

    static IStorePurchase& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
