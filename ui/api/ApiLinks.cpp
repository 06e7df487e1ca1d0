/*
 * Keeps the two links in function-local statics, which registration swaps and the accessors
 * dereference, throwing while a slot is empty.
 */
#include "ui/api/ApiLinks.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VRDA::UI::Api {

namespace {
// Constructed on first call, so registering during another file's static initialisation still
// finds a live slot.
std::shared_ptr<IApiErrorPolicy>& PolicySlot() {
    static std::shared_ptr<IApiErrorPolicy> policy;
    return policy;
}
std::shared_ptr<IApiPlayerSink>& SinkSlot() {
    static std::shared_ptr<IApiPlayerSink> sink;
    return sink;
}
}  // namespace

std::shared_ptr<IApiErrorPolicy> ApiLinks::RegisterErrorPolicy(std::shared_ptr<IApiErrorPolicy> policy) {
    // With A registered, passing B stores B and returns A; the first registration returns null.
    return std::exchange(PolicySlot(), std::move(policy));
}

std::shared_ptr<IApiPlayerSink> ApiLinks::RegisterPlayerSink(std::shared_ptr<IApiPlayerSink> sink) {
    return std::exchange(SinkSlot(), std::move(sink));
}

IApiErrorPolicy& ApiLinks::ErrorPolicy() {
    const auto& policy = PolicySlot();
    if (!policy) {
        throw Platform::InvalidOperationException("no error policy is registered for the API adapters");
    }
    // The reference carries no ownership, so use it at once rather than keeping it across a
    // re-registration.
    return *policy;
}

IApiPlayerSink& ApiLinks::PlayerSink() {
    const auto& sink = SinkSlot();
    if (!sink) {
        throw Platform::InvalidOperationException("no player manager is registered for the API adapters");
    }
    return *sink;
}

bool ApiLinks::HasErrorPolicy() noexcept {
    return PolicySlot() != nullptr;
}

// Lets a caller test first, since PlayerSink() throws on an empty slot.
bool ApiLinks::HasPlayerSink() noexcept {
    return SinkSlot() != nullptr;
}

}  // namespace VRDA::UI::Api
