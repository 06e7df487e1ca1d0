#pragma once

#include <memory>

namespace KestroFramework {

// What the framework asks of the game's shop service, which lives in the UI shell above it: the UI
// shell registers its service at start-up. Until one is registered the age counts as not registered.
// Main thread only.
class IShopService {
public:
    virtual ~IShopService() = default;

    // Whether the shop knows the player's age (nothing sets it back to false).
    virtual bool IsRegisteredAge() const = 0;
    // A purchase the shop server accepted in the background: the shop shows fresh counts.
    virtual void PaidPurchase() = 0;

    // Null unregisters.
    static void Register(std::shared_ptr<IShopService> service);
    static std::shared_ptr<IShopService> Registered();
    // The registered service's answer; false without one.
    static bool IsAgeRegistered();
};

}  // namespace KestroFramework
