/*
 * Posts a callback to the current synchronisation context, or calls it before returning when there
 * is none.
 */
#include "platform/store/StoreDelivery.h"

#include "platform/async/SynchronizationContext.h"

namespace Platform::Store {

void DeliverLater(UniqueFunction<void()> fn) {
    if (auto context = SynchronizationContext::Current()) {
        context->Post(std::move(fn));
        return;
    }
    fn();
}

}  // namespace Platform::Store
