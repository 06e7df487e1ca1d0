/*
 * Runs the voice album as one scene with two views, a fighter list and a voice panel, and swaps
 * between them. Open loads the fighters and then the voices, fills the list and builds a map from
 * position to fighter in id order; m_index points into that map and ShownFighter reads it.
 * Choosing a fighter, going back and stepping with the arrows go through RefreshVoices, which
 * leaves touch off when it succeeds, so each of these paths switches it on as its last step. The
 * panels reach the scene through lambdas that capture this, so the scene has to outlive their use.
 */
#include "ui/scene/album/alb004/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "infrastructure/api/IAlbumApi.h"
#include "infrastructure/api/IFighterApi.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/album/AlbumSteps.h"
#include "ui/scene/album/alb004/ui/VoiceListenUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Album::ALB004 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navigation = Common::Navigation;
// Waited out after one view has closed and before the other is filled and shown, in both
// directions; 1000 milliseconds is one second on top of the closing itself.
constexpr std::chrono::milliseconds VIEW_CHANGE_WAIT{1000};

// Dereferenced without a check, so the scene root has to exist before any method here runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// Animation and touch are opposites: true shows the animation and blocks touch. RefreshVoices
// raises both through here but releases them one at a time, because touch has to stay blocked for
// longer.
void Busy(bool busy) {
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::VoiceAlbum, Type::MyPage);
}

// The steps run one after another, and the first failure ends the opening with false. Each list is
// stored only once its own request has succeeded, and the panels are wired only when both have
// arrived.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = OpenAlbumFrame(frame);
    if (!co_await status)
        co_return false;
    auto fighting = root.Api()->FighterApi().GetFighterList();
    const auto fighters = co_await fighting;
    if (!fighters.IsSuccess())
        co_return false;
    m_fighterDataList = fighters.Data();
    auto listing = root.Api()->AlbumApi().GetVoiceAlbumListData();
    const auto voices = co_await listing;
    if (!voices.IsSuccess())
        co_return false;
    m_voiceDataList = voices.Data();
    // The parts may be null, here and in the other methods: the scene then skips that panel's work
    // and carries on.
    if (auto* list = m_parts.fighterListUIPanel) {
        Platform::Engine::OwnedTask<void> filling = list->Initialize(m_fighterDataList, m_voiceDataList);
        co_await filling;
        list->RegisterOkButtonCallback([this](std::int32_t fighterId) -> Platform::Task<void> {
            return OnClickFighterSelectButton(fighterId);
        });
    }
    if (auto* voice = m_parts.voiceListenUIPanel) {
        voice->RegisterVoiceLockCallBack([this](std::string title, std::string message, std::string button) {
            return ShowUnlockCondition(std::move(title), std::move(message), std::move(button));
        });
        voice->RegisterCharacterChangeCallBack([this](bool isAddIndex) -> Platform::Task<void> {
            // Started, not awaited: the touch mask it raises keeps a second arrow tap out.
            Platform::Task<void> changing = CharacterChange(isAddIndex);
            return Platform::Tasks::CompletedTask();
        });
    }
    // emplace keeps an entry whose key is already there, so without this a second opening would
    // leave the earlier fighters at their positions.
    m_fighterDataDic.clear();
    std::vector<Infrastructure::Data::Shared<Infrastructure::Data::Fighter::FighterData>> sorted;
    // Null records are dropped here, which is what lets the comparison below and the later loops
    // over the map read ID() unchecked.
    for (const auto& fighter : m_fighterDataList) {
        if (fighter)
            sorted.push_back(fighter);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    // The keys are positions without gaps, starting at 0, not fighter ids. Ids 30, 10 and 20
    // become 0 for 10, 1 for 20 and 2 for 30, so that an arrow step is plus or minus one.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        m_fighterDataDic.emplace(static_cast<std::int32_t>(i), sorted[i]);
    root.SetActiveLoadingAnime(false);
    co_return true;
}

