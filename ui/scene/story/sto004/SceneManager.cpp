/*
 * Drives the event story screen from loading to the jump into the novel scene. Opening fetches the
 * event list, builds the banner row and keeps the list in m_eventData. Starting then either shows
 * that row or, when the handover cache names an event from the list, goes straight to that event's
 * episodes. A banner press fetches the episodes and swaps the two panels, and the back button
 * swaps them again without a new request. Pressing an unlocked episode writes the handover and
 * changes scene, which is how a later start finds its way back to the same event.
 */
#include "ui/scene/story/sto004/SceneManager.h"

#include <chrono>
#include <utility>
#include <vector>

#include "infrastructure/api/IStoryApi.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Story::STO004 {
namespace {

using Select::Handover;
using Select::Root;
using Select::StoryApi;
using Type = Defines::SceneConstant::Type;
using Nav = Common::Navigation;
constexpr const char* SCREEN = "event story";

// The gap between hiding one panel and showing the other, used in both directions.
// VIEW_CHANGE_WAIT is 1000, so the delay is one second.
Platform::Engine::FrameWait ViewChangeWait() {
    return Platform::Engine::Delay(std::chrono::milliseconds(SceneManager::VIEW_CHANGE_WAIT));
}

}  // namespace

// The cast is unchecked, so the scene's m_headerFooterController must be set, and be of this type,
// before the screen opens.
Common::HeaderFooterController& SceneManager::Frame() const {
    return *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
}

// Open reports failure by returning false, and the wrapper is given that task together with the
// scene to reload and the scene to leave for.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::EventStory, Type::MyPage);
}

// Runs in a fixed order: frame, event list, banners. The loading animation is raised first and
// lowered on each way out, so a new early return has to lower it too.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Platform::Task<bool> status = Frame().CallInterface();
    if (!co_await status) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    auto listing = StoryApi().GetEventStoryEventList();
    const auto events = co_await listing;
    if (!events.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // The panel stores a single callback, so registering on a later opening replaces this one. It
    // captures the scene, which therefore has to outlive clicks on the panel.
    m_parts.eventSelectPanel->RegisterOnClickEventPnaleCallback(
        [this](std::int32_t eventId, std::string backgroundId, std::string logoId) {
            return OnClieckEventSeletPanel(eventId, std::move(backgroundId), std::move(logoId));
        });
    // Kept because OnStart looks up the played event and its picture ids here. The panel receives
    // its own copy of the list.
    m_eventData = events.Data();
    Platform::Engine::OwnedTask<void> banners = m_parts.eventSelectPanel->SetEventPanel(m_eventData);
    co_await banners;
    root.SetActiveLoadingAnime(false);
    co_return true;
}

Platform::Task<Infrastructure::Response::Response<StoryList>> SceneManager::GetEventStoryData(
    std::int32_t eventId) {
    return StoryApi().GetEventStoryList(eventId);
}

// Chooses the first view. An event id of 0 stands for a plain entry, so the list is shown. A
// nonzero id found in m_eventData leads to that event's episodes, and one that is no longer listed
// is logged and falls back to the list.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    if (Common::Dialog::SingleButtonDialog* dialog = m_parts.singleButtonDialog) {
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    std::int32_t eventId = 0;
    // The id is read before Clear, and the cache is emptied at once so that the same return is not
    // replayed on the next entry.
    if (Handover().ExistsCache()) {
        eventId = Handover().EventID();
        Handover().Clear();
    }
    // Holds an index into m_eventData, not an event id. If the listed ids are 7, 9 and 12 and the
    // player returns from event 9, it holds 1.
    const auto played = Select::PositionOf(m_eventData, eventId);
    if (eventId != 0 && !played)
        Select::LogMissingReturn(SCREEN, "event", eventId);
    if (!played) {
        Platform::Engine::OwnedTask<void> listing = ShowEventList();
        co_await listing;
        co_return;
    }
    // Fetched before the transition opens, so the screen is revealed only once there are episodes
    // to show.
    auto fetching = GetEventStoryData(eventId);
    const auto episodes = co_await fetching;
    root.SetActiveLoadingAnime(false);
    if (!episodes.IsSuccess()) {
        // Reported already; the player is offered a fresh load of the list or the way home.
        Platform::Engine::OwnedTask<Common::StalledScreenDialog::Choice> asking =
            Common::StalledScreenDialog::Open(*this, Type::EventStory, Type::MyPage);
        co_await asking;
        co_return;
    }
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // The background and logo ids come from the event list, as the request for episodes is made by
    // id alone and yields only the episodes.
    const auto& event = *m_eventData[*played];
    // Passing true for isStart skips the hiding and the pause, because the banner row has not been
    // shown on this path.
    Platform::Engine::OwnedTask<void> showing = EventStoryPanaleShow(
        eventId, true, event.ImageResourceID(), event.ImageLogoResourceID(), episodes.Data());
    co_await showing;
}

// First view of a plain entry. Loading ends and the back button is set before the transition
// opens, then the navigation, frame and banners are awaited as one group.
Platform::Engine::OwnedTask<void> SceneManager::ShowEventList() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(false);
    SetBackToHome();
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::EventStory,
                                            Nav::NaviType::SelectEventStory));
    showing.push_back(Frame().Active(Type::EventStory));
    showing.push_back(m_parts.eventSelectPanel->Show());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
}

