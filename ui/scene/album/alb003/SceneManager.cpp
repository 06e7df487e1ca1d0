/*
 * Opens the card album and connects its panel and dialogs, which do not know each other. Open
 * loads the card list, fills the panel and registers the callbacks; OnStart then places the zoom
 * panel, reveals the screen and shows the grid. A tapped card passes through OpenDetail, which
 * remembers it, and OpenZoom later enlarges that remembered card. Filter and sort choices travel
 * from the panel to a dialog and come back through the two OnClick handlers.
 */
#include "ui/scene/album/alb003/SceneManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "infrastructure/api/IAlbumApi.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/album/AlbumSteps.h"
#include "ui/scene/album/alb003/ui/CardAlbumSortDialog.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB003 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navigation = Common::Navigation;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;

// The instance is dereferenced without a check, so the scene root has to exist before this scene
// runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

// Open's result goes through the stalled-screen helper, so the steps in Open can simply return
// false on failure.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::CardAlbum, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = OpenAlbumFrame(frame);
    if (!co_await status)
        co_return false;
    auto listing = root.Api()->AlbumApi().GetCardAlbumListData();
    const auto cards = co_await listing;
    // The loading animation is switched off here as well as at the end, or a failed request would
    // leave it running.
    if (!cards.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    UI::CardAlbumUIPanel* panel = m_parts.cardAlbumUIPanel;
    if (panel) {
        Platform::Engine::OwnedTask<void> filling = panel->Initialize(cards.Data());
        // The panel is filled before its callbacks are registered and before the sort and filter
        // dialogs are set up.
        co_await filling;
        // The lambda receives the panel's current filter lists by value, so it can move them into
        // the dialog's data without changing the panel.
        panel->RegisterClickFilterCallback([this](std::vector<Attribute> attributes,
                                                  std::vector<std::int32_t> fighters,
                                                  std::vector<Rarity> rarities) -> Platform::Task<void> {
            if (Common::Dialog::CardFilterDialog* dialog = m_parts.cardFilterDialog) {
                // The toggles are set before the dialog opens, so it starts from the filter in
                // force and not from what was last clicked and dropped.
                dialog->SetToggle(
                    Common::CardFilterData(std::move(attributes), std::move(fighters), std::move(rarities)));
                dialog->Open();
            }
            return Platform::Tasks::CompletedTask();
        });
    }
    if (UI::CardAlbumSortDialog* sort = m_parts.cardAlbumSortDialog) {
        sort->Initialize();
        // Opening the sort dialog needs both parts; the dialog's OK handler below is registered
        // even without a panel, and OnClickCardSortOkButton then does nothing.
        if (panel) {
            panel->RegisterClickSortCallback([sort] {
                sort->OpenDialog();
                return Platform::Tasks::CompletedTask();
            });
        }
        sort->RegisterClickOkButtonCallback([this](bool isFighter) {
            OnClickCardSortOkButton(isFighter);
            return Platform::Tasks::CompletedTask();
        });
    }
    if (panel) {
        // This lambda and the zoom one are not coroutines: they return the member coroutine's
        // task, so their captures are not needed once the call has been made.
        panel->RegisterClickCardIconCallback([this](UI::CardAlbumUIPanel::DetailRecord detail,
                                                    UI::CardAlbumUIPanel::CardRecord card,
                                                    bool isAwakening) -> Platform::Task<void> {
            return OpenDetail(std::move(detail), std::move(card), isAwakening);
        });
    }
    if (Common::Dialog::CardDetailDialog* detail = m_parts.cardDetailDialog) {
        detail->SetActiveLockToggle(false);
        detail->RegisterCardButtonCallback([this]() -> Platform::Task<void> { return OpenZoom(); });
    }
    if (Common::Dialog::CardFilterDialog* filter = m_parts.cardFilterDialog) {
        filter->Initialize(false);
        filter->RegisterClickOkButtonCallback(
            [this, filter](std::shared_ptr<const Common::CardFilterData> filterData) -> Platform::Task<void> {
                // Null filter data leaves the panel's filter as it was, but the dialog closes
                // either way.
                if (filterData)
                    OnClickFilterOk(*filterData);
                filter->Close();
                return Platform::Tasks::CompletedTask();
            });
    }
    root.SetActiveLoadingAnime(false);
    // Missing parts do not count as failure: with each pointer null the scene still opens, as long
    // as the frame and the card list succeed.
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OpenDetail(
    Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData> detail,
    Infrastructure::Data::Shared<Infrastructure::Data::Album::CardAlbumData> card, bool isAwakening) {
    // Both records are stored before the check, replacing the previous card even when the new one
    // cannot be shown. With a null detail OpenZoom then returns early and does not enlarge the
    // card tapped before.
    m_detailData = detail;
    m_albumData = card;
    // Without its detail an album card has nothing to show.
    if (m_parts.cardDetailDialog == nullptr || !card || !detail)
        co_return;
    // The detail is moved into the dialog, while m_detailData keeps its own shared reference for
    // the zoom.
    Platform::Engine::OwnedTask<bool> opening =
        m_parts.cardDetailDialog->Setup_CardAlbum(std::move(detail), card->Attribute(), isAwakening);
    co_await opening;
}

// Works on the card last passed to OpenDetail, so it does nothing until a card with its detail has
// been tapped.
Platform::Engine::OwnedTask<void> SceneManager::OpenZoom() {
    if (m_parts.cardZoomPanel == nullptr || m_parts.cardDetailDialog == nullptr || !m_albumData ||
        !m_detailData)
        co_return;
    // The dialog's toggle is read at the moment of the tap, so the enlarged picture follows what
    // the detail dialog is set to then.
    Platform::Engine::OwnedTask<bool> zooming =
        m_parts.cardZoomPanel->Open(static_cast<std::int32_t>(m_albumData->Rarity()), m_detailData,
                                    m_parts.cardDetailDialog->IsBeforeToggleEnable());
    co_await zooming;
}

void SceneManager::OnClickFilterOk(const Common::CardFilterData& filterData) {
    if (m_parts.cardAlbumUIPanel)
        m_parts.cardAlbumUIPanel->SetFilter(filterData);
}

void SceneManager::OnClickCardSortOkButton(bool isFighter) {
    if (m_parts.cardAlbumUIPanel)
        m_parts.cardAlbumUIPanel->SetSort(isFighter);
}

// The order matters: the zoom panel is placed and hidden first, then the album is revealed, and
// the back button and grid come last.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    // The zoom panel is put in place once and waits hidden for a card to enlarge, as on the card
    // screen. That happens behind the closed transition: shown over the opened screen, it would
    // cover the grid for the length of its slide.
    if (m_parts.cardZoomPanel) {
        Platform::Task<void> placing = m_parts.cardZoomPanel->Show();
        // Show has to finish before the object is deactivated, since the panel must reach its
        // place first.
        co_await placing;
        m_parts.cardZoomPanel->GetGameObject().SetActive(false);
    }
    Platform::Task<void> reveal = RevealAlbum();
    co_await reveal;
    // An unchecked downcast: the controller of this scene must be a HeaderFooterController, as in
    // Open.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::AlbumList); });
    // Stays empty without a card panel, and ShowAlbum then gets just the frame to show.
    std::vector<Platform::Task<void>> panels;
    if (m_parts.cardAlbumUIPanel)
        panels.push_back(m_parts.cardAlbumUIPanel->Show());
    Platform::Task<void> all =
        ShowAlbum(frame, Navigation::PageType::CardAlbum, Navigation::NaviType::CheckCardDetail,
                  Type::CardAlbum, std::move(panels));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = CloseAlbum();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Album::ALB003
