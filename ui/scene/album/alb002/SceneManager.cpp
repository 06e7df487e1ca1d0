/*
 * Loads the still album and connects its panel with the fighter filter dialog. Opening fetches the
 * lists, fills the panel and registers callbacks in both directions: the panel's filter button
 * opens the dialog with the current fighters, and the dialog's OK button sends the chosen ones
 * back to the panel. Starting plays the reveal and then shows navigation, frame and panel
 * together. The callbacks capture this manager, so it must outlive their use.
 */
#include "ui/scene/album/alb002/SceneManager.h"

#include <memory>
#include <utility>

#include "infrastructure/api/IAlbumApi.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/album/AlbumSteps.h"
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB002 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navigation = Common::Navigation;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::StillAlbum, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = OpenAlbumFrame(frame);
    if (!co_await status)
        co_return false;
    auto& album = root.Api()->AlbumApi();
    // Each list is awaited before the next is requested, and the first failure ends the opening.
    // The panel is therefore filled from three complete answers or not at all; if the fighter list
    // fails, the event list is never asked for.
    auto mainListing = album.GetMainStillAlbumListData();
    const auto mainStills = co_await mainListing;
    if (!mainStills.IsSuccess())
        co_return false;
    auto fighterListing = album.GetFighterStillAlbumListData();
    const auto fighterStills = co_await fighterListing;
    if (!fighterStills.IsSuccess())
        co_return false;
    auto eventListing = album.GetEventStillAlbumListData();
    const auto eventStills = co_await eventListing;
    if (!eventStills.IsSuccess())
        co_return false;
    if (UI::StillAlbumUIPanel* panel = m_parts.stillAlbumUIPanel) {
        Platform::Engine::OwnedTask<void> filling =
            panel->Initialize(mainStills.Data(), fighterStills.Data(), eventStills.Data());
        // Filling includes loading the main tab's pictures, so the screen does not count as opened
        // until these are in.
        co_await filling;
        panel->RegisterClickFighterFilterCallback(
            [this](std::vector<std::int32_t> fighters) { return OpenFighterFilter(std::move(fighters)); });
    }
    if (Common::Dialog::CardFilterDialog* dialog = m_parts.cardFilterDialog) {
        dialog->Initialize(true);
        dialog->RegisterClickOkButtonCallback(
            [this, dialog](std::shared_ptr<const Common::CardFilterData> filter) -> Platform::Task<void> {
                // Without a filter or a panel the shown list stays as it is, but the dialog still
                // closes.
                if (filter && m_parts.stillAlbumUIPanel) {
                    Platform::Task<void> applying =
                        m_parts.stillAlbumUIPanel->SetFighterFilter(filter->FighterIDList());
                }
                dialog->Close();
                return Platform::Tasks::CompletedTask();
            });
    }
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::AlbumList); });
    // The panel's own loading already lowers the animation when it finishes; this call covers a
    // screen without a panel, where it is still up from OpenAlbumFrame.
    root.SetActiveLoadingAnime(false);
    co_return true;
}

// Preselects the given fighters and opens the dialog without waiting for a choice. The returned
// task is already complete; the choice arrives later through the OK callback registered in Open.
Platform::Task<void> SceneManager::OpenFighterFilter(std::vector<std::int32_t> fighters) {
    if (Common::Dialog::CardFilterDialog* dialog = m_parts.cardFilterDialog) {
        dialog->SetToggle(Common::CardFilterData({}, std::move(fighters), {}));
        dialog->Open();
    }
    return Platform::Tasks::CompletedTask();
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Task<void> reveal = RevealAlbum();
    co_await reveal;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    std::vector<Platform::Task<void>> panels;
    if (m_parts.stillAlbumUIPanel)
        panels.push_back(m_parts.stillAlbumUIPanel->Show());
    Platform::Task<void> all =
        ShowAlbum(frame, Navigation::PageType::StillAlbum, Navigation::NaviType::CheckStill, Type::StillAlbum,
                  std::move(panels));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = CloseAlbum();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Album::ALB002
