#pragma once

#include "platform/store/IPurchaseService.h"
#include "platform/store/NetworkReachability.h"
#include "platform/store/SimulatedStore.h"

namespace VRDA::Tests::Support {

// A simulated store installed as the device's purchase service, and the network reported reachable,
// for as long as it lives. Tests shape the store through store and switch the network with online.
class ScopedSimulatedStore {
public:
    ScopedSimulatedStore() {
        Platform::Store::NetworkReachability::SetForTesting([this] { return online; });
    }
    ~ScopedSimulatedStore() { Platform::Store::NetworkReachability::SetForTesting(nullptr); }
    ScopedSimulatedStore(const ScopedSimulatedStore&) = delete;
    ScopedSimulatedStore& operator=(const ScopedSimulatedStore&) = delete;

    Platform::Store::SimulatedStore store;
    bool online = true;

private:
    Platform::Store::ScopedPurchaseServiceOverride m_scope{store};
};

}  // namespace VRDA::Tests::Support
