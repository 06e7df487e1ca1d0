#pragma once

#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/BannerData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// One banner of a home strip: its picture and its tap.
class Banner : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    explicit Banner(Platform::UI::Image* image) : m_image(image) {}
    Platform::UI::Image* Image() const noexcept { return m_image; }

    // The large picture on the campaign strip, the small one on the event strip.
    Platform::Engine::OwnedTask<void> Init(
        Infrastructure::Data::Shared<Infrastructure::Data::Mypage::BannerData> data);
    void RegisterClickButtonCallback(ClickCallback action) { m_onClickButtonCallback = std::move(action); }
    void OnClickButton();

private:
    Platform::Engine::OwnedTask<void> RunClick();

    Platform::UI::Image* m_image;
    ClickCallback m_onClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
