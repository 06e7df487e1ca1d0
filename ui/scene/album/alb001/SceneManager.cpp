/*
 * Opens the album menu and wires its exits. Opening brings up the shared frame, fetches the album
 * list and hands the panel its handlers and records; starting connects the dialog and the back
 * button, plays the reveal and then shows everything together. The handlers capture this manager
 * and end in ChangeScene, so it must outlive the panel's use of them. The panel and the dialog are
 * optional, and a null one is skipped.
 */
#include "ui/scene/album/alb001/SceneManager.h"

#include <utility>
#include <vector>

#include "infrastructure/api/IAlbumApi.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/album/AlbumSteps.h"
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Album::ALB001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navigation = Common::Navigation;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Open reports a failed load by returning false; its task goes in together with this screen's
    // type and the home page's.
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::AlbumList, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = OpenAlbumFrame(frame);
    if (!co_await status)
        co_return false;
    auto listing = root.Api()->AlbumApi().GetAlbumListData();
    const auto albums = co_await listing;
    // Lowered before the result is checked, so it is down whether or not the list request
    // succeeded.
    root.SetActiveLoadingAnime(false);
    if (!albums.IsSuccess())
        co_return false;
    if (m_parts.albumUIPanel) {
        m_parts.albumUIPanel->Initialize([this] { return OnClickStillAlbum(); },
                                         [this] { return OnClickCardAlbum(); },
                                         [this] { return OnClickVoiceAlbum(); }, albums.Data());
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    if (auto* dialog = m_parts.singleButtonDialog) {
        // The pointer is captured by value because the local it comes from is gone once this
        // coroutine ends.
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    // Awaited before the panel's task is created, so the panel starts to show only after the
    // opening transition.
    Platform::Task<void> reveal = RevealAlbum();
    co_await reveal;
    std::vector<Platform::Task<void>> panels;
    if (m_parts.albumUIPanel)
        panels.push_back(m_parts.albumUIPanel->Show());
    Platform::Task<void> all =
        ShowAlbum(frame, Navigation::PageType::Album, Navigation::NaviType::SelectAlbum, Type::AlbumList,
                  std::move(panels));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = CloseAlbum();
    co_await closing;
}

Platform::Task<void> SceneManager::OnClickStillAlbum() {
    return ChangeScene(Type::StillAlbum);
}

Platform::Task<void> SceneManager::OnClickCardAlbum() {
    return ChangeScene(Type::CardAlbum);
}

Platform::Task<void> SceneManager::OnClickVoiceAlbum() {
    return ChangeScene(Type::VoiceAlbum);
}

}  // namespace VRDA::UI::Scene::Album::ALB001
