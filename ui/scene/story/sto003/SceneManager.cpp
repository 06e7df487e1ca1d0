/*
 * Steps the player through three panels, fighters, then cards, then episodes, with m_state naming
 * the one on show and deciding what the back button does. To move forward, a handler locks touch,
 * hides the current panel, asks StoryApi for the next listing, fills and shows the next panel, and
 * then sets m_state. Tapping an unlocked episode saves the ids in the handover and changes to the
 * novel scene. Reopen uses those ids to refill the panels and sets m_returning, which OnStart
 * reads, so Reopen has to finish before OnStart runs.
 */
#include "ui/scene/story/sto003/SceneManager.h"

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

namespace VRDA::UI::Scene::Story::STO003 {
namespace {

using Select::Handover;
using Select::Root;
using Select::StoryApi;
using Type = Defines::SceneConstant::Type;
using Nav = Common::Navigation;
// Names this screen in the log entries Reopen writes when a saved id is no longer listed.
constexpr const char* SCREEN = "card story";

// Keeps the navigation type and page the same for the whole scene, so that the three steps differ
// only in the hint they pass.
Platform::Task<void> Navigate(Common::HeaderFooterController& frame, Nav::NaviType hint) {
    return frame.SetNavigation(Nav::NavigationType::All, Nav::PageType::CardStory, hint);
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::CardStory, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    return OpenFighters([] { return StoryApi().GetCardStoryFighterList(); }, *m_parts.fighterSelectPanel);
}

// Rebuilds the card and episode panels from the handover. Both listings are fetched before a panel
// is touched, so a failed request returns false with the panels as they were. An id that is no
// longer listed is logged and still returns true: the scene opens, at a step it can show.
Platform::Engine::OwnedTask<bool> SceneManager::Reopen() {
    Project::SceneRoot& root = Root();
    // The ids are copied out before the first co_await, so the later steps do not depend on what
    // the handover holds by then.
    const std::int32_t fighterId = Handover().FighterID();
    const std::int32_t cardId = Handover().CardID();
    const std::int32_t storyId = Handover().StoryID();
    auto cardListing = StoryApi().GetCardStoryCardList(fighterId);
    const auto cards = co_await cardListing;
    if (!cards.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    auto episodeListing = StoryApi().GetCardStoryList(cardId);
    const auto episodes = co_await episodeListing;
    if (!episodes.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // Choose has to succeed before m_selectedFighter.Data is handed to the card panel. If the
    // fighter is gone, m_returning stays false and OnStart begins at the fighter list.
    if (!Choose(fighterId)) {
        Select::LogMissingReturn(SCREEN, "fighter", fighterId);
        co_return true;
    }
    m_parts.fighterSelectPanel->SelectFighter(fighterId);
    UI::CardSelectPanel& cardPanel = *m_parts.cardSelectPanel;
    Platform::Engine::OwnedTask<bool> filling = cardPanel.Init(cards.Data(), m_selectedFighter.Data);
    if (!co_await filling)
        co_return false;
    // SetCard searches the list that Init has just stored, so it has to come after the filling. It
    // also sets the card that the episode panel reads below; without a match the scene starts at
    // the fighter list, with this fighter already selected there.
    if (!cardPanel.SetCard(cardId)) {
        Select::LogMissingReturn(SCREEN, "card", cardId);
        co_return true;
    }
    UI::EpisodeSelectPanel& episodePanel = *m_parts.episodeSelectPanel;
    Platform::Engine::OwnedTask<bool> episodeFilling =
        episodePanel.Init(episodes.Data(), cardPanel.SelectedCardData());
    (void)co_await episodeFilling;
    const auto position = Select::PositionOf(episodePanel.StoryDataList(), storyId);
    if (!position)
        Select::LogMissingReturn(SCREEN, "episode", storyId);
    episodePanel.GetGameObject().SetActive(true);
    // An episode that is no longer listed does not cancel the return: the card's episodes still
    // open, focused on the first one, index 0.
    episodePanel.SetFocus(position ? static_cast<std::int32_t>(*position) : 0);
    // Set last, so the earlier exits leave it false and OnStart does not show an episode panel
    // that was not filled.
    m_returning = true;
    co_return true;
}

// Connects the panels to the handlers, then reveals the screen. The order matters: help for a
// first visit is awaited while the loading animation is still on, then the transition opens, and
// then the navigation and the first panel come in together.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetCardStoryHowToPlayData();
    const auto howToPlay = co_await help;
    Frame().SetBackButtonEvent([this] { return OnClickBack(); });
    m_parts.fighterSelectPanel->RegisterOkButtonCallback(
        [this](std::int32_t fighterId) { return OnChooseFighter(fighterId); });
    UI::CardSelectPanel& cardPanel = *m_parts.cardSelectPanel;
    cardPanel.RegisterClickCardCallback([this](UI::CardPtr card) { return OnClickCard(std::move(card)); });
    cardPanel.RegisterClickLeftButtonCallback([this] { return OnClickArrow(false); });
    cardPanel.RegisterClickRightButtonCallback([this] { return OnClickArrow(true); });
    UI::EpisodeSelectPanel& episodePanel = *m_parts.episodeSelectPanel;
    // Needs no access to the scene: a locked episode just explains its unlock condition, and the
    // player stays on the list.
    episodePanel.RegisterClickLockedEpisodeButtonCallback([](UI::StoryPtr episode) {
        Select::OpenConditionDialog(episode->ConditionMessage());
        return Platform::Tasks::CompletedTask();
    });
    episodePanel.RegisterClickUnlockedEpisodeButtonCallback(
        [this](UI::StoryPtr episode) { return OnClickUnlockedEpisode(std::move(episode)); });
    Platform::Task<void> tutorial = Select::OpenHelpOnFirstVisit(howToPlay);
    co_await tutorial;
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // Reopen has already used the ids by now. Clearing the handover before Reopen had read it
    // would lose the place to return to.
    Handover().Clear();
    std::vector<Platform::Task<void>> showing;
    showing.push_back(
        Navigate(Frame(), m_returning ? Nav::NaviType::SelectStory : Nav::NaviType::SelectFighter));
    showing.push_back(Frame().Active(Type::CardStory));
    // On a return the episode panel was filled by Reopen, so it can be shown without another
    // request.
    if (m_returning)
        showing.push_back(episodePanel.Show());
    else
        showing.push_back(m_parts.fighterSelectPanel->ShowList());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
    // Set after the panels have finished showing. OnClickBack branches on this value, so it must
    // match the panel on screen.
    m_state = m_returning ? State::EpisodeSelect : State::CharacterSelect;
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
}

// The loading animation is switched on once the closing transition has finished; OnStart of this
// scene is where it is switched off again.
Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    Root().SetActiveLoadingAnime(true);
}

// Swaps the fighter list for the chosen fighter's cards. Touch stays off from the tap until the
// card panel is shown, so a second tap cannot start another change while this one is suspended.
Platform::Engine::OwnedTask<void> SceneManager::OnChooseFighter(std::int32_t fighterId) {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    if (!Choose(fighterId)) {
        root.SetEnableTouch(true);
        co_return;
    }
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    hiding.push_back(m_parts.fighterSelectPanel->HideList());
    Platform::Task<void> hidden = Select::Together(std::move(hiding));
    // Waits for the navigation and the list to be gone before the loading animation starts and the
    // cards are requested.
    co_await hidden;
    root.SetActiveLoadingAnime(true);
    auto listing = StoryApi().GetCardStoryCardList(fighterId);
    const auto cards = co_await listing;
    if (!cards.IsSuccess())
        co_return;
    Platform::Engine::OwnedTask<bool> filling =
        m_parts.cardSelectPanel->Init(cards.Data(), m_selectedFighter.Data);
    if (!co_await filling) {
        root.SetEnableTouch(true);
        co_return;
    }
    root.SetActiveLoadingAnime(false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Navigate(Frame(), Nav::NaviType::SelectCard));
    showing.push_back(m_parts.cardSelectPanel->Show());
    Platform::Task<void> shown = Select::Together(std::move(showing));
    co_await shown;
    m_state = State::CardSelect;
    root.SetEnableTouch(true);
}

// Swaps the cards for the episodes of the tapped card. The card is taken by value, so the
// coroutine keeps its own hold on it across the co_awaits, whatever the panel's selection becomes.
Platform::Engine::OwnedTask<void> SceneManager::OnClickCard(UI::CardPtr card) {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    hiding.push_back(m_parts.cardSelectPanel->Hide());
    Platform::Task<void> hidden = Select::Together(std::move(hiding));
    co_await hidden;
    root.SetActiveLoadingAnime(true);
    auto listing = StoryApi().GetCardStoryList(card->ID());
    const auto episodes = co_await listing;
    if (!episodes.IsSuccess())
        co_return;
    UI::EpisodeSelectPanel& panel = *m_parts.episodeSelectPanel;
    Platform::Engine::OwnedTask<bool> filling = panel.Init(episodes.Data(), card);
    if (!co_await filling) {
        root.SetEnableTouch(true);
        co_return;
    }
    panel.GetGameObject().SetActive(true);
    // Coming from a tap there is no played episode to go back to, so the focus is worked out from
    // the episode list itself, unlike in Reopen, which looks for the saved story id.
    panel.SetFocus(Select::FocusPosition(panel.StoryDataList()));
    root.SetActiveLoadingAnime(false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Navigate(Frame(), Nav::NaviType::SelectStory));
    showing.push_back(panel.Show());
    Platform::Task<void> shown = Select::Together(std::move(showing));
    co_await shown;
    m_state = State::EpisodeSelect;
    root.SetEnableTouch(true);
}

// Holds the touch lock around the paging, since OnShiftFighter does not lock touch itself. The
// lock is lifted here whichever way the paging returns.
Platform::Engine::OwnedTask<void> SceneManager::OnClickArrow(bool isNext) {
    Root().SetEnableTouch(false);
    Platform::Engine::OwnedTask<void> paging = OnShiftFighter(isNext);
    co_await paging;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnShiftFighter(bool isNext) {
    const std::int32_t count = static_cast<std::int32_t>(m_fighterList.size());
    // With no fighters there is no index to page to, and the lookup below would read outside the
    // list.
    if (count == 0)
        co_return;
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    // Paging wraps: with three fighters, next from index 2 gives 0, and previous from 0 gives 2.
    const std::int32_t index = Select::PagedIndex(m_selectedFighter.Index, count, isNext);
    const UI::FighterPtr fighter = m_fighterList[static_cast<std::size_t>(index)];
    auto listing = StoryApi().GetCardStoryCardList(fighter->ID());
    const auto cards = co_await listing;
    if (!cards.IsSuccess())
        co_return;
    Platform::Engine::OwnedTask<bool> changing =
        m_parts.cardSelectPanel->ChangeFighter(cards.Data(), fighter);
    // Index and fighter are replaced together, so the next page step starts from the fighter on
    // show and OnClickUnlockedEpisode saves that fighter's id.
    if (co_await changing)
        m_selectedFighter = {index, fighter};
    root.SetActiveLoadingAnime(false);
}

// Goes back one step: fighters to my page, cards to fighters, episodes to cards. The inner steps
// reuse panels that are already filled, so they make no request; after a return from the novel,
// Reopen has filled the card panel too.
Platform::Engine::OwnedTask<void> SceneManager::OnClickBack() {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    if (m_state == State::CharacterSelect) {
        Platform::Task<void> leaving = ChangeScene(Type::MyPage);
        co_await leaving;
        root.SetEnableTouch(true);
        co_return;
    }
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    std::vector<Platform::Task<void>> showing;
    if (m_state == State::CardSelect) {
        hiding.push_back(m_parts.cardSelectPanel->Hide());
        Platform::Task<void> hidden = Select::Together(std::move(hiding));
        co_await hidden;
        // The arrows may have paged to another fighter since the list was last shown, so its
        // selection is moved to the current one before it reappears.
        if (m_selectedFighter.Data)
            m_parts.fighterSelectPanel->SelectFighter(m_selectedFighter.Data->ID());
        showing.push_back(Navigate(Frame(), Nav::NaviType::SelectFighter));
        showing.push_back(m_parts.fighterSelectPanel->ShowList());
        Platform::Task<void> shown = Select::Together(std::move(showing));
        co_await shown;
        m_state = State::CharacterSelect;
    } else {
        hiding.push_back(m_parts.episodeSelectPanel->Hide());
        Platform::Task<void> hidden = Select::Together(std::move(hiding));
        co_await hidden;
        showing.push_back(Navigate(Frame(), Nav::NaviType::SelectCard));
        showing.push_back(m_parts.cardSelectPanel->Show());
        Platform::Task<void> shown = Select::Together(std::move(showing));
        co_await shown;
        m_state = State::CardSelect;
    }
    root.SetEnableTouch(true);
}

// The handover has to be saved before the scene changes, because Reopen depends on these ids. A
// missing fighter or card is saved as 0.
Platform::Engine::OwnedTask<void> SceneManager::OnClickUnlockedEpisode(UI::StoryPtr episode) {
    const UI::CardPtr& card = m_parts.cardSelectPanel->SelectedCardData();
    Handover().SaveCardStory(m_selectedFighter.Data ? m_selectedFighter.Data->ID() : 0, card ? card->ID() : 0,
                             episode->ID(), episode->NovelScriptResourceID());
    Platform::Task<void> changing = ChangeScene(Type::Novel);
    co_await changing;
}

}  // namespace VRDA::UI::Scene::Story::STO003
