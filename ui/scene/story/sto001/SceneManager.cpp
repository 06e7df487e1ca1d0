/*
 * Runs the main story screen, from loading to the hand-over to the novel player. The open step
 * fetches the chapters, caches their pictures and fills the chapter list; if the cache holds a
 * hand-over, it also prepares the played chapter's episodes and sets m_returning. The start step
 * reads that flag to decide which panel to show and which state to enter. From then on m_state
 * decides what the back button does, and it changes only after a panel switch has finished. Touch
 * is switched off while panels change.
 */
#include "ui/scene/story/sto001/SceneManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "infrastructure/api/IStoryApi.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Story::STO001 {
namespace {

using Select::Handover;
using Select::Root;
using Select::StoryApi;
using Type = Defines::SceneConstant::Type;
using Nav = Common::Navigation;
constexpr const char* SCREEN = "main story";

void ShowBackground(Platform::UI::Image* background, bool active) {
    if (background)
        background->GetGameObject().SetActive(active);
}

}  // namespace

// The cast is unchecked: m_headerFooterController must already be set and really be a
// HeaderFooterController before any step calls this.
Common::HeaderFooterController& SceneManager::Frame() const {
    return *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::MainStory, Type::MyPage);
}

// Each failure exit switches the loading animation off before answering false. On success it stays
// on, and OnStart switches it off just before the transition opens.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    ShowBackground(m_parts.background, false);
    Platform::Task<bool> status = Frame().CallInterface();
    if (!co_await status) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    auto listing = StoryApi().GetMainStoryChapterList();
    const auto chapters = co_await listing;
    if (!chapters.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // Must finish before the panel's Init: the rows take their pictures from the asset cache
    // without waiting, and a row that finds none there sets no texts or marks.
    Platform::Engine::OwnedTask<void> preloading = Preload(chapters.Data());
    co_await preloading;
    UI::ChapterSelectPanel& chapterPanel = *m_parts.chapterSelectPanel;
    chapterPanel.Init(chapters.Data());
    // Laid out once while active, so that the list stands at its focus when it is first shown.
    chapterPanel.GetGameObject().SetActive(true);
    // With three chapters of which only the last is locked, the focus is index 1.
    chapterPanel.SetFocus(Select::FocusPosition(chapterPanel.ChapterDataList()));
    auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await frame;
    chapterPanel.GetGameObject().SetActive(false);
    // The hand-over is still in place here because OnStart clears it only after this step, so its
    // presence marks a return from an episode.
    if (!Handover().ExistsCache())
        co_return true;
    Platform::Engine::OwnedTask<bool> reopening = Reopen();
    co_return co_await reopening;
}

// The ids are read from the hand-over first, then the episodes are fetched, the chapter selected
// and its background loaded. m_returning is set only at the very end, so any earlier exit leaves
// OnStart on the chapter list.
Platform::Engine::OwnedTask<bool> SceneManager::Reopen() {
    Project::SceneRoot& root = Root();
    const std::int32_t chapterId = Handover().ChapterID();
    const std::int32_t storyId = Handover().StoryID();
    auto listing = StoryApi().GetMainStoryList(chapterId);
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    UI::ChapterSelectPanel& chapterPanel = *m_parts.chapterSelectPanel;
    // Also makes the chapter the panel's selection, which GoNextScene later reads for the next
    // hand-over. A chapter that is no longer listed is no failure: the answer is true and the
    // chapter list opens.
    if (!chapterPanel.SetChapter(chapterId)) {
        Select::LogMissingReturn(SCREEN, "chapter", chapterId);
        co_return true;
    }
    // A copy of the pointer, so the chapter used after the wait below does not depend on the
    // panel's current selection.
    const UI::ChapterPtr chapter = chapterPanel.SelectedChapterData();
    auto loading = root.Asset()->LoadMainStoryBackground(chapter->BgImageResourceID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (m_parts.background)
        m_parts.background->SetSprite(picture);
    if (!picture) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    ShowBackground(m_parts.background, true);
    UI::EpisodeSelectPanel& episodePanel = *m_parts.episodeSelectPanel;
    episodePanel.Init(episodes.Data(), *chapter);
    // A missing episode, unlike a missing chapter, still opens this chapter's episode list, only
    // at position 0 instead of at the episode played.
    const auto position = Select::PositionOf(episodePanel.StoryDataList(), storyId);
    if (!position)
        Select::LogMissingReturn(SCREEN, "episode", storyId);
    episodePanel.GetGameObject().SetActive(true);
    episodePanel.SetFocus(position ? static_cast<std::int32_t>(*position) : 0);
    m_returning = true;
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::Preload(UI::ChapterList chapters) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    // All loads are requested before the first is awaited, so they can overlap; awaiting inside
    // this loop would run them one after another.
    for (const UI::ChapterPtr& chapter : chapters)
        loads.push_back(Root().Asset()->LoadMainStoryChapter(chapter->BgButtonImageResourceID()));
    // The sprites are dropped because the rows fetch them from the cache by resource id. A missing
    // one does not stop the screen.
    for (auto& load : loads)
        (void)co_await load;
}

// The handlers are registered and any first-visit help is opened while the transition is still
// closed, so the player first sees a screen that is ready to answer taps.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetMainStoryHowToPlayData();
    const auto howToPlay = co_await help;
    Frame().SetBackButtonEvent([this] { return OnClickBack(); });
    m_parts.chapterSelectPanel->RegisterClickChapterButtonCallback(
        [this](UI::ChapterPtr chapter) { return OnClickChapter(std::move(chapter)); });
    m_parts.episodeSelectPanel->RegisterClickLockedEpisodeButtonCallback([](UI::MainStoryPtr episode) {
        Select::OpenConditionDialog(episode->ConditionMessage());
        return Platform::Tasks::CompletedTask();
    });
    m_parts.episodeSelectPanel->RegisterClickUnlockedEpisodeButtonCallback(
        [this](UI::MainStoryPtr episode) { return OnClickUnlockedEpisode(std::move(episode)); });
    Platform::Task<void> tutorial = Select::OpenHelpOnFirstVisit(howToPlay);
    co_await tutorial;
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // The open step has used the hand-over by now. If it stayed, the next opening of this screen
    // would find it and go to the episode list again.
    Handover().Clear();
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::MainStory,
                                            Nav::NaviType::SelectStory));
    showing.push_back(Frame().Active(Type::MainStory));
    if (m_returning)
        showing.push_back(m_parts.episodeSelectPanel->Show());
    else
        showing.push_back(m_parts.chapterSelectPanel->Show());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    // Until this line m_state is ChapterSelect even on a return, so it matches the visible panel
    // only once the panel has been shown.
    m_state = m_returning ? State::EpisodeSelect : State::ChapterSelect;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    Root().SetActiveLoadingAnime(true);
}

