/*
 * Reports purchasing as unavailable to the listener through DeliverLater, holding it only weakly,
 * so a listener gone by then gets no call.
 */
#include "platform/store/DesktopStore.h"

#include "platform/store/IStoreListener.h"
#include "platform/store/StoreDelivery.h"

namespace Platform::Store {

void DesktopStore::Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder&) {
    DeliverLater([listener = std::move(listener)] {
        if (auto held = listener.lock()) {
            held->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        }
    });
}

}  // namespace Platform::Store
