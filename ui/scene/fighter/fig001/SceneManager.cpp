/*
 * Drives a screen that moves between a fighter list, a details view and an interaction view. Each
 * move first requests its data, then closes the old view, waits, and shows the new one, so a
 * failed request leaves the old view in place. RegisterHandlers connects the panels' buttons to
 * these moves during opening, before the list is filled. The moves share the last fetched fighter
 * list, which supplies names and paging order, and the last fetched profile, which OpenProfile
 * shows. The back button's handler is swapped whenever the list and details views change places.
 */
#include "ui/scene/fighter/fig001/SceneManager.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/IFighterApi.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Common::Navigation;

// Dereferences the instance unchecked, so the scene root must exist before any method here that
// uses it runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

Infrastructure::Api::IFighterApi& Api() {
    return Root().Api()->FighterApi();
}

// The second flag is inverted on its way to SetEnableTouch: Busy(true, true) disables touch. A
// move that starts with it has to end every path with Busy(false, false), or the player stays
// locked out.
void Busy(bool loading, bool touchBlocked) {
    Root().SetActiveLoadingAnime(loading);
    Root().SetEnableTouch(!touchBlocked);
}

// The constant counts milliseconds, so 1000 makes a pause of one second between closing one view
// and showing the next.
Platform::Engine::FrameWait ViewChangeWait() {
    return Platform::Engine::Delay(std::chrono::milliseconds(SceneManager::VIEW_CHANGE_WAIT));
}

}  // namespace

// The cast is unchecked: the stored controller must be set and really be a HeaderFooterController.
Common::HeaderFooterController& SceneManager::Frame() const {
    return *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
}

// The result points into an entry of m_fighterDatasList and is null for an unknown id. Use it
// before the next co_await, since another move may replace the list while this one is suspended.
const Infrastructure::Data::Fighter::FighterData* SceneManager::Listed(std::int32_t fighterId) const {
    for (const auto& fighter : m_fighterDatasList) {
        if (fighter->ID() == fighterId)
            return fighter.get();
    }
    return nullptr;
}

