/*
 * Runs the side story screen, which moves between a fighter list and one fighter's episodes.
 * Opening either loads the fighters or, through Reopen, restores the episodes of a story just
 * played, and m_returning tells OnStart which of the two to show. From then on m_state decides
 * what the back button does, and m_selectedFighter, shared with the base class, says whose
 * episodes are shown and where paging continues. Slow steps run with touch off or the loading
 * animation on, and a played episode's ids travel to the next visit through Handover.
 */
#include "ui/scene/story/sto002/SceneManager.h"

#include <utility>
#include <vector>

#include "infrastructure/api/IStoryApi.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Story::STO002 {
namespace {

using Select::Handover;
using Select::Root;
using Select::StoryApi;
using Type = Defines::SceneConstant::Type;
using Nav = Common::Navigation;
// Names this screen in the log lines that Reopen writes when a saved fighter or episode is not
// found.
constexpr const char* SCREEN = "side story";

// Fixes the navigation and page type for this screen, so that callers choose only the hint that
// goes with the panel being shown.
Platform::Task<void> Navigate(Common::HeaderFooterController& frame, Nav::NaviType hint) {
    return frame.SetNavigation(Nav::NavigationType::All, Nav::PageType::SideStory, hint);
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::SideStory, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    // The request is passed as a function, so it is sent only when OpenFighters calls it.
    return OpenFighters([] { return StoryApi().GetSideStoryFighterList(); }, *m_parts.fighterSelectPanel);
}

// Restores the episode list after a story. It returns false only when the list request fails; a
// fighter or episode that is not found is logged and the screen still opens.
Platform::Engine::OwnedTask<bool> SceneManager::Reopen() {
    // Both ids are copied out first, because OnStart clears the handover later.
    const std::int32_t fighterId = Handover().FighterID();
    const std::int32_t storyId = Handover().StoryID();
    auto listing = StoryApi().GetSideStoryList(fighterId);
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess()) {
        Root().SetActiveLoadingAnime(false);
        co_return false;
    }
    // Leaving here keeps m_returning false, so OnStart falls back to the fighter list. Past this
    // point m_selectedFighter.Data is read, so Choose has to succeed first.
    if (!Choose(fighterId)) {
        Select::LogMissingReturn(SCREEN, "fighter", fighterId);
        co_return true;
    }
    // Marks the fighter in the hidden list as well, so that going back from the episodes finds it
    // selected.
    m_parts.fighterSelectPanel->SelectFighter(fighterId);
    UI::EpisodeSelectPanel& panel = *m_parts.episodeSelectPanel;
    // The result is dropped on purpose: a picture that does not load does not stop the panel from
    // opening.
    Platform::Engine::OwnedTask<bool> filling = panel.Init(episodes.Data(), m_selectedFighter.Data);
    (void)co_await filling;
    const auto position = Select::PositionOf(panel.StoryDataList(), storyId);
    if (!position)
        Select::LogMissingReturn(SCREEN, "episode", storyId);
    panel.GetGameObject().SetActive(true);
    // The position is zero-based, and 0 scrolls to the top, which also serves when the episode is
    // not found.
    panel.SetFocus(position ? static_cast<std::int32_t>(*position) : 0);
    // Set last, once the episode panel is filled and active, because OnStart trusts it to pick the
    // panel, the navigation hint and the state.
    m_returning = true;
    co_return true;
}

// Wires the handlers and reveals the screen. The help for a first visit comes before the loading
// animation is turned off and the transition opens, and the panels are shown after that.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetSideStoryHowToPlayData();
    const auto howToPlay = co_await help;
    Frame().SetBackButtonEvent([this] { return OnClickBack(); });
    m_parts.fighterSelectPanel->RegisterOkButtonCallback(
        [this](std::int32_t fighterId) { return OnChooseFighter(fighterId); });
    UI::EpisodeSelectPanel& panel = *m_parts.episodeSelectPanel;
    // A locked episode only opens a dialog with its unlock condition, so there is nothing to wait
    // for and the task is already complete.
    panel.RegisterClickLockedEpisodeButtonCallback([](UI::SideStoryPtr episode) {
        Select::OpenConditionDialog(episode->ConditionMessage());
        return Platform::Tasks::CompletedTask();
    });
    panel.RegisterClickUnlockedEpisodeButtonCallback(
        [this](UI::SideStoryPtr episode) { return OnClickUnlockedEpisode(std::move(episode)); });
    panel.RegisterClickLeftButtonCallback([this] { return OnClickArrow(false); });
    panel.RegisterClickRightButtonCallback([this] { return OnClickArrow(true); });
    Platform::Task<void> tutorial = Select::OpenHelpOnFirstVisit(howToPlay);
    co_await tutorial;
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // The saved ids have served their purpose once Reopen has copied them; clearing them keeps
    // them from being used for a later visit.
    Handover().Clear();
    std::vector<Platform::Task<void>> showing;
    // Navigation, header and footer, and the panel are collected and awaited as one group, so the
    // code below runs only when all three are done.
    showing.push_back(
        Navigate(Frame(), m_returning ? Nav::NaviType::SelectStory : Nav::NaviType::SelectFighter));
    showing.push_back(Frame().Active(Type::SideStory));
    if (m_returning)
        showing.push_back(panel.Show());
    else
        showing.push_back(m_parts.fighterSelectPanel->ShowList());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    // Follows the panel that was shown, so that the first back tap takes the matching branch in
    // OnClickBack.
    m_state = m_returning ? State::EpisodeSelect : State::CharacterSelect;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    // Turned on only after the transition has closed. OnStart turns it off again on the next
    // opening of this screen.
    Root().SetActiveLoadingAnime(true);
}

