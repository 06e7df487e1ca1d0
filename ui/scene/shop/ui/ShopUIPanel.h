#pragma once

#include <functional>

#include "platform/async/Task.h"
#include "ui/shell/common/UIPanelBase.h"

namespace VRDA::UI::Scene::Shop::UI {

// The shop screen's two buttons: the crystal shop and the card-frame shop.
class ShopUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    void RegisterOnClickCrystalShopButtonCallBack(ClickCallback callback) {
        m_onClickCrystalShopButtonCallBack = std::move(callback);
    }
    void RegisterOnClickCardFrameShopButtonCallBack(ClickCallback callback) {
        m_onClickCardFrameShopButtonCallBack = std::move(callback);
    }

    // Bound to the two buttons: the tap sound, then the registered callback, awaited.
    Platform::Task<void> OnCllickCrystalShopButton();
    Platform::Task<void> OnCllickCardFrameShopButton();

private:
    ClickCallback m_onClickCrystalShopButtonCallBack;
    ClickCallback m_onClickCardFrameShopButtonCallBack;
};

}  // namespace VRDA::UI::Scene::Shop::UI