// With 3 fighters, next from 2 gives 0 and previous from 0 gives 2; a list of one stays at 0. An
// empty list also gives 0, which is no valid index there, so the caller has to rule that case out
// before indexing.
std::size_t SceneManager::PagedPosition(std::optional<std::size_t> position, std::size_t count, bool isNext) {
    if (count == 0)
        return 0;
    if (!position)
        return isNext ? 0 : count - 1;
    if (isNext)
        return *position + 1 >= count ? 0 : *position + 1;
    return *position == 0 ? count - 1 : *position - 1;
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Fighter, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Platform::Task<bool> status = Frame().CallInterface();
    if (!co_await status)
        co_return false;
    // Handlers are connected only once the header and footer call has succeeded, and before the
    // list is filled, so its buttons already have somewhere to report to.
    RegisterHandlers();
    auto listing = Api().GetFighterList();
    const auto list = co_await listing;
    if (!list.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    m_fighterDatasList = list.Data();
    if (m_parts.fighterListUIPanel) {
        Platform::Engine::OwnedTask<void> filling =
            m_parts.fighterListUIPanel->Initialize(m_fighterDatasList);
        // The fill is awaited before SetTutorial starts, so the two never run on the list panel at
        // the same time.
        co_await filling;
        Platform::Engine::OwnedTask<void> help = m_parts.fighterListUIPanel->SetTutorial();
        co_await help;
    }
    if (m_parts.fighterDetailsUIPanel)
        m_parts.fighterDetailsUIPanel->SetMeterWidth();
    root.SetActiveLoadingAnime(false);
    co_return true;
}

// The handlers capture this or a raw panel pointer, so they must not be called once the manager or
// that panel is gone. A panel that is not set is skipped, and its moves then cannot be started
// from buttons.
void SceneManager::RegisterHandlers() {
    if (auto* list = m_parts.fighterListUIPanel)
        list->RegisterOkButtonCallback(
            [this](std::int32_t id) -> Platform::Task<void> { return FighterDetailsShow(id); });
    if (auto* details = m_parts.fighterDetailsUIPanel) {
        details->RegisterClickAlternatingCurrentButtonCallback(
            [this](std::int32_t id) -> Platform::Task<void> { return FighterInteractShow(id); });
        details->RegisterClickProfileButtonCallback(
            [this]() -> Platform::Task<void> { return OpenProfile(); });
        details->RegisterClickRightArrowButtonCallback(
            [this]() -> Platform::Task<void> { return PageWithMask(true); });
        details->RegisterClickLeftArrowButtonCallback(
            [this]() -> Platform::Task<void> { return PageWithMask(false); });
    }
    if (auto* dialog = m_parts.fighterProfileDialog) {
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    if (auto* interact = m_parts.fighterInteractUIPanel) {
        interact->RegisterClickBackButtonCallback(
            [this](std::int32_t id) -> Platform::Task<void> { return BackFighterDetailsShow(id); });
    }
}

// Needs a profile stored earlier by FighterDetailsShow or ChangeNextFighter; before that a tap
// does nothing. The dialog opens only after SetFighter reports success, so it does not appear half
// filled.
Platform::Engine::OwnedTask<void> SceneManager::OpenProfile() {
    if (!m_parts.fighterProfileDialog || !m_selectFighterProfile)
        co_return;
    Platform::Engine::OwnedTask<bool> filling =
        m_parts.fighterProfileDialog->SetFighter(*m_selectFighterProfile);
    if (co_await filling)
        m_parts.fighterProfileDialog->Open();
}

// The mask spans the whole of ChangeNextFighter. Its early co_returns come back here like a normal
// finish, so a failed request also lifts the mask.
Platform::Engine::OwnedTask<void> SceneManager::PageWithMask(bool isNext) {
    VRDA::UI::Common::TouchMask& mask = *Root().OverlayCanvas()->TouchMask();
    mask.SetActive(true);
    Platform::Engine::OwnedTask<void> paging = ChangeNextFighter(isNext);
    co_await paging;
    mask.SetActive(false);
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    root.SetActiveLoadingAnime(false);
    // The transition is awaited on its own first, so the navigation, header and list start to
    // appear only after it has opened.
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // From the list, back leaves the scene; FighterDetailsShow replaces this handler and
    // BackFighterListShow puts it back.
    Frame().SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Navigation::NavigationType::All, Navigation::PageType::Fighter,
                                            Navigation::NaviType::SelectFighter));
    showing.push_back(Frame().Active(Type::Fighter));
    if (m_parts.fighterListUIPanel)
        showing.push_back(m_parts.fighterListUIPanel->ShowList());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

// Both requests are made while the list is still on screen. If either fails, the method releases
// the busy state and returns with the list in place and its back handler unchanged.
Platform::Engine::OwnedTask<void> SceneManager::FighterDetailsShow(std::int32_t fighterId) {
    Busy(true, true);
    auto detailing = Api().GetFighterDetailData(fighterId);
    const auto detail = co_await detailing;
    // A successful answer can still carry no data, and the details are dereferenced below, so both
    // are checked.
    if (!detail.IsSuccess() || !detail.Data()) {
        Busy(false, false);
        co_return;
    }
    // A fighter missing from the kept list still gets a details view, with an empty name and not
    // marked as partner. The pointer is used up before the next co_await.
    const auto* fighter = Listed(fighterId);
    if (m_parts.fighterDetailsUIPanel) {
        m_parts.fighterDetailsUIPanel->Initialize(
            fighterId, fighter ? fighter->FullName() : std::string(), fighter && fighter->IsPartner(),
            *detail.Data(),
            m_parts.fighterListUIPanel ? m_parts.fighterListUIPanel->GetSelectCharacter() : nullptr);
    }
    auto profiling = Api().GetFighterProfileData(fighterId);
    const auto profile = co_await profiling;
    if (!profile.IsSuccess()) {
        Busy(false, false);
        co_return;
    }
    // Stored only after success, for OpenProfile to read when the profile button is tapped.
    m_selectFighterProfile = profile.Data();
    std::vector<Platform::Task<void>> closing;
    closing.push_back(Frame().CloseNavigationInScene());
    if (m_parts.fighterListUIPanel)
        closing.push_back(m_parts.fighterListUIPanel->HideList());
    // The navigation and the list close side by side, and the pause begins when the slower of them
    // is done.
    Platform::Task<void> closed = Platform::Tasks::WhenAll(std::move(closing));
    co_await closed;
    auto wait = ViewChangeWait();
    co_await wait;
    // Swapped only now that the list is closed: from here on back returns to the list instead of
    // leaving the scene.
    Frame().SetBackButtonEvent([this]() -> Platform::Task<void> { return OnClickNavigationBack(); });
    // Touch comes back before the show animations start, so input is possible while the details
    // view is still appearing.
    Busy(false, false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Navigation::NavigationType::All,
                                            Navigation::PageType::FighterDetails,
                                            Navigation::NaviType::CheckFighterDetail));
    if (m_parts.fighterDetailsUIPanel)
        showing.push_back(m_parts.fighterDetailsUIPanel->Show());
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickNavigationBack() {
    Platform::Engine::OwnedTask<void> back = BackFighterListShow();
    co_await back;
}

// Fetches the list again instead of reusing the kept one, so the list panel shows the current
// state of the fighters. On failure the details view stays open with its back handler still set,
// and the player can try again.
Platform::Engine::OwnedTask<void> SceneManager::BackFighterListShow() {
    Busy(true, true);
    auto listing = Api().GetFighterList();
    const auto list = co_await listing;
    if (!list.IsSuccess()) {
        Busy(false, false);
        co_return;
    }
    m_fighterDatasList = list.Data();
    // The panel is refilled while it is still hidden behind the details, so the new rows are there
    // before ShowList runs.
    if (m_parts.fighterListUIPanel) {
        Platform::Engine::OwnedTask<void> filling =
            m_parts.fighterListUIPanel->Initialize(m_fighterDatasList);
        co_await filling;
    }
    std::vector<Platform::Task<void>> closing;
    closing.push_back(Frame().CloseNavigationInScene());
    if (m_parts.fighterDetailsUIPanel)
        closing.push_back(m_parts.fighterDetailsUIPanel->Hide());
    Platform::Task<void> closed = Platform::Tasks::WhenAll(std::move(closing));
    co_await closed;
    auto wait = ViewChangeWait();
    co_await wait;
    Frame().SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    Busy(false, false);
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().SetNavigation(Navigation::NavigationType::All, Navigation::PageType::Fighter,
                                            Navigation::NaviType::SelectFighter));
    if (m_parts.fighterListUIPanel)
        showing.push_back(m_parts.fighterListUIPanel->ShowList());
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
}

