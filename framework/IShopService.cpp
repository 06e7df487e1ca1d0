/*
 * Keeps one process-wide service in a local static that the static methods share; registering
 * another replaces it.
 */
#include "framework/IShopService.h"

namespace KestroFramework {

namespace {
std::shared_ptr<IShopService>& Slot() {
    static std::shared_ptr<IShopService> service;
    return service;
}
}  // namespace

void IShopService::Register(std::shared_ptr<IShopService> service) {
    Slot() = std::move(service);
}

// The caller becomes a co-owner, so the service outlives its replacement while still in use.
std::shared_ptr<IShopService> IShopService::Registered() {
    return Slot();
}

bool IShopService::IsAgeRegistered() {
    const auto& service = Slot();
    return service != nullptr && service->IsRegisteredAge();
}

}  // namespace KestroFramework
