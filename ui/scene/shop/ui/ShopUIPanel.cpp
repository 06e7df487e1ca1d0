#include "ui/scene/shop/ui/ShopUIPanel.h"

#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Shop::UI {
namespace {

// The callback is copied into the coroutine, so it outlives a replacement made while it runs.
Platform::Task<void> Run(ShopUIPanel::ClickCallback callback) {
    Common::Card::PlayTapSound();
    if (callback) {
        Platform::Task<void> running = callback();
        co_await running;
    }
}

}  // namespace

Platform::Task<void> ShopUIPanel::OnCllickCrystalShopButton() {
    return Run(m_onClickCrystalShopButtonCallBack);
}

Platform::Task<void> ShopUIPanel::OnCllickCardFrameShopButton() {
    return Run(m_onClickCardFrameShopButtonCallBack);
}

}  // namespace VRDA::UI::Scene::Shop::UI