// From the chapter list back leaves for MyPage; from the episode list it stays in the scene and
// swaps the panels. The chapter panel is not filled again, so it keeps the rows and entries from
// the open step.
Platform::Engine::OwnedTask<void> SceneManager::OnClickBack() {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    if (m_state == State::ChapterSelect) {
        Platform::Task<void> leaving = ChangeScene(Type::MyPage);
        co_await leaving;
    } else {
        std::vector<Platform::Task<void>> hiding;
        hiding.push_back(Frame().CloseNavigationInScene());
        hiding.push_back(m_parts.episodeSelectPanel->Hide());
        Platform::Task<void> hidden = Select::Together(std::move(hiding));
        co_await hidden;
        // Hidden only after the episode panel has gone, so the panel does not lose its backdrop
        // while it is still visible.
        ShowBackground(m_parts.background, false);
        std::vector<Platform::Task<void>> showing;
        showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::MainStory,
                                                Nav::NaviType::SelectStory));
        showing.push_back(m_parts.chapterSelectPanel->Show());
        Platform::Task<void> shown = Select::Together(std::move(showing));
        co_await shown;
        m_state = State::ChapterSelect;
    }
    root.SetEnableTouch(true);
}

// The chapter list is hidden first, then the background and the episodes are loaded one after the
// other, and the episode panel is filled before it is shown.
Platform::Engine::OwnedTask<void> SceneManager::OnClickChapter(UI::ChapterPtr chapter) {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    hiding.push_back(m_parts.chapterSelectPanel->Hide());
    Platform::Task<void> hidden = Select::Together(std::move(hiding));
    co_await hidden;
    root.SetActiveLoadingAnime(true);
    auto loading = root.Asset()->LoadMainStoryBackground(chapter->BgImageResourceID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (m_parts.background)
        m_parts.background->SetSprite(picture);
    // A failure has been reported by the error policy, which gives touch back; back leads home.
    if (!picture)
        co_return;
    ShowBackground(m_parts.background, true);
    auto listing = StoryApi().GetMainStoryList(chapter->ID());
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess())
        co_return;
    UI::EpisodeSelectPanel& episodePanel = *m_parts.episodeSelectPanel;
    episodePanel.Init(episodes.Data(), *chapter);
    episodePanel.GetGameObject().SetActive(true);
    // A fresh visit focuses the last episode that is not locked, whereas Reopen focuses the one
    // just played.
    episodePanel.SetFocus(Select::FocusPosition(episodePanel.StoryDataList()));
    root.SetActiveLoadingAnime(false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::MainStory,
                                            Nav::NaviType::SelectStory));
    showing.push_back(episodePanel.Show());
    Platform::Task<void> shown = Select::Together(std::move(showing));
    co_await shown;
    // Set last, so after an early exit above the state is still ChapterSelect and OnClickBack
    // takes its MyPage branch.
    m_state = State::EpisodeSelect;
    root.SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickUnlockedEpisode(UI::MainStoryPtr episode) {
    // An episode without full voice goes straight on with isPlayVoice false and isPlayPartVoice
    // true. One with full voice asks first, then passes the player's choice and false, so the two
    // flags are never both true from here.
    if (!episode->IsFullVoice()) {
        Platform::Engine::OwnedTask<void> going = GoNextScene(episode, false, true);
        co_await going;
        co_return;
    }
    auto asking = Root().Download()->ConfirmDownloadFullVoice(episode->ID());
    const auto answer = co_await asking;
    // No answer, or one that declines the next scene, leaves the player on the episode list with
    // nothing stored.
    if (!answer || !answer->IsNextScene)
        co_return;
    Platform::Engine::OwnedTask<void> going = GoNextScene(episode, answer->IsPlayVoice, false);
    co_await going;
}

Platform::Engine::OwnedTask<void> SceneManager::GoNextScene(UI::MainStoryPtr episode, bool isPlayVoice,
                                                            bool isPlayPartVoice) {
    const UI::ChapterPtr& chapter = m_parts.chapterSelectPanel->SelectedChapterData();
    // Stored before the scene change, because the chapter and episode ids are what Reopen looks up
    // on the way back. Chapter id 0 is stored when nothing has been selected.
    Handover().SaveMainStory(MAIN_STORY_PART_ID, chapter ? chapter->ID() : 0, episode->ID(), isPlayVoice,
                             episode->NovelScriptResourceID(), isPlayPartVoice);
    Platform::Task<void> changing = ChangeScene(Type::Novel);
    co_await changing;
}

}  // namespace VRDA::UI::Scene::Story::STO001