// The back button has one handler at a time. This one belongs to the banner row, and the episode
// view replaces it, so BackEventShow has to put it back.
void SceneManager::SetBackToHome() {
    Frame().SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

// Reached from a visible banner row, hence false for isStart: the row has to be hidden before the
// episodes appear.
Platform::Engine::OwnedTask<void> SceneManager::OnClieckEventSeletPanel(std::int32_t eventId,
                                                                        std::string backgroundId,
                                                                        std::string logoId) {
    Platform::Engine::OwnedTask<void> showing =
        EventStoryShow(eventId, false, std::move(backgroundId), std::move(logoId));
    co_await showing;
}

// Blocks touch for the whole fetch and panel change, so a second banner cannot be pressed
// meanwhile. Both exits enable it again.
Platform::Engine::OwnedTask<void> SceneManager::EventStoryShow(std::int32_t eventId, bool isStart,
                                                               std::string backgroundId, std::string logoId) {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    auto fetching = GetEventStoryData(eventId);
    const auto episodes = co_await fetching;
    root.SetActiveLoadingAnime(false);
    // Nothing has been hidden yet, so a failed request leaves the banner row and its back button
    // as they were.
    if (!episodes.IsSuccess()) {
        root.SetEnableTouch(true);
        co_return;
    }
    Platform::Engine::OwnedTask<void> showing =
        EventStoryPanaleShow(eventId, isStart, std::move(backgroundId), std::move(logoId), episodes.Data());
    co_await showing;
    root.SetEnableTouch(true);
}

// Shared by the banner press and the return from the novel scene; isStart tells them apart. The
// strings and the list are taken by value so that they live in the coroutine across its waits,
// independent of the caller's objects.
Platform::Engine::OwnedTask<void> SceneManager::EventStoryPanaleShow(std::int32_t eventId, bool isStart,
                                                                     std::string backgroundId,
                                                                     std::string logoId, StoryList episodes) {
    // Leaving the banner row takes two waits, first until the navigation and row are hidden, then
    // the pause. Starting here needs neither.
    if (!isStart) {
        std::vector<Platform::Task<void>> hiding;
        hiding.push_back(Frame().CloseNavigationInScene());
        hiding.push_back(m_parts.eventSelectPanel->Hide());
        Platform::Task<void> hidden = Select::Together(std::move(hiding));
        co_await hidden;
        auto pause = ViewChangeWait();
        co_await pause;
    }
    // From here on, back returns to the banners instead of going home.
    Frame().SetBackButtonEvent([this] { return OnClickBackButton(); });
    m_parts.eventStorySelectPanel->RegisterOnClickEventStoryPnaleCallback(
        [this](std::int32_t event, std::int32_t story, bool locked, std::string title, std::string message,
               std::string button, std::string resource) {
            return OnClickEventStoryButton(event, story, locked, std::move(title), std::move(message),
                                           std::move(button), std::move(resource));
        });
    // The panel is filled before Show is called, and it comes into view only when the build
    // reports true.
    Platform::Engine::OwnedTask<bool> building = m_parts.eventStorySelectPanel->SetEventStoryButton(
        eventId, std::move(episodes), std::move(backgroundId), std::move(logoId));
    if (!co_await building)
        co_return;
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::EventStory,
                                            Nav::NaviType::SelectStory));
    // Coming from the banner row, ShowEventList has already activated the frame; on a direct start
    // nothing has, so it joins the group here.
    if (isStart)
        showing.push_back(Frame().Active(Type::EventStory));
    showing.push_back(m_parts.eventStorySelectPanel->Show());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
}

// A locked episode ends in a dialog with the texts the panel supplied. An unlocked one leaves the
// scene.
Platform::Engine::OwnedTask<void> SceneManager::OnClickEventStoryButton(
    std::int32_t eventId, std::int32_t storyId, bool isLocked, std::string title, std::string message,
    std::string buttonText, std::string resourceId) {
    if (isLocked) {
        Common::Dialog::SingleButtonDialog* dialog = m_parts.singleButtonDialog;
        if (dialog == nullptr)
            co_return;
        dialog->SetTitle(title);
        dialog->SetMessage(message);
        dialog->SetButtonText(buttonText);
        // Registered on each opening along with the texts, since other code paths share the same
        // dialog.
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
        dialog->Open();
        co_return;
    }
    // Saved before the scene change because the cache is what carries the choice over. The event
    // id stored here is the one OnStart asks for on return.
    Handover().SaveEventStory(eventId, storyId, std::move(resourceId));
    Platform::Task<void> changing = ChangeScene(Type::Novel);
    co_await changing;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickBackButton() {
    Platform::Engine::OwnedTask<void> back = BackEventShow();
    co_await back;
}

// Mirror image of the change in EventStoryPanaleShow: hide, pause, then show, with touch blocked
// throughout. The banners built in Open are still there, so they are shown again without being
// rebuilt.
Platform::Engine::OwnedTask<void> SceneManager::BackEventShow() {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(Frame().CloseNavigationInScene());
    hiding.push_back(m_parts.eventStorySelectPanel->Hide());
    Platform::Task<void> hidden = Select::Together(std::move(hiding));
    co_await hidden;
    auto pause = ViewChangeWait();
    co_await pause;
    // Restored before the row is shown, so the button never sends the player back from the banners
    // to the banners.
    SetBackToHome();
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Nav::NavigationType::All, Nav::PageType::EventStory,
                                            Nav::NaviType::SelectEventStory));
    showing.push_back(m_parts.eventSelectPanel->Show());
    Platform::Task<void> all = Select::Together(std::move(showing));
    co_await all;
    root.SetEnableTouch(true);
}

}  // namespace VRDA::UI::Scene::Story::STO004