// The reveal is awaited to its end before the back button is set and the frame and list are shown.
// Back leaves the scene at first, because the fighter list is the first view.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    if (auto* dialog = m_parts.singleButtonDialog) {
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    Platform::Task<void> reveal = RevealAlbum();
    co_await reveal;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    frame.SetBackButtonEvent([this] { return OnClickCharacterSelectBackButton(); });
    // Collected instead of awaited one by one: ShowAlbum takes over the list's showing together
    // with the frame, and a single wait covers both.
    std::vector<Platform::Task<void>> panels;
    if (m_parts.fighterListUIPanel)
        panels.push_back(m_parts.fighterListUIPanel->ShowList());
    Platform::Task<void> all =
        ShowAlbum(frame, Navigation::PageType::VoiceAlbum, Navigation::NaviType::SelectFighter,
                  Type::VoiceAlbum, std::move(panels));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = CloseAlbum();
    co_await closing;
}

// On success the animation is gone but touch is still off: the caller changes the view under that
// cover and must call SetEnableTouch(true) itself. On failure touch is already back, the earlier
// voice list is kept, and the caller only has to return.
Platform::Engine::OwnedTask<bool> SceneManager::RefreshVoices() {
    Project::SceneRoot& root = Root();
    Busy(true);
    auto listing = root.Api()->AlbumApi().GetVoiceAlbumListData();
    const auto voices = co_await listing;
    root.SetActiveLoadingAnime(false);
    if (!voices.IsSuccess()) {
        root.SetEnableTouch(true);
        co_return false;
    }
    m_voiceDataList = voices.Data();
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickFighterSelectButton(std::int32_t fighterId) {
    Platform::Engine::OwnedTask<void> showing = ShowVoiceListen(fighterId);
    co_await showing;
}

// The order matters: fresh voices first, then the old view out, then the panel filled while
// neither view is being shown, then the new view in. A failed refresh leaves the fighter list as
// it was.
Platform::Engine::OwnedTask<void> SceneManager::ShowVoiceListen(std::int32_t fighterId) {
    Platform::Engine::OwnedTask<bool> refreshing = RefreshVoices();
    if (!co_await refreshing)
        co_return;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    std::vector<Platform::Task<void>> closing;
    closing.push_back(frame.CloseNavigationInScene());
    if (m_parts.fighterListUIPanel)
        closing.push_back(m_parts.fighterListUIPanel->HideList());
    // Navigation and list close together, and the wait ends when the slower of the two is done.
    Platform::Task<void> closed = Platform::Tasks::WhenAll(std::move(closing));
    co_await closed;
    auto wait = Platform::Engine::Delay(VIEW_CHANGE_WAIT);
    co_await wait;
    m_index = 0;
    // The map is keyed by position, so an id has to be searched for. With 0 for 10, 1 for 20 and 2
    // for 30, choosing id 20 sets m_index to 1.
    for (const auto& [position, fighter] : m_fighterDataDic) {
        if (fighter->ID() == fighterId) {
            m_index = position;
            break;
        }
    }
    const auto* fighter = ShownFighter();
    if (auto* voice = m_parts.voiceListenUIPanel) {
        Platform::Engine::OwnedTask<void> filling =
            voice->Initialize(fighter ? fighter->ImageResourseID() : std::string(), VoicesOf(fighterId),
                              fighter ? fighter->FullName() : std::string());
        co_await filling;
    }
    // Back now leads to the fighter list instead of out of the scene; ShowFighterVoiceSelect sets
    // it back.
    frame.SetBackButtonEvent([this]() -> Platform::Task<void> { return OnClickVoiceListBackButton(); });
    // Has to come after Initialize, which sets a picture of its own: this replaces it with the one
    // from the fighter list.
    if (m_parts.voiceListenUIPanel && m_parts.fighterListUIPanel)
        m_parts.voiceListenUIPanel->SetCharacter(m_parts.fighterListUIPanel->GetSelectCharacter());
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Navigation::NavigationType::All, Navigation::PageType::VoiceAlbum,
                                          Navigation::NaviType::CheckVoice));
    if (m_parts.voiceListenUIPanel)
        showing.push_back(m_parts.voiceListenUIPanel->Show());
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
    Root().SetEnableTouch(true);
}

