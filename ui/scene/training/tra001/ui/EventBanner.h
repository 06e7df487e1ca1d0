#pragma once

#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Training::TRA001::UI {

// An event's banner on the training list: its picture, and a tap reported to the list.
class EventBanner final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    explicit EventBanner(Platform::UI::Image* image) : m_image(image) {}
    Platform::UI::Image* Image() const noexcept { return m_image; }

    // A picture that cannot be had leaves the banner empty; it still reports taps.
    Platform::Engine::OwnedTask<void> Init(
        Infrastructure::Data::Shared<Infrastructure::Data::Training::EventBannerData> banner);
    void RegisterClickButtonCallback(Callback callback) { m_OnClickButtonCallback = std::move(callback); }
    // Bound to the banner's button.
    Platform::Task<void> OnClickButton();

private:
    Platform::UI::Image* m_image = nullptr;
    Callback m_OnClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