// Goes from the fighter list to the chosen fighter's episodes: hide the list, load behind the
// loading animation, then show the panel.
Platform::Engine::OwnedTask<void> SceneManager::OnChooseFighter(std::int32_t fighterId) {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    // Nothing has been hidden yet, so giving touch back is all that is needed to stay on the list.
    if (!Choose(fighterId)) {
        root.SetEnableTouch(true);
        co_return;
    }
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    hiding.push_back(m_parts.fighterSelectPanel->HideList());
    Platform::Task<void> hidden = Select::Together(std::move(hiding));
    co_await hidden;
    root.SetActiveLoadingAnime(true);
    auto listing = StoryApi().GetSideStoryList(fighterId);
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess())
        co_return;
    UI::EpisodeSelectPanel& panel = *m_parts.episodeSelectPanel;
    Platform::Engine::OwnedTask<bool> filling = panel.Init(episodes.Data(), m_selectedFighter.Data);
    if (!co_await filling)
        co_return;
    panel.GetGameObject().SetActive(true);
    // Has to come after Init, because the panel works out the scroll offset from the rows that
    // Init builds.
    panel.SetFocus(Select::FocusPosition(panel.StoryDataList()));
    root.SetActiveLoadingAnime(false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Navigate(Frame(), Nav::NaviType::SelectStory));
    showing.push_back(panel.Show());
    Platform::Task<void> shown = Select::Together(std::move(showing));
    co_await shown;
    // Changed only once the panel is showing and before touch returns, so a back tap sees the
    // state that matches the screen.
    m_state = State::EpisodeSelect;
    root.SetEnableTouch(true);
}

// Holds touch off for the whole page turn. OnShiftFighter has several early returns, and switching
// touch here covers them all in one place.
Platform::Engine::OwnedTask<void> SceneManager::OnClickArrow(bool isNext) {
    Root().SetEnableTouch(false);
    Platform::Engine::OwnedTask<void> paging = OnShiftFighter(isNext);
    co_await paging;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnShiftFighter(bool isNext) {
    const std::int32_t count = static_cast<std::int32_t>(m_fighterList.size());
    // With no fighters there is no index to page to, and the list lookup below needs at least one
    // entry.
    if (count == 0)
        co_return;
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    // The result is used directly as a list index, so it must lie between 0 and count - 1. With 5
    // fighters, next from index 4 wraps to 0.
    const std::int32_t index = Select::PagedIndex(m_selectedFighter.Index, count, isNext);
    const UI::FighterPtr fighter = m_fighterList[static_cast<std::size_t>(index)];
    auto listing = StoryApi().GetSideStoryList(fighter->ID());
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess())
        co_return;
    UI::EpisodeSelectPanel& panel = *m_parts.episodeSelectPanel;
    Platform::Engine::OwnedTask<bool> changing = panel.ChangeFighter(episodes.Data(), fighter);
    if (!co_await changing) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    panel.GetGameObject().SetActive(true);
    panel.SetFocus(Select::FocusPosition(panel.StoryDataList()));
    // Stored only after the panel has changed, so an early return leaves the selection on the
    // previous fighter and the next arrow tap counts from there.
    m_selectedFighter = {index, fighter};
    root.SetActiveLoadingAnime(false);
}

// From the fighter list this leaves for the MyPage scene; from the episodes it returns to the
// fighter list within the same scene.
Platform::Engine::OwnedTask<void> SceneManager::OnClickBack() {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    if (m_state == State::CharacterSelect) {
        Platform::Task<void> leaving = ChangeScene(Type::MyPage);
        co_await leaving;
    } else {
        std::vector<Platform::Task<void>> hiding;
        hiding.push_back(Frame().CloseNavigationInScene());
        hiding.push_back(m_parts.episodeSelectPanel->Hide());
        Platform::Task<void> hidden = Select::Together(std::move(hiding));
        co_await hidden;
        // The arrows may have moved on since the list was last seen, so the list is set to the
        // fighter whose episodes were just showing, not the one first tapped.
        if (m_selectedFighter.Data)
            m_parts.fighterSelectPanel->SelectFighter(m_selectedFighter.Data->ID());
        std::vector<Platform::Task<void>> showing;
        showing.push_back(Navigate(Frame(), Nav::NaviType::SelectFighter));
        showing.push_back(m_parts.fighterSelectPanel->ShowList());
        Platform::Task<void> shown = Select::Together(std::move(showing));
        co_await shown;
        m_state = State::CharacterSelect;
    }
    root.SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickUnlockedEpisode(UI::SideStoryPtr episode) {
    // Saved before the scene change, because Reopen needs the fighter and story ids to find the
    // way back. Without a selected fighter the id is 0.
    Handover().SaveSideStory(m_selectedFighter.Data ? m_selectedFighter.Data->ID() : 0, episode->ID(),
                             episode->NovelScriptResourceID());
    Platform::Task<void> changing = ChangeScene(Type::Novel);
    co_await changing;
}

}  // namespace VRDA::UI::Scene::Story::STO002
