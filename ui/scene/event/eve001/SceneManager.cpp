/*
 * Runs the event's top screen, from loading its data to the player's choice of where to go next.
 * OnOpen fetches the event, hands the panel its button callbacks and fills the help dialog;
 * OnStart then wires the close buttons and reveals the screen. The button handlers either leave a
 * note in an app cache and change the scene, or fetch current data and open a dialog with it. They
 * rely on the event id and event data that OnOpen stores, so OnOpen has to succeed first.
 */
#include "ui/scene/event/eve001/SceneManager.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "infrastructure/api/IEventApi.h"
#include "infrastructure/api/ITutorialApi.h"
#include "infrastructure/data/event/EventRankingData.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/Answered.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/event/eve001/ui/EventPayDialog.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/event/eve001/ui/RankingDialog.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Scene::Event::EVE001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navi = Common::Navigation;
using HowToPlayType = Infrastructure::Data::Tutorial::TutorialHowToPlayData::Type;

::VRDA::UI::Project::SceneRoot& Root() {
    // Dereferenced without a check: the scene root has to exist for as long as this screen runs.
    return *::VRDA::UI::Project::SceneRoot::I();
}

// Animation and touch switch together, in opposite directions. While a request runs the player
// cannot tap a second one into being, and each Busy(true) needs a matching Busy(false).
void Busy(bool busy) {
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    Root().SetActiveLoadingAnime(true);
    // The cast is unchecked, so the controller set on this screen must really be a
    // HeaderFooterController.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    // The event is requested only after the frame's own call has succeeded. The id comes from the
    // app's cache, which must be filled before this screen opens.
    if (co_await status) {
        m_eventId = Root().App()->TrespassingEventCache().EventID();
        auto fetching = Root().Api()->EventApi().GetEventInfoData(m_eventId);
        const auto fetched = co_await fetching;
        if (Common::Answered(fetched, "event")) {
            m_eventInfoData = fetched.Data();
        }
    }
    // Both failures meet here, that of the frame's call and that of the event request, since
    // either leaves the event data empty.
    if (!m_eventInfoData) {
        // The error policy has shown the failure; the screen does not start.
        Root().SetActiveLoadingAnime(false);
        co_return false;
    }
    m_eventPoint = m_eventInfoData->EventPoint();
    m_ranking = m_eventInfoData->Rank();
    // The callbacks are told apart by position alone: story, training, penetration, ranking,
    // rewards, help. Swapping two of them would still compile but would connect the wrong buttons.
    // They capture this screen, so they must not be called after it is gone.
    Platform::Task<void> panel = m_parts.eventPenetrationPanel->Initialize(
        [this] { return Platform::Task<void>(OnClickStory()); },
        [this] { return Platform::Task<void>(OnClickTraining()); },
        [this] { return Platform::Task<void>(OnClickPenetrationOccurred()); },
        [this] { return Platform::Task<void>(CallRankingInterface()); },
        [this] { return Platform::Task<void>(CallEventRewardInterface()); },
        [this] { return OnClickHowToPlayButton(); }, m_eventInfoData);
    co_await panel;
    m_parts.howtoPlayDialog->SetButtonText("閉じる");
    // Has to finish before the help dialog may open below, because OnClickHowToPlayButton decides
    // by the page count set here.
    Platform::Task<void> pages = FillHowToPlay();
    co_await pages;
    auto asking = Root().Api()->TutorialApi().GetTutorialHowToPlayData(HowToPlayType::OutbreakEvent);
    const auto howToPlay = co_await asking;
    // This answer is optional: on a failure or an empty result the screen still opens, and only
    // the automatic showing of the help is skipped.
    if (howToPlay.IsSuccess() && howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> opening = OnClickHowToPlayButton();
        co_await opening;
    }
    // Kept when closed, so that the help button can open it again.
    m_parts.howtoPlayDialog->RegisterInitCallBack([this]() -> Platform::Task<void> {
        m_parts.howtoPlayDialog->SetEnableAutoDestroy(false);
        return Platform::Tasks::CompletedTask();
    });
    Root().SetActiveLoadingAnime(false);
    co_return true;
}

