/*
 * Loads a banner's picture in the size its type calls for and places it in the image, and turns a
 * tap into a run of the registered callback.
 */
#include "ui/scene/mypage/myp001/ui/Banner.h"

#include "platform/ui/Image.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

using Type = Infrastructure::Data::Mypage::BannerData::BannerType;

Platform::Engine::OwnedTask<void> Banner::Init(
    Infrastructure::Data::Shared<Infrastructure::Data::Mypage::BannerData> data) {
    if (!data)
        co_return;
    Project::AssetLoader& loader = *Project::SceneRoot::I()->Asset();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading;
    switch (data->Type()) {
        case Type::Campaign:
        case Type::Gacha:
            loading = loader.LoadBannerMypageLarge(data->ThumbnailResourceID());
            break;
        case Type::DropEvent:
        case Type::IntrusionEvent:
            loading = loader.LoadBannerMypageSmall(data->ThumbnailResourceID());
            break;
        // Any other type ends here with nothing loaded, so the image keeps the sprite it had.
        default:
            co_return;
    }
    std::shared_ptr<Platform::Assets::Sprite> sprite = co_await loading;
    // A banner built with a null image still waits for the load, then drops the sprite.
    if (m_image)
        m_image->SetSprite(std::move(sprite));
}

void Banner::OnClickButton() {
    Platform::Task<void> click = RunClick();
    (void)click;
}

Platform::Engine::OwnedTask<void> Banner::RunClick() {
    if (!m_onClickButtonCallback)
        co_return;
    // The copy lives in the coroutine frame, so registering another callback during the await
    // cannot destroy the captures this run still uses.
    const ClickCallback callback = m_onClickButtonCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
