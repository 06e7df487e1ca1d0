/*
 * Takes the shop screen from loading to leaving. OnOpen fetches the frame's data and connects the
 * panel's two buttons to the shop service, OnStart starts the music, reveals the screen and lays
 * out frame and panel, and OnClose plays the closing transition. The scene root is looked up anew
 * in each step, and the steps that need it are skipped when there is none.
 */
#include "ui/scene/shop/SceneManager.h"

#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Shop {
namespace {

using Defines::SceneConstant;

// Null when there is no scene root, so callers check before opening a shop.
Project::ShopManager* Shop() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root ? root->Shop() : nullptr;
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root) {
        root->SetActiveLoadingAnime(true);
    }
    Platform::Task<bool> call =
        Common::HeaderFooterController::Of(m_headerFooterController, "shop").CallInterface();
    const bool fetched = co_await call;
    if (!fetched) {
        // The error policy has spoken; without a way on the screen would stay blank.
        Platform::Task<Common::StalledScreenDialog::Choice> ask =
            Common::StalledScreenDialog::Open(*this, SceneConstant::Type::Shop, SceneConstant::Type::MyPage);
        // The player's choice is not read here; the opening counts as failed whichever way the
        // dialog ends.
        co_await ask;
        co_return false;
    }
    if (m_parts.shopUIPanel) {
        // The callbacks capture nothing and look the service up at each tap, so they hold no
        // pointer that could go stale. Without a service the tap completes at once.
        m_parts.shopUIPanel->RegisterOnClickCrystalShopButtonCallBack([] {
            Project::ShopManager* shop = Shop();
            return shop ? shop->OpenCrystalShop() : Platform::Tasks::CompletedTask();
        });
        m_parts.shopUIPanel->RegisterOnClickCardFrameShopButtonCallBack([] {
            Project::ShopManager* shop = Shop();
            return shop ? shop->OpenCardLimitShop() : Platform::Tasks::CompletedTask();
        });
    }
    if (root) {
        root->SetActiveLoadingAnime(false);
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root && root->Sound()) {
        root->Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    }
    if (root) {
        root->SetActiveLoadingAnime(false);
    }
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "shop");
    // The back button's event captures this, so it must not be run after the screen is gone.
    frame.SetBackButtonEvent([this] { return ChangeScene(SceneConstant::Type::MyPage); });
    if (root) {
        // Awaited before the layout starts, so navigation and panel come in only once the
        // transition has opened.
        Platform::Task<void> reveal = root->OpenTransition();
        co_await reveal;
    }
    // The three parts run side by side and the step ends with the slowest; a missing panel counts
    // as already done.
    Platform::Task<void> layout = Platform::Tasks::WhenAll(
        frame.SetNavigation(Common::Navigation::NavigationType::All, Common::Navigation::PageType::Shop,
                            Common::Navigation::NaviType::Shop),
        frame.Active(SceneConstant::Type::Shop),
        m_parts.shopUIPanel ? m_parts.shopUIPanel->Show() : Platform::Tasks::CompletedTask());
    co_await layout;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root) {
        Platform::Task<void> closing = root->CloseTransition();
        co_await closing;
    }
}

}  // namespace VRDA::UI::Scene::Shop