// Fills the dialog from the event's help entries, where the key selects the picture and the value
// is the message. Three entries, for example, give three pictures, three messages and a page count
// of 3.
Platform::Engine::OwnedTask<void> SceneManager::FillHowToPlay() {
    Common::Dialog::TutorialDialog& dialog = *m_parts.howtoPlayDialog;
    const auto& pages = m_eventInfoData->HelpDictionary();
    m_howToPlayPages = static_cast<std::int32_t>(pages.Count());
    // One after the other, never side by side.
    for (const auto& page : pages) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
            Root().Asset()->LoadTutorialImage(page.first);
        // Pictures and messages are appended to the dialog, so waiting for each picture here keeps
        // it in step with its message.
        std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
        dialog.AddImage(std::move(picture));
        dialog.AddHowtoPlayMessage(page.second);
    }
    // A page without a title of its own shows an empty one.
    for (const std::string& title : m_eventInfoData->HelpTitleList()) {
        // Titles come from a list of their own, whose length may differ from the number of pages.
        dialog.AddTitleMessage(title);
    }
    dialog.SetPage(m_howToPlayPages);
}

// Completes as soon as the dialog is told to open, without waiting for the player to close it.
// OnOpen can therefore await it and carry on.
Platform::Task<void> SceneManager::OnClickHowToPlayButton() {
    if (m_howToPlayPages == 0) {
        // A dialog without pages would read a first page that is not there.
        Platform::Log::Info("the event has no how-to-play pages; the help dialog stays closed");
        return Platform::Tasks::CompletedTask();
    }
    m_parts.howtoPlayDialog->Open();
    return Platform::Tasks::CompletedTask();
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Task<bool> music =
        Root().Sound()->PlayBgmAsync(::VRDA::UI::Project::SoundManager::BGM::Event, true);
    co_await music;
    // Both close handlers are registered before the screen is revealed, so the buttons work by the
    // time the player can open a dialog.
    m_parts.payDialog->CloseButtonCallback([this]() -> Platform::Task<void> {
        m_parts.payDialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    m_parts.rankingDialog->CloseButtonCallback([this]() -> Platform::Task<void> {
        m_parts.rankingDialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    Root().SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = Root().OpenTransition();
    co_await reveal;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // Navigation, frame and panel appear side by side, and OnStart ends only when all three have
    // finished.
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Navi::NavigationType::None, Navi::PageType::Event,
                                          Navi::NaviType::CollectEventPoint));
    showing.push_back(frame.Active(Type::Event));
    showing.push_back(m_parts.eventPenetrationPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    // Turned on after the closing transition and left on, so whatever opens next has to switch it
    // off, as this screen's OnOpen does.
    Root().SetActiveLoadingAnime(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickStory() {
    // Written before the scene change begins, so the entry is in place when the story screen
    // opens. The next two handlers keep the same order.
    Root().App()->StoryCache().SaveEventStory(m_eventId, 0, "");
    Platform::Task<void> change = ChangeScene(Type::EventStory);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickTraining() {
    Root().App()->TrainingCache().SaveTab(true);
    Platform::Task<void> change = ChangeScene(Type::TrainingTop);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickPenetrationOccurred() {
    Root().App()->TrespassingFightCache().SaveEventTop();
    Platform::Task<void> change = ChangeScene(Type::TrespassingFight);
    co_await change;
}

// Fetches the ranking anew on each call and updates the panel from the same answer, so that panel
// and dialog show the same rank and points.
Platform::Engine::OwnedTask<void> SceneManager::CallRankingInterface() {
    Busy(true);
    auto fetching = Root().Api()->EventApi().GetRankingData(m_eventId);
    const auto fetched = co_await fetching;
    if (Common::Answered(fetched, "ranking")) {
        m_parts.rankingDialog->Initialize(fetched.Data());
        m_parts.eventPenetrationPanel->SetEventEntry(fetched.Data()->Rank(), fetched.Data()->EventPoint());
        // The short wait gives control back to the engine between filling the dialog and opening
        // it.
        co_await Platform::Engine::Delay(std::chrono::milliseconds(1));
        m_parts.rankingDialog->Open();
    }
    // Reached after a failed request too, so the player gets touch back either way.
    Busy(false);
}

Platform::Engine::OwnedTask<void> SceneManager::CallEventRewardInterface() {
    Busy(true);
    auto fetching = Root().Api()->EventApi().GetRewardData(m_eventId);
    const auto fetched = co_await fetching;
    if (Common::Answered(fetched, "rewards")) {
        Platform::Task<bool> preparing = m_parts.payDialog->Initialize(fetched.Data());
        // Unlike the ranking dialog, this one prepares asynchronously and can report false. It
        // then stays closed, and the panel keeps its earlier rank and points.
        if (co_await preparing) {
            m_parts.eventPenetrationPanel->SetEventEntry(fetched.Data()->Rank(),
                                                         fetched.Data()->EventPoint());
            co_await Platform::Engine::Delay(std::chrono::milliseconds(1));
            m_parts.payDialog->Open();
        }
    }
    Busy(false);
}

}  // namespace VRDA::UI::Scene::Event::EVE001
