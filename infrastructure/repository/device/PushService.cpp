/*
 * Supplies the desktop's push service, which reports through its dependency check that push is not
 * on the desktop and drops the handlers it is given. Access and test replacement both go through
 * one holder, so they act on the same instance.
 */
#include <memory>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/device/IPushService.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

class DesktopPushService final : public IPushService {
public:
    Platform::Task<int> CheckAndFixDependencies() override { co_return PushService::STATUS_NOT_ON_DESKTOP; }
    // Nothing ever arrives, so the handlers are not kept.
    void AddTokenReceivedHandler(std::function<void(const PushTokenReceived&)>) override {}
    void AddMessageReceivedHandler(std::function<void(const PushMessageReceived&)>) override {}
};

// The holder is a function-local static: it is built on the first call, once even with several
// threads, and does not depend on the order of global constructors.
LazyInstance<IPushService>& Holder() {
    static LazyInstance<IPushService> instance("PushService",
                                               [] { return std::make_shared<DesktopPushService>(); });
    return instance;
}

}  // namespace

IPushService& PushService::Instance() {
    return Holder().Get();
}

IPushService* PushService::SetForTesting(IPushService* service) {
    return Holder().SetForTesting(service);
}

}  // namespace VRDA::Infrastructure::Repository::Device