Platform::Engine::OwnedTask<void> SceneManager::ChangeNextFighter(bool isNext) {
    UI::FighterDetailsUIPanel* details = m_parts.fighterDetailsUIPanel;
    if (!details)
        co_return;
    Platform::Engine::OwnedTask<void> hiding = details->HideCharacter();
    co_await hiding;
    // The id comes from the details panel, which knows the fighter on show; the manager keeps no
    // current id of its own.
    const std::int32_t current = details->GetFighterID();
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto listing = Api().GetFighterList();
    const auto list = co_await listing;
    // The empty check is what makes the index from PagedPosition valid further down.
    if (!list.IsSuccess() || list.Data().empty()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    m_fighterDatasList = list.Data();
    // Stays empty when the fresh list no longer holds the current fighter; PagedPosition then
    // falls back to one end of the list.
    std::optional<std::size_t> position;
    for (std::size_t i = 0; i < m_fighterDatasList.size(); ++i) {
        if (m_fighterDatasList[i]->ID() == current) {
            position = i;
            break;
        }
    }
    // This is a copy of the shared pointer, not a reference into the list, so the fighter stays
    // alive across the requests below even if the list is replaced meanwhile.
    const auto next = m_fighterDatasList[PagedPosition(position, m_fighterDatasList.size(), isNext)];
    auto detailing = Api().GetFighterDetailData(next->ID());
    const auto detail = co_await detailing;
    if (!detail.IsSuccess() || !detail.Data()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    std::shared_ptr<Platform::Assets::Sprite> picture;
    if (m_parts.fighterListUIPanel) {
        // The selection has to move first, since the picture is read from the list panel's current
        // selection; the other way round would pass on the previous fighter's picture.
        m_parts.fighterListUIPanel->SelectFighter(next->ID());
        picture = m_parts.fighterListUIPanel->GetSelectCharacter();
    }
    details->Initialize(next->ID(), next->FullName(), next->IsPartner(), *detail.Data(), std::move(picture));
    auto profiling = Api().GetFighterProfileData(next->ID());
    const auto profile = co_await profiling;
    // Switched off ahead of the check, so success and failure both end the loading animation.
    root.SetActiveLoadingAnime(false);
    if (!profile.IsSuccess())
        co_return;
    m_selectFighterProfile = profile.Data();
    Platform::Engine::OwnedTask<void> showing = details->ShowCharacter();
    co_await showing;
}

// The relationship and the tutorial data are both requested before anything closes, so a failure
// of either leaves the details view untouched.
Platform::Engine::OwnedTask<void> SceneManager::FighterInteractShow(std::int32_t fighterId) {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto relating = Api().GetFighterRelationshipInfoData(fighterId);
    const auto relationship = co_await relating;
    if (!relationship.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    Platform::Task<Project::TutorialManager::HowToPlayResponse> helping =
        root.Tutorial()->GetFighterInteractHowToPlayData();
    const auto help = co_await helping;
    if (!help.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    std::vector<Platform::Task<void>> closing;
    // The interaction runs without header and navigation, so both close here together with the
    // details panel and the scene transition. ShowDetailsAgain brings back each of these four, and
    // the two lists have to stay in step.
    closing.push_back(Frame().CloseHeaderInScene());
    closing.push_back(Frame().CloseNavigationInScene());
    if (m_parts.fighterDetailsUIPanel)
        closing.push_back(m_parts.fighterDetailsUIPanel->Hide());
    closing.push_back(root.CloseTransition());
    Platform::Task<void> closed = Platform::Tasks::WhenAll(std::move(closing));
    co_await closed;
    auto wait = ViewChangeWait();
    co_await wait;
    // The tutorial opens only when the answer carries data marked as a first transition. It is
    // awaited, so the interaction panel is not set up until the dialog's task has finished.
    if (help.Data() && help.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial =
            root.Tutorial()->OpenTutorialDialog(help.Data()->TitleList(), help.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    if (!m_parts.fighterInteractUIPanel)
        co_return;
    Platform::Engine::OwnedTask<bool> setting =
        m_parts.fighterInteractUIPanel->Initialize(relationship.Data(), fighterId);
    if (!co_await setting) {
        root.SetActiveLoadingAnime(false);
        // Everything of the details view has closed: without it the player would face a blank screen.
        Platform::Engine::OwnedTask<void> again = ShowDetailsAgain();
        co_await again;
        co_return;
    }
    root.SetActiveLoadingAnime(false);
    Platform::Engine::OwnedTask<void> showing = m_parts.fighterInteractUIPanel->Show();
    // The panel is shown in full before the transition opens, so the reveal does not uncover an
    // unfinished view.
    co_await showing;
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
}

// Used both when the interaction could not be set up and when the player comes back from it. It
// leaves the back button alone: entering the interaction does not change that handler, so back
// still leads to the list.
Platform::Engine::OwnedTask<void> SceneManager::ShowDetailsAgain() {
    std::vector<Platform::Task<void>> showing;
    showing.push_back(Frame().Active(Type::Fighter));
    showing.push_back(Frame().SetNavigation(Navigation::NavigationType::All,
                                            Navigation::PageType::FighterDetails,
                                            Navigation::NaviType::CheckFighterDetail));
    if (m_parts.fighterDetailsUIPanel)
        showing.push_back(m_parts.fighterDetailsUIPanel->Show());
    showing.push_back(Root().OpenTransition());
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
}

// The details are requested first, so a failure keeps the interaction on screen. Unlike a first
// visit, no profile is fetched: the one stored when the details were opened still serves
// OpenProfile.
Platform::Engine::OwnedTask<void> SceneManager::BackFighterDetailsShow(std::int32_t fighterId) {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto detailing = Api().GetFighterDetailData(fighterId);
    const auto detail = co_await detailing;
    if (!detail.IsSuccess() || !detail.Data()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    const auto* fighter = Listed(fighterId);
    if (m_parts.fighterDetailsUIPanel) {
        m_parts.fighterDetailsUIPanel->InitializeBackScene(
            fighterId, fighter ? fighter->FullName() : std::string(), *detail.Data(),
            m_parts.fighterListUIPanel ? m_parts.fighterListUIPanel->GetSelectCharacter() : nullptr);
    }
    // The transition closes before the interaction panel hides, so the swap of the two views
    // happens behind it; ShowDetailsAgain opens it again at the end.
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    if (m_parts.fighterInteractUIPanel) {
        Platform::Engine::OwnedTask<void> hiding = m_parts.fighterInteractUIPanel->Hide();
        co_await hiding;
    }
    auto wait = ViewChangeWait();
    co_await wait;
    root.SetActiveLoadingAnime(false);
    Platform::Engine::OwnedTask<void> again = ShowDetailsAgain();
    co_await again;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001
