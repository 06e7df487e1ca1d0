/*
 * Runs the music screen from loading to leaving. Open fetches the track list, preloads the
 * thumbnails and sets up the panel, and its result goes through OnOpen to the stalled-screen
 * handling. OnStart then shows the first-visit help if needed, reveals the screen and brings in
 * the navigation and panel together. Clicks on tracks come back through callbacks that open either
 * the track's info dialog or a notice with its condition.
 */
#include "ui/scene/music/mus001/SceneManager.h"

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/IMusicApi.h"
#include "platform/assets/Sprite.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/music/mus001/ui/MusicInfoDialog.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Music::MUS001 {
namespace {

using Type = Defines::SceneConstant::Type;

// Dereferences the root without a test, so it may only be called while a SceneRoot exists.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Music, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    // After a successful Open the loading animation stays on; OnStart turns it off just before the
    // reveal.
    root.SetActiveLoadingAnime(true);
    // The cast is unchecked, so m_headerFooterController has to point to a HeaderFooterController
    // by now.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    if (!co_await status)
        co_return false;
    auto listing = root.Api()->MusicApi().GetMusicList();
    const auto list = co_await listing;
    // Data is read only after a successful answer. It is written into the list object that already
    // exists, so Preload and the panel work on the same list.
    if (!list.IsSuccess())
        co_return false;
    *m_musicDataList = list.Data();
    Platform::Engine::OwnedTask<bool> preloading = Preload();
    if (!co_await preloading) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    if (m_musicUIPanel) {
        // The callback holds a plain this, so the panel must not call it after this scene manager
        // is gone. The unavailable-track handler uses no member state and needs no capture.
        m_musicUIPanel->RegisterClickMusicInfoButtonCallback(
            [this](MusicDataPtr music) { return OpenMusicInfoDialog(std::move(music)); });
        m_musicUIPanel->RegisterClickUnavailableButtonCallback(&SceneManager::OpenUnavailableDialog);
        m_musicUIPanel->Init(m_musicDataList);
    }
    co_return true;
}

// Requests every thumbnail before awaiting the first one. The sprites themselves are not kept
// here; only whether each could be loaded counts.
Platform::Engine::OwnedTask<bool> SceneManager::Preload() {
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const MusicDataPtr& music : *m_musicDataList)
        loads.push_back(Root().Asset()->LoadMusicThumbnail(music->ThumbnailResourseID()));
    // A failure does not end the loop. With three tracks and a null second thumbnail, the third is
    // still awaited and the result is false. An empty list gives true.
    bool all = true;
    for (auto& load : loads) {
        if (!co_await load)
            all = false;
    }
    co_return all;
}

Platform::Task<void> SceneManager::OpenMusicInfoDialog(MusicDataPtr musicData) {
    // The order matters: the track is tested before it is dereferenced, and Init must accept it
    // before the dialog opens. If any test fails, the click simply does nothing.
    if (m_musicInfoDialog && musicData && m_musicInfoDialog->Init(*musicData))
        m_musicInfoDialog->Open();
    return Platform::Tasks::CompletedTask();
}

// Needs a non-null track, since its condition message is read directly.
Platform::Task<void> SceneManager::OpenUnavailableDialog(MusicDataPtr music) {
    auto* dialog =
        Root().Dialog()->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle);
    dialog->SetTitleActive(false);
    dialog->SetMessage(music->ConditionMessage());
    dialog->SetButtonText(CLOSE_BUTTON_TEXT);
    // The pointer is captured by value because this function returns long before the button is
    // clicked.
    dialog->RegisterClickButtonCallback([dialog] {
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    dialog->Open();
    return Platform::Tasks::CompletedTask();
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetMusicHowToPlayData();
    const auto howToPlay = co_await help;
    // The help is optional: after a failed fetch (already reported) the screen goes on without it
    // rather than leaving the player behind the loading animation with no way back.
    if (howToPlay.IsSuccess() && howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = root.Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    root.SetActiveLoadingAnime(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // Set before the reveal, so the back button already leads to MyPage when the screen appears.
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // The navigation, the frame and the panel are gathered and awaited as one, so they come in
    // side by side and the slowest decides when the method goes on.
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Common::Navigation::NavigationType::All,
                                          Common::Navigation::PageType::Music,
                                          Common::Navigation::NaviType::ListenMusic));
    showing.push_back(frame.Active(Type::Music));
    if (m_musicUIPanel)
        showing.push_back(m_musicUIPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    // Comes last, so background music that is still playing is stopped only once everything is
    // shown.
    root.Sound()->StopBgm();
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    // The playing track is left to the next screen's music, which replaces it.
    Platform::Task<void> closing = Root().CloseTransition();
    // Awaited so that OnClose does not complete before the closing transition has.
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Music::MUS001
