#pragma once

#include <memory>

#include "platform/core/ScopedInstanceOverride.h"
#include "platform/core/Setting.h"
#include "platform/store/StoreTypes.h"

namespace Platform::Store {

class IStoreListener;

// The device's in-app purchase service. Main thread only.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    // Sets the store up for the configured products. The listener is held weakly: a listener that has
    // gone by the time the store answers is told nothing. A later call replaces the listener.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener,
                            const ConfigurationBuilder& configuration) = 0;

    // Development only: the simulated store in place of the platform's.
    static constexpr Setting<bool> USE_SIMULATED_STORE{"development.simulated_store", false};

    // The simulated store when the setting asks for it, else the platform's; unless a test installed
    // another.
    static IPurchaseService& Instance();
    // Null puts the chosen one back; answers the previous replacement.
    static IPurchaseService* SetInstanceForTesting(IPurchaseService* service);
};

using ScopedPurchaseServiceOverride = ScopedInstanceOverride<IPurchaseService>;

}  // namespace Platform::Store