// The way back, mirroring ShowVoiceListen. The list gets its new marks from the refreshed voices
// before it is shown.
Platform::Engine::OwnedTask<void> SceneManager::ShowFighterVoiceSelect() {
    Platform::Engine::OwnedTask<bool> refreshing = RefreshVoices();
    if (!co_await refreshing)
        co_return;
    if (m_parts.fighterListUIPanel)
        m_parts.fighterListUIPanel->SetNewIcon(m_voiceDataList);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    std::vector<Platform::Task<void>> closing;
    closing.push_back(frame.CloseNavigationInScene());
    if (m_parts.voiceListenUIPanel)
        closing.push_back(m_parts.voiceListenUIPanel->Hide());
    Platform::Task<void> closed = Platform::Tasks::WhenAll(std::move(closing));
    co_await closed;
    auto wait = Platform::Engine::Delay(VIEW_CHANGE_WAIT);
    co_await wait;
    frame.SetBackButtonEvent([this] { return OnClickCharacterSelectBackButton(); });
    // The arrows may have moved on since the choice was made, so the list is set to the fighter
    // last shown, not the one first tapped.
    if (const auto* fighter = ShownFighter(); fighter && m_parts.fighterListUIPanel)
        m_parts.fighterListUIPanel->SelectFighter(fighter->ID());
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Navigation::NavigationType::All, Navigation::PageType::VoiceAlbum,
                                          Navigation::NaviType::SelectFighter));
    if (m_parts.fighterListUIPanel)
        showing.push_back(m_parts.fighterListUIPanel->ShowList());
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::CharacterChange(bool isAddIndex) {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    // Without fighters there is nothing to step to, and no position to wrap over.
    if (m_fighterDataDic.empty())
        co_return;
    Platform::Engine::OwnedTask<bool> refreshing = RefreshVoices();
    if (!co_await refreshing)
        co_return;
    // The old fighter slides out completely before the index moves, so ShownFighter keeps naming
    // the one on screen until then. After a failed refresh nothing moves at all.
    if (auto* voice = m_parts.voiceListenUIPanel) {
        Platform::Engine::OwnedTask<void> hiding = voice->ChangeCharacter_Hide();
        co_await hiding;
    }
    // The keys run from 0 to the number of fighters less one, so stepping past either end wraps
    // round. With three fighters, 2 plus 1 gives 3, above the last key 2, and becomes 0; 0 minus 1
    // gives -1 and becomes 2. With one fighter both arrows come back to 0.
    const std::int32_t first = m_fighterDataDic.begin()->first;
    const std::int32_t last = m_fighterDataDic.rbegin()->first;
    m_index += isAddIndex ? 1 : -1;
    if (m_index < first)
        m_index = last;
    else if (m_index > last)
        m_index = first;
    const auto* fighter = ShownFighter();
    if (auto* voice = m_parts.voiceListenUIPanel; voice && fighter) {
        Platform::Engine::OwnedTask<void> showing = voice->ChangeCharacter_Show(
            fighter->ImageResourseID(), VoicesOf(fighter->ID()), fighter->FullName());
        co_await showing;
    }
    Root().SetEnableTouch(true);
}

Platform::Task<void> SceneManager::OnClickCharacterSelectBackButton() {
    return ChangeScene(Type::AlbumList);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickVoiceListBackButton() {
    Platform::Engine::OwnedTask<void> going = ShowFighterVoiceSelect();
    co_await going;
}

// Returns a finished task as soon as the dialog is open, so a caller that awaits it does not wait
// for the user to close it.
Platform::Task<void> SceneManager::ShowUnlockCondition(std::string title, std::string message,
                                                       std::string button) {
    if (auto* dialog = m_parts.singleButtonDialog) {
        dialog->SetTitle(title);
        dialog->SetMessage(message);
        dialog->SetButtonText(button);
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
        dialog->Open();
    }
    return Platform::Tasks::CompletedTask();
}

// The pointer is borrowed from the map and ends with its entry, so it should not be kept across
// another Open.
const Infrastructure::Data::Fighter::FighterData* SceneManager::ShownFighter() const {
    const auto found = m_fighterDataDic.find(m_index);
    return found == m_fighterDataDic.end() ? nullptr : found->second.get();
}

// Keeps the order of the full list and skips null records; the voice panel relies on that, since
// it reads its entries unchecked. A fighter without voices gives an empty list.
SceneManager::VoiceList SceneManager::VoicesOf(std::int32_t fighterId) const {
    VoiceList voices;
    for (const auto& voice : m_voiceDataList) {
        if (voice && voice->FighterID() == fighterId)
            voices.push_back(voice);
    }
    return voices;
}

}  // namespace VRDA::UI::Scene::Album::ALB004
