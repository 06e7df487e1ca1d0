/*
 * Supplies the desktop's topic subscriptions, where both operations ignore the topic name and
 * answer NotAvailable. The accessor and the test replacement share one lazily built holder, so
 * both see the same instance.
 */
#include <memory>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/device/IPushTopics.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

class DesktopPushTopics final : public IPushTopics {
public:
    // The refusal is an ordinary task result, not an exception, so callers must look at the
    // TopicChange they get.
    Platform::Task<TopicChange> Subscribe(std::string) override { co_return TopicChange::NotAvailable; }
    Platform::Task<TopicChange> Unsubscribe(std::string) override { co_return TopicChange::NotAvailable; }
};

LazyInstance<IPushTopics>& Holder() {
    static LazyInstance<IPushTopics> instance("PushTopics",
                                              [] { return std::make_shared<DesktopPushTopics>(); });
    return instance;
}

}  // namespace

IPushTopics& PushTopics::Instance() {
    return Holder().Get();
}

IPushTopics* PushTopics::SetForTesting(IPushTopics* topics) {
    return Holder().SetForTesting(topics);
}

}  // namespace VRDA::Infrastructure::Repository::Device
