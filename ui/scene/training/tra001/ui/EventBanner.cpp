/*
 * Loads an event banner's picture and passes taps on to the registered handler.
 */
#include "ui/scene/training/tra001/ui/EventBanner.h"

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Training::TRA001::UI {

Platform::Engine::OwnedTask<void> EventBanner::Init(
    Infrastructure::Data::Shared<Infrastructure::Data::Training::EventBannerData> banner) {
    // The banner must not be null, as it is read here without a check.
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Common::Card::Assets().LoadBannerEvent(banner->BannerResourceID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (picture && m_image != nullptr) {
        m_image->SetSprite(std::move(picture));
    }
}

Platform::Task<void> EventBanner::OnClickButton() {
    if (m_OnClickButtonCallback) {
        // The copy lives until the awaited task ends, so registering another handler meanwhile
        // cannot destroy the one that is running.
        Callback callback = m_OnClickButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
