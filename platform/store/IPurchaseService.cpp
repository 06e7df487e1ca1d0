#include "platform/store/IPurchaseService.h"

#include <atomic>

#include "platform/core/Settings.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/SimulatedStore.h"

namespace Platform::Store {

namespace {

std::atomic<IPurchaseService*> g_override{nullptr};

}  // namespace

IPurchaseService& IPurchaseService::Instance() {
    if (IPurchaseService* replaced = g_override.load()) {
        return *replaced;
    }
    // The store the device has is fixed for the process; so is the development choice.
    static const bool simulated = Settings::Instance().Get(USE_SIMULATED_STORE);
    if (simulated) {
        static SimulatedStore store = SimulatedStore::ForDevelopment();
        return store;
    }
    static DesktopStore store;
    return store;
}

IPurchaseService* IPurchaseService::SetInstanceForTesting(IPurchaseService* service) {
    return g_override.exchange(service);
}

}  // namespace Platform::Store
