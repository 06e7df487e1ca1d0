#pragma once

#include <memory>

#include "framework/IShopService.h"

namespace VRDA::Tests::Support {

// The shop service as the framework sees it: an age flag the test sets, and a count of the purchases
// reported to it.
class FakeShopService final : public KestroFramework::IShopService {
public:
    // Makes one and registers it (a KestroTestGuard puts the previous registration back).
    static std::shared_ptr<FakeShopService> Install(bool registeredAge = true) {
        auto service = std::make_shared<FakeShopService>();
        service->registeredAge = registeredAge;
        Register(service);
        return service;
    }

    bool IsRegisteredAge() const override { return registeredAge; }
    void PaidPurchase() override { ++paidPurchases; }

    bool registeredAge = false;
    int paidPurchases = 0;
};

}  // namespace VRDA::Tests::Support
