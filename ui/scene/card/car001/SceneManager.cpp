/*
 * Runs the card screen: it opens the list, switches between the list and one card's detail view,
 * and carries out locks, sales, level-ups, limit breaks and awakenings through the card API.
 * OnOpen fills the list panel and wires the callbacks, OnStart reveals the screen, and from then
 * on the registered callbacks drive the flows. The handlers share m_cardList, m_cardData and
 * m_detailData. OpenCardDetail sets the latter two, and a successful operation replaces them with
 * the server's result before the detail panel is refilled.
 */
#include "ui/scene/card/car001/SceneManager.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/data/card/AwakeningResultData.h"
#include "infrastructure/data/card/LimitBreakResultData.h"
#include "infrastructure/data/card/SellResultData.h"
#include "infrastructure/data/card/StrengtheningResultData.h"
#include "platform/assets/AudioClip.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/card/car001/CardAwakenProduction00.h"
#include "ui/scene/card/car001/CardAwakenProduction01.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/ui/CardAwakenDialog.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"
#include "ui/scene/card/car001/ui/CardLimitBreakDialog.h"
#include "ui/scene/card/car001/ui/CardSellCompleteDialog.h"
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Nav = Common::Navigation;

// OpenHelp turns the operation kinds into how-to-play requests; StartListView asks for the list's
// own help directly.
enum HelpKind { LIST_HELP = 0, ENHANCE_HELP, LIMIT_BREAK_HELP, AWAKEN_HELP };

// Dereferences the scene root without a check, so this and the helpers built on it may run only
// while the scene root exists.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

Infrastructure::Api::ICardApi& CardService() {
    return Root().Api()->CardApi();
}

// Loading animation and touch mask together: the flows that must not be entered twice.
void Busy(bool busy) {
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

// A missing panel counts as already shown or hidden, so callers can put the result straight into a
// WhenAll list without a null check.
Platform::Task<void> Shown(VRDA::UI::Common::UIPanelBase* panel, bool show) {
    if (!panel) {
        return Platform::Tasks::CompletedTask();
    }
    return show ? panel->Show() : panel->Hide();
}

// A fill that cannot fail, as one that answers.
Platform::Task<bool> Filled(Platform::Task<void> filling) {
    co_await filling;
    co_return true;
}

// Closes the dialog at once and answers a finished task, which lets a click callback that must
// return a task end with this call.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    return Platform::Tasks::CompletedTask();
}

}  // namespace

// ---- Open, start, close ----

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Both ways of failing to get the list up, here and in OnStart, end in Stalled, so the player
    // is asked how to go on.
    Platform::Engine::OwnedTask<bool> opening = Open();
    if (co_await opening) {
        co_return true;
    }
    Platform::Engine::OwnedTask<void> asking = Stalled();
    co_await asking;
    co_return false;
}

Platform::Engine::OwnedTask<void> SceneManager::Stalled() {
    // A failed Open leaves the loading animation running. It and the touch mask are lifted first,
    // so that the dialog can be seen and pressed.
    Root().SetActiveLoadingAnime(false);
    Root().SetEnableTouch(true);
    // The error policy has spoken; without a way on the player would face a blank screen.
    Platform::Engine::OwnedTask<Common::StalledScreenDialog::Choice> ask =
        Common::StalledScreenDialog::Open(*this, Type::CardList, Type::MyPage);
    co_await ask;
}

// Works in a fixed order: header status, card list, list panel, then dialogs and callbacks. A
// failure in the first three answers false before any callback is registered. The loading
// animation stays on after success too, until StartListView turns it off.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Root().SetActiveLoadingAnime(true);
    Platform::Task<bool> status =
        Common::HeaderFooterController::Of(m_headerFooterController, "card").CallInterface();
    if (!co_await status) {
        co_return false;
    }
    auto listing = CardService().GetCardListInfoData();
    const auto list = co_await listing;
    // A success without data counts as a failure, because the data is dereferenced right below.
    if (!list.IsSuccess() || !list.Data()) {
        co_return false;
    }
    m_cardList = list.Data()->CardList();
    CardListUIPanel* panel = m_parts.cardListUIPanel;
    if (!panel) {
        co_return false;
    }
    // The panel must be built from the list before the callbacks are wired, since they hand its
    // cards on to the detail view and the long-press dialog.
    Platform::Engine::OwnedTask<bool> building = panel->Initialize(m_cardList, list.Data()->MaxNum());
    if (!co_await building) {
        co_return false;
    }
    if (m_parts.cardFilterDialog) {
        m_parts.cardFilterDialog->Initialize(false);
    }
    if (m_parts.cardSellConfirmDialog) {
        m_parts.cardSellConfirmDialog->Inintialize();
    }
    // The callbacks registered from here on hold this or raw pointers to parts, so the manager and
    // those parts must outlive the panels and dialogs that keep them.
    panel->RegisterClickCardButtonCallback(
        [this](CardRecord card) { return OpenCardDetail(std::move(card)); });
    panel->RegisterLongTapClickCardButtonCallback(
        [this](CardRecord card) { return CardLongTap(std::move(card)); });
    if (auto* filter = m_parts.cardFilterDialog) {
        // The panel's current filter is put into the dialog before it opens; a null record skips
        // that step and the dialog just opens.
        panel->RegisterClickFilterButtonCallback([filter](CardListUIPanel::FilterRecord data) {
            if (data) {
                filter->SetToggle(*data);
            }
            filter->Open();
            return Platform::Tasks::CompletedTask();
        });
        // The way back: the chosen filter goes to the panel first, then the dialog closes itself.
        // The sort dialog below follows the same pattern.
        filter->RegisterClickOkButtonCallback(
            [panel, filter](std::shared_ptr<const Common::CardFilterData> data) {
                panel->FilterCard(std::move(data));
                return Closing(*filter);
            });
    }
    if (auto* sort = m_parts.cardSortDialog) {
        panel->RegisterClickSortButtonCallback([sort](CardListUIPanel::SortType type) {
            sort->SetToggle(type);
            sort->Open();
            return Platform::Tasks::CompletedTask();
        });
        sort->RegisterClickOkButtonCallback([panel, sort](CardListUIPanel::SortType type) {
            panel->UpdateSortType(type);
            return Closing(*sort);
        });
    }
    panel->RegisterClickSellConfirmButtonCallback(
        [this](Platform::UI::CanvasGroup* group) { return OnClickSellConfirmButton(group); });
    if (m_parts.cardSellConfirmDialog) {
        m_parts.cardSellConfirmDialog->RegisterClickRightButtonCallback(
            [this] { return OnClickSellConfirmDialogButton(); });
    }
    if (m_parts.cardDetailDialog && m_parts.cardBuySpEffectDialog) {
        // While the list is up, the detail dialog's effect button leads to cardBuySpEffectDialog.
        // RegisterDetailConnections registers the same button again with cardSpEffectDialog once a
        // card's detail view is opened.
        auto* effects = m_parts.cardBuySpEffectDialog;
        RegisterSpEffectButton(*m_parts.cardDetailDialog, [effects](SpEffectList list) {
            ShowSpEffects(*effects, list);
            return Platform::Tasks::CompletedTask();
        });
    }
    // Hidden until AwakenDialogOnClickButton turns it on through SetTapArea for the length of its
    // production.
    if (m_parts.productionTapImage) {
        m_parts.productionTapImage->SetActive(false);
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Engine::OwnedTask<bool> starting = StartListView();
    if (!co_await starting) {
        Platform::Engine::OwnedTask<void> asking = Stalled();
        co_await asking;
    }
}

// Brings the prepared list to the player in order. A tutorial due on the first visit is awaited
// before the opening transition, and the list and the music follow after it. A failed help request
// answers false before anything of this has begun, and OnStart then asks the player.
Platform::Engine::OwnedTask<bool> SceneManager::StartListView() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetCardListHowToPlayData();
    const auto howToPlay = co_await help;
    if (!howToPlay.IsSuccess() || !howToPlay.Data()) {
        co_return false;
    }
    root.SetActiveLoadingAnime(false);
    // On the list, back leaves for MyPage. OpenCardDetail changes the event to BackCardList, and
    // BackCardList restores this one.
    Common::HeaderFooterController::Of(m_headerFooterController, "card").SetBackButtonEvent([this] {
        return ChangeScene(Type::MyPage);
    });
    // Show is awaited to its end before the object is deactivated, so the zoom panel starts out
    // inactive; OnClickCard opens it later.
    if (auto* zoom = m_parts.cardZoomPanel) {
        Platform::Task<void> showing = zoom->Show();
        co_await showing;
        zoom->GetGameObject().SetActive(false);
    }
    if (howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = root.Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    Platform::Engine::OwnedTask<void> list = ShowListView();
    co_await list;
    if (root.Sound()) {
        root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    }
    co_return true;
}

// Sets navigation, header and list panel in motion together and returns when all three are done.
// It leaves the loading animation and the touch mask alone, so StartListView and BackCardList each
// handle those themselves.
Platform::Engine::OwnedTask<void> SceneManager::ShowListView() {
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "card");
    Platform::Task<void> layout = Platform::Tasks::WhenAll(std::vector<Platform::Task<void>>{
        frame.SetNavigation(Nav::NavigationType::All, Nav::PageType::Card, Nav::NaviType::UseCard),
        frame.Active(Type::CardList), Shown(m_parts.cardListUIPanel, true)});
    co_await layout;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    // The loading animation is turned on only after the transition has closed, so it does not
    // appear over the one still running.
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    Root().SetActiveLoadingAnime(true);
}

// ---- The detail view ----

Platform::Engine::OwnedTask<void> SceneManager::OpenCardDetail(CardRecord card) {
    // Everything that can fail runs while the list is still on screen: two requests, then the
    // filling of the awakening dialog and the detail panel. The change of view starts only when
    // all of it has succeeded.
    if (!card) {
        co_return;
    }
    Busy(true);
    m_cardData = card;
    auto detailing = CardService().GetCardDetailData(card->UID());
    const auto detail = co_await detailing;
    if (!detail.IsSuccess() || !detail.Data()) {
        Root().SetEnableTouch(true);
        co_return;
    }
    auto awakening = CardService().GetCardAwakeningInfoData(card->UID());
    const auto info = co_await awakening;
    if (!info.IsSuccess() || !info.Data()) {
        Root().SetEnableTouch(true);
        co_return;
    }
    // Set only once both replies are in, since the detail panel and the later operations read it
    // together with m_cardData.
    m_detailData = detail.Data();
    // Prepares the dialog for the newly opened card. OnClickAwakenButton fetches the awakening
    // info again, so what the player finally sees there is not this reply.
    if (m_parts.awakenDialog) {
        Platform::Engine::OwnedTask<bool> preparing = m_parts.awakenDialog->Inintialize(info.Data());
        if (!co_await preparing) {
            Root().SetEnableTouch(true);
            co_return;
        }
    }
    if (m_parts.cardDetailUIPanel) {
        Platform::Engine::OwnedTask<bool> filling =
            m_parts.cardDetailUIPanel->SetCard(m_detailData, m_cardData);
        if (!co_await filling) {
            Root().SetEnableTouch(true);
            co_return;
        }
    }
    RegisterDetailConnections();
    // Only the animation goes here. Touch stays masked until the last line, so no tap can land on
    // a view that is halfway through the change.
    Root().SetActiveLoadingAnime(false);
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "card");
    frame.SetBackButtonEvent([this] { return BackCardList(); });
    // The old navigation and the list leave together and are awaited before the pause and the new
    // view, so the two views do not overlap.
    Platform::Task<void> hiding = Platform::Tasks::WhenAll(std::vector<Platform::Task<void>>{
        frame.CloseNavigationInScene(), Shown(m_parts.cardListUIPanel, false)});
    co_await hiding;
    Platform::Engine::FrameWait pause =
        Platform::Engine::Delay(std::chrono::milliseconds(VIEW_CHANGE_WAIT_MS));
    co_await pause;
    Platform::Task<void> showing = Platform::Tasks::WhenAll(std::vector<Platform::Task<void>>{
        frame.SetNavigation(Nav::NavigationType::Back, Nav::PageType::Card, Nav::NaviType::CheckCardDetail),
        frame.Active(Type::CardList), Shown(m_parts.cardDetailUIPanel, true)});
    co_await showing;
    Root().SetEnableTouch(true);
}

// Connects the two halves of each operation: the panel's buttons open a dialog, and the dialog's
// right button sends the request. It runs each time a card is opened. The handlers read m_cardData
// and m_detailData when they are called, so they follow the current card without capturing it.
void SceneManager::RegisterDetailConnections() {
    if (m_parts.enhanceDialog) {
        m_parts.enhanceDialog->RegisterClickRightButtonCallback(
            [this] { return EnhanceDialogOnClickButton(); });
    }
    if (m_parts.limitBreakDialog) {
        m_parts.limitBreakDialog->RegisterClickRightButtonCallback(
            [this] { return LimitBreakDialogOnClickButton(); });
    }
    if (m_parts.awakenDialog) {
        m_parts.awakenDialog->RegisterClickRightButtonCallback(
            [this] { return AwakenDialogOnClickButton(); });
        m_parts.awakenDialog->RegisterLongTapCardMaterialCallback(
            [this](CardRecord card) { return AwakenDialogLongTapMaterialButton(std::move(card)); });
    }
    if (auto* panel = m_parts.cardDetailUIPanel) {
        panel->RegisterEnhanceCallback([this] { return OnClickEnhanceButton(); });
        panel->RegisterLimitBreakCallback([this] { return OnClickLimitBreakButton(); });
        panel->RegisterAwakeningCallback([this] { return OnClickAwakenButton(); });
        panel->RegisterCardCallback([this] { return OnClickCard(); });
        // Reads m_detailData at the click, so after a level-up or an awakening the dialog lists
        // the effects of the updated detail.
        panel->RegisterSpEffectCallback([this] {
            if (m_parts.cardSpEffectDialog && m_detailData) {
                ShowSpEffects(*m_parts.cardSpEffectDialog, SpEffectsOf(*m_detailData));
            }
            return Platform::Tasks::CompletedTask();
        });
        panel->RegisterLockToggleCallback([this](bool isLock) { return OnClickDetailLockToggle(isLock); });
    }
    if (m_parts.cardDetailDialog && m_parts.cardSpEffectDialog) {
        auto* effects = m_parts.cardSpEffectDialog;
        RegisterSpEffectButton(*m_parts.cardDetailDialog, [effects](SpEffectList list) {
            ShowSpEffects(*effects, list);
            return Platform::Tasks::CompletedTask();
        });
    }
}

// Sends a lock request for true and an unlock request for false. The answer is written only on
// success, and it must stay valid until the task has finished; the callers pass a local that lives
// across their co_await.
Platform::Engine::OwnedTask<bool> SceneManager::Lock(std::int64_t cardUid, bool isLock, CardRecord* answer) {
    auto locking = isLock ? CardService().Lock(cardUid) : CardService().Unlock(cardUid);
    const auto reply = co_await locking;
    if (!reply.IsSuccess()) {
        co_return false;
    }
    *answer = reply.Data();
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickDetailLockToggle(bool isLock) {
    if (!m_cardData) {
        co_return;
    }
    Busy(true);
    // Needed only to receive the answer. Nothing here reads it, because BackCardList fetches the
    // whole list again on the way out.
    CardRecord changed;
    Platform::Engine::OwnedTask<bool> locking = Lock(m_cardData->UID(), isLock, &changed);
    if (!co_await locking) {
        // The mark flipped before the reply; the server kept the old state, so must the mark.
        if (m_parts.cardDetailUIPanel) {
            // The flag is the state that was asked for: a refused lock arrives as true and sets
            // the mark to false, a refused unlock the other way round.
            m_parts.cardDetailUIPanel->SetLockMark(!isLock);
        }
        co_return;
    }
    Busy(false);
}

// Fetches and rebuilds the list while the detail view is still up, so that locks, levels and
// awakenings changed there show in the list. If the request or the rebuild fails, touch comes back
// and the detail view stays.
Platform::Engine::OwnedTask<void> SceneManager::BackCardList() {
    Busy(true);
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "card");
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    auto listing = CardService().GetCardListInfoData();
    const auto list = co_await listing;
    if (!list.IsSuccess() || !list.Data()) {
        Busy(false);
        co_return;
    }
    m_cardList = list.Data()->CardList();
    if (m_parts.cardListUIPanel) {
        Platform::Engine::OwnedTask<bool> building =
            m_parts.cardListUIPanel->Initialize(m_cardList, list.Data()->MaxNum());
        if (!co_await building) {
            Busy(false);
            co_return;
        }
    }
    Root().SetActiveLoadingAnime(false);
    // Mirrors OpenCardDetail: the old view leaves, a pause follows and then the new view enters,
    // with touch masked until the end.
    Platform::Task<void> hiding = Platform::Tasks::WhenAll(std::vector<Platform::Task<void>>{
        frame.CloseNavigationInScene(), Shown(m_parts.cardDetailUIPanel, false)});
    co_await hiding;
    // Unloaded only after the hiding has been awaited, so nothing is taken from a panel that is
    // still visible. The detail dialog is released at the same point.
    if (m_parts.cardDetailUIPanel) {
        m_parts.cardDetailUIPanel->UnloadCardDetail();
    }
    if (m_parts.cardDetailDialog) {
        m_parts.cardDetailDialog->Release();
    }
    Platform::Engine::FrameWait pause =
        Platform::Engine::Delay(std::chrono::milliseconds(VIEW_CHANGE_WAIT_MS));
    co_await pause;
    Platform::Engine::OwnedTask<void> list_ = ShowListView();
    co_await list_;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickCard() {
    // The zoom needs both the card, for its rarity, and the detail; without either, or without the
    // panel, the tap does nothing.
    if (!m_parts.cardZoomPanel || !m_cardData || !m_detailData) {
        co_return;
    }
    // Passes on whether the panel's before toggle is on, so the zoom can match it; without a
    // detail panel this is false.
    const bool before = m_parts.cardDetailUIPanel && m_parts.cardDetailUIPanel->IsBeforeToggleEnable();
    Platform::Engine::OwnedTask<bool> zooming = m_parts.cardZoomPanel->Open(
        static_cast<std::int32_t>(m_cardData->RarityType()), m_detailData, before);
    co_await zooming;
}

// Waits for the clip to load, not for it to finish playing, so the wording production can start
// while the voice is heard. False means that no clip came. A missing sound manager still answers
// true, and the presentation goes on without the voice.
Platform::Engine::OwnedTask<bool> SceneManager::PlayVoice(std::string voiceID) {
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        Root().Asset()->LoadVoice(std::move(voiceID));
    auto clip = co_await loading;
    if (!clip) {
        co_return false;
    }
    if (Project::SoundManager* sound = Root().Sound()) {
        sound->PlayVoice(clip, false);
    }
    co_return true;
}

// ---- Long press and locks ----

Platform::Engine::OwnedTask<void> SceneManager::CardLongTap(CardRecord cardData) {
    // The list's long press and the awakening dialog's below share ShowDetailDialog and differ
    // only in the flag.
    Platform::Engine::OwnedTask<void> showing = ShowDetailDialog(std::move(cardData), false);
    co_await showing;
}

Platform::Engine::OwnedTask<void> SceneManager::AwakenDialogLongTapMaterialButton(CardRecord cardData) {
    Platform::Engine::OwnedTask<void> showing = ShowDetailDialog(std::move(cardData), true);
    co_await showing;
}

// Shows a card other than the opened one, so it leaves m_cardData and m_detailData untouched. The
// flag decides the last Setup argument, which is its opposite, and which lock handler is used: the
// one that updates the list panel or the one that updates the awakening dialog.
Platform::Engine::OwnedTask<void> SceneManager::ShowDetailDialog(CardRecord cardData, bool fromAwakening) {
    auto* dialog = m_parts.cardDetailDialog;
    if (!dialog || !cardData) {
        co_return;
    }
    Busy(true);
    auto detailing = CardService().GetCardDetailData(cardData->UID());
    const auto detail = co_await detailing;
    if (!detail.IsSuccess()) {
        co_return;
    }
    Busy(false);
    Platform::Engine::OwnedTask<bool> setting = dialog->Setup(detail.Data(), cardData, !fromAwakening);
    if (!co_await setting) {
        co_return;
    }
    // The handlers capture the card by value, so the toggle acts on the card in this dialog and
    // not on m_cardData. They are registered before Open, so a toggle finds the right one from the
    // start.
    if (fromAwakening) {
        dialog->RegisterLockToggleCallback(
            [this, cardData](bool isLock) { return OnClickLockToggle2(cardData, isLock); });
    } else {
        dialog->RegisterLockToggleCallback(
            [this, cardData](bool isLock) { return OnClickLockToggle(cardData, isLock); });
    }
    dialog->Open();
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickLockToggle(CardRecord cardData, bool isLock) {
    Busy(true);
    CardRecord changed;
    Platform::Engine::OwnedTask<bool> locking = Lock(cardData->UID(), isLock, &changed);
    if (!co_await locking) {
        co_return;
    }
    // The list is fetched again after the change, so that m_cardList holds the new lock state. The
    // panel gets the changed card together with that fresh list.
    auto listing = CardService().GetCardListInfoData();
    const auto list = co_await listing;
    if (!list.IsSuccess() || !list.Data()) {
        co_return;
    }
    Busy(false);
    m_cardList = list.Data()->CardList();
    if (m_parts.cardListUIPanel) {
        m_parts.cardListUIPanel->UpdateCardLock(changed, m_cardList);
    }
}

// Used from the awakening dialog, where only the material's lock mark has to follow. m_cardList is
// not refreshed here; BackCardList does that when the detail view is left.
Platform::Engine::OwnedTask<void> SceneManager::OnClickLockToggle2(CardRecord cardData, bool isLock) {
    Busy(true);
    CardRecord changed;
    Platform::Engine::OwnedTask<bool> locking = Lock(cardData->UID(), isLock, &changed);
    if (!co_await locking) {
        co_return;
    }
    Busy(false);
    if (m_parts.awakenDialog) {
        m_parts.awakenDialog->UpdateCardMaterialLock(changed);
    }
}

// ---- Sale ----

Platform::Engine::OwnedTask<void> SceneManager::OnClickSellConfirmButton(
    Platform::UI::CanvasGroup* canvasGroup) {
    CardListUIPanel* panel = m_parts.cardListUIPanel;
    if (!panel || !m_parts.cardSellConfirmDialog) {
        co_return;
    }
    Busy(true);
    // A copy, so the price request and the cards gathered below rest on the same selection, even
    // if the panel's own changes during the wait.
    const std::vector<std::int64_t> selection = panel->SellCardList();
    auto pricing = CardService().GetSellPrice(selection);
    const auto price = co_await pricing;
    if (!price.IsSuccess()) {
        co_return;
    }
    Busy(false);
    CardList cards;
    // Walks the owned cards and not the selection, so the dialog gets them in list order and a UID
    // that is not in the list drops out. With owned cards 3, 5, 7 and a selection of 7, 3, the
    // result is 3, 7.
    for (const CardRecord& card : m_cardList) {
        if (std::find(selection.begin(), selection.end(), card->UID()) != selection.end()) {
            cards.push_back(card);
        }
    }
    Platform::Engine::OwnedTask<bool> setting =
        m_parts.cardSellConfirmDialog->SetDialog(std::move(cards), price.Data(), canvasGroup);
    // The dialog opens only if it could be filled with cards and price.
    if (co_await setting) {
        m_parts.cardSellConfirmDialog->Open();
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickSellConfirmDialogButton() {
    CardListUIPanel* panel = m_parts.cardListUIPanel;
    // One sale per confirmation, however often the button is pressed while it runs.
    if (!panel || m_isSelling) {
        co_return;
    }
    // Set before the first wait and cleared as soon as the reply is in, ahead of the success
    // check, so a failed sale does not block the next attempt.
    m_isSelling = true;
    Busy(true);
    // Takes the panel's selection anew at the press, not the one that was priced, so the selection
    // must not change while the confirmation is open.
    auto selling = CardService().Sell(panel->SellCardList());
    const auto sold = co_await selling;
    m_isSelling = false;
    if (!sold.IsSuccess() || !sold.Data()) {
        co_return;
    }
    Busy(false);
    // The reply already carries the card list after the sale, so no further list request is needed
    // before the panel is updated.
    m_cardList = sold.Data()->CardList();
    panel->SetAfterSellCard(m_cardList);
    if (m_parts.cardSellCompleteDialog) {
        m_parts.cardSellCompleteDialog->SetDialog(*sold.Data());
        m_parts.cardSellCompleteDialog->Open();
    }
    if (m_parts.cardSellConfirmDialog) {
        m_parts.cardSellConfirmDialog->Close();
    }
}

// ---- Level-up, limit break, awakening ----

Platform::Engine::OwnedTask<bool> SceneManager::OpenHelp(int kind) {
    // Answers false only if the how-to-play request fails. A tutorial that is not due is skipped
    // and still answers true. One that is due is awaited, so the operation's dialog comes up after
    // it.
    Project::TutorialManager& tutorial = *Root().Tutorial();
    // Each kind other than level-up and limit break gets the awakening help.
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        kind == ENHANCE_HELP       ? tutorial.GetCardEnhanceHowToPlayData()
        : kind == LIMIT_BREAK_HELP ? tutorial.GetCardLimitBreakHowToPlayData()
                                   : tutorial.GetCardAwakenHowToPlayData();
    const auto howToPlay = co_await help;
    // Turned off before the result is checked, so the animation is gone on failure as well and
    // does not run on during a tutorial.
    Root().SetActiveLoadingAnime(false);
    if (!howToPlay.IsSuccess() || !howToPlay.Data()) {
        co_return false;
    }
    if (howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> opening = tutorial.OpenTutorialDialog(howToPlay.Data()->TitleList(),
                                                                   howToPlay.Data()->HowToPlayDictionary());
        co_await opening;
    }
    co_return true;
}

void SceneManager::SetTapArea(bool enabled) {
    if (m_parts.productionTapImage) {
        m_parts.productionTapImage->SetActive(enabled);
    }
}

// A tap is passed to both productions, because AwakenDialogOnClickButton runs parts of the two at
// the same time.
void SceneManager::OnClickAwakenProduction() {
    if (m_parts.cardChangeProduction00) {
        m_parts.cardChangeProduction00->SetTap(true);
    }
    if (m_parts.cardChangeProduction01) {
        m_parts.cardChangeProduction01->SetTap(true);
    }
}

// The shared way back when a presentation fails after the server has already carried out the
// operation. It frees the screen, drops the tap flags and closes the dialog, if there is one. Pass
// true for refill when the detail panel has not yet been given the new card, and false when that
// has already been done or tried.
void SceneManager::Recover(VRDA::UI::Common::DialogBase* dialog, bool refill) {
    Root().SetActiveLoadingAnime(false);
    Root().SetEnableTouch(true);
    SetTapArea(false);
    if (m_parts.cardChangeProduction00) {
        m_parts.cardChangeProduction00->SetTap(false);
    }
    if (m_parts.cardChangeProduction01) {
        m_parts.cardChangeProduction01->SetTap(false);
    }
    if (dialog) {
        dialog->Close();
    }
    if (refill && m_parts.cardDetailUIPanel) {
        (void)m_parts.cardDetailUIPanel->SetCard(m_detailData, m_cardData);
    }
}

// The common path behind the three operation buttons: help, info request, fill, open. Each step
// needs the one before, and a failed request ends the flow with the dialog still closed. Only
// fetch and fill differ between the operations, and Info ties the two to the same record type.
template <class Info>
Platform::Engine::OwnedTask<void> SceneManager::OpenOperation(int help, InfoFetch<Info> fetch,
                                                              InfoFill<Info> fill,
                                                              VRDA::UI::Common::DialogBase* dialog) {
    if (!dialog || !m_cardData) {
        co_return;
    }
    Busy(true);
    Platform::Engine::OwnedTask<bool> helping = OpenHelp(help);
    if (!co_await helping) {
        co_return;
    }
    auto asking = fetch(m_cardData->UID());
    const auto info = co_await asking;
    if (!info.IsSuccess()) {
        co_return;
    }
    Platform::Task<bool> filling = fill(info.Data());
    const bool filled = co_await filling;
    // A dialog that could not be filled stays closed, and the player stays free to go on.
    Busy(false);
    if (filled) {
        dialog->Open();
    }
}

// Plays the result: first the voice, then the wording animation with its sound. If either fails,
// Recover has already run when false comes back, so the caller only has to return. The detail
// panel is used without a check and must exist.
Platform::Engine::OwnedTask<bool> SceneManager::VoiceAndWording(VRDA::UI::Common::DialogBase* dialog,
                                                                std::string voiceID, std::string trigger,
                                                                std::string seId, bool refill) {
    Platform::Engine::OwnedTask<bool> voice = PlayVoice(std::move(voiceID));
    if (!co_await voice) {
        Recover(dialog, refill);
        co_return false;
    }
    Platform::Engine::OwnedTask<bool> wording =
        m_parts.cardDetailUIPanel->StartWordingProduction(std::move(trigger), std::move(seId));
    if (!co_await wording) {
        Recover(dialog, refill);
        co_return false;
    }
    co_return true;
}

// Takes over the result of a level-up or limit break and presents it. The result must not be null;
// both callers check that. The panel keeps showing the old card during the presentation, and the
// caller refills it after a true answer.
Platform::Engine::OwnedTask<bool> SceneManager::TakeResult(
    Infrastructure::Data::Shared<Infrastructure::Data::Card::ResultData> result,
    VRDA::UI::Common::DialogBase* dialog, std::string trigger, std::string seId) {
    // Replaced before the presentation, so that if it fails, Recover refills the panel with the
    // new values and not with those from before the operation.
    m_cardData = result->CardData();
    m_detailData = result->DetailData();
    Root().SetActiveLoadingAnime(false);
    // Closed before the wording starts, so the dialog does not cover the animation on the panel
    // below.
    dialog->Close();
    Platform::Engine::OwnedTask<bool> shown =
        VoiceAndWording(dialog, result->VoiceID(), std::move(trigger), std::move(seId), true);
    co_return co_await shown;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickEnhanceButton() {
    // May be null here. The lambda below dereferences it unchecked because OpenOperation returns
    // before calling fill when there is no dialog.
    UI::CardEnhanceDialog* dialog = m_parts.enhanceDialog;
    Platform::Engine::OwnedTask<void> opening =
        OpenOperation<Infrastructure::Data::Card::StrengtheningInfoData>(
            ENHANCE_HELP, [](std::int64_t uid) { return CardService().GetCardStrengtheningInfoData(uid); },
            [this, dialog](
                InfoRecord<Infrastructure::Data::Card::StrengtheningInfoData> info) -> Platform::Task<bool> {
                // Reads the members when the fill runs, after the help and the info request, so
                // the dialog gets the card as it is then.
                return dialog->SetCard(m_detailData, m_cardData, std::move(info));
            },
            dialog);
    co_await opening;
}

Platform::Engine::OwnedTask<void> SceneManager::EnhanceDialogOnClickButton() {
    UI::CardEnhanceDialog* dialog = m_parts.enhanceDialog;
    if (!dialog || !m_cardData) {
        co_return;
    }
    Busy(true);
    // The dialog's long touch is cancelled before the chosen level is read for the request.
    dialog->LongTouchCancel();
    auto raising = CardService().Strengthening(m_cardData->UID(), dialog->SettingLevel());
    const auto result = co_await raising;
    if (!result.IsSuccess() || !result.Data()) {
        co_return;
    }
    Platform::Engine::OwnedTask<bool> shown =
        TakeResult(result.Data(), dialog, ENHANCE_ANIM_TRIGGER, ENHANCE_SE);
    // On false, Recover has already given touch back and refilled the panel, so nothing is left to
    // do here.
    if (!co_await shown) {
        co_return;
    }
    // The new values appear only after the wording has played. The answer is ignored, so touch
    // returns whether or not the refill succeeds.
    Platform::Engine::OwnedTask<bool> refill = m_parts.cardDetailUIPanel->SetCard(m_detailData, m_cardData);
    co_await refill;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickLimitBreakButton() {
    UI::CardLimitBreakDialog* dialog = m_parts.limitBreakDialog;
    Platform::Engine::OwnedTask<void> opening = OpenOperation<Infrastructure::Data::Card::LimitBreakInfoData>(
        LIMIT_BREAK_HELP, [](std::int64_t uid) { return CardService().GetCardLimitBreakInfoData(uid); },
        [this,
         dialog](InfoRecord<Infrastructure::Data::Card::LimitBreakInfoData> info) -> Platform::Task<bool> {
            // This dialog's SetCard answers nothing, while OpenOperation expects a yes or no, so
            // Filled turns its completion into true.
            return Filled(dialog->SetCard(m_detailData, m_cardData, std::move(info)));
        },
        dialog);
    co_await opening;
}

Platform::Engine::OwnedTask<void> SceneManager::LimitBreakDialogOnClickButton() {
    UI::CardLimitBreakDialog* dialog = m_parts.limitBreakDialog;
    if (!dialog || !m_cardData) {
        co_return;
    }
    Busy(true);
    auto breaking = CardService().LimitBreak(m_cardData->UID());
    const auto result = co_await breaking;
    if (!result.IsSuccess() || !result.Data()) {
        co_return;
    }
    Platform::Engine::OwnedTask<bool> shown =
        TakeResult(result.Data(), dialog, LIMITBREAK_ANIM_TRIGGER, LIMITBREAK_SE);
    if (!co_await shown) {
        co_return;
    }
    // Comes after the presentation, so the story notice does not cover it. It is opened without
    // waiting: the panel is refilled behind it, and touch then returns so that its button can be
    // pressed.
    if (result.Data()->ExistsUnlockStory() && m_parts.storyOpenDialog) {
        Common::StoryOpenDialog* story = m_parts.storyOpenDialog;
        story->SetStory(result.Data()->UnlockStoryNameList());
        // The button does nothing but close the dialog, so the callback needs the story pointer
        // and not this.
        story->RegisterClickButtonCallback([story] { return Closing(*story); });
        story->Open();
    }
    Platform::Engine::OwnedTask<bool> refill = m_parts.cardDetailUIPanel->SetCard(m_detailData, m_cardData);
    co_await refill;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickAwakenButton() {
    UI::CardAwakenDialog* dialog = m_parts.awakenDialog;
    // Asks for the awakening info at the click, so it reflects changes made since the detail view
    // was opened.
    Platform::Engine::OwnedTask<void> opening = OpenOperation<Infrastructure::Data::Card::AwakeningInfoData>(
        AWAKEN_HELP, [](std::int64_t uid) { return CardService().GetCardAwakeningInfoData(uid); },
        [this, dialog](InfoRecord<Infrastructure::Data::Card::AwakeningInfoData> info)
            -> Platform::Task<bool> { return dialog->SetCard(m_detailData, m_cardData, std::move(info)); },
        dialog);
    co_await opening;
}

Platform::Engine::OwnedTask<void> SceneManager::AwakenDialogOnClickButton() {
    UI::CardAwakenDialog* dialog = m_parts.awakenDialog;
    if (!dialog || !m_cardData) {
        co_return;
    }
    // Item mode sends a material's ID, and the other mode sends the UID of a selected card.
    // Without a selected card that second mode ends here, before the mask goes up, and the request
    // below relies on this when it dereferences the selection.
    const bool byItem = dialog->Mode() == UI::CardAwakenDialog::ButtonType::Item;
    if (!byItem && !dialog->SelectCardMaterial()) {
        co_return;
    }
    Busy(true);
    auto awakening =
        byItem ? CardService().AwakeningByItem(m_cardData->UID(), dialog->SelectMaterialID())
               : CardService().AwakeningByCard(m_cardData->UID(), dialog->SelectCardMaterial()->UID());
    const auto result = co_await awakening;
    if (!result.IsSuccess() || !result.Data()) {
        co_return;
    }
    m_cardData = result.Data()->CardData();
    m_detailData = result.Data()->DetailData();
    Root().SetActiveLoadingAnime(false);
    // Compares the count after the awakening, since m_cardData already holds the result. It is
    // true only for the awakening that reaches exactly the configured count, so later ones skip
    // the picture change.
    const bool first =
        m_cardData && m_cardData->AwakeningCount() == Defines::GameConfig::CHANGE_IMAGE_AWAKENINGCOUNT;
    // Both productions are needed, as the second half runs them together. If one is missing the
    // change is skipped, but first still decides the sound at the end.
    if (first && m_parts.cardChangeProduction00 && m_parts.cardChangeProduction01) {
        // Touch is given back during the production so that taps can reach the tap area, which is
        // switched on with it.
        Root().SetEnableTouch(true);
        SetTapArea(true);
        // The first part must have ended before the next two start; those then run side by side
        // and are awaited together.
        Platform::Engine::OwnedTask<bool> in =
            m_parts.cardChangeProduction00->StartInProduction(result.Data());
        if (!co_await in) {
            // The panel still shows the card from before the awakening at this point, so Recover
            // is told to refill it.
            Recover(dialog, true);
            co_return;
        }
        Platform::Task<void> together = Platform::Tasks::WhenAll(
            std::vector<Platform::Task<void>>{m_parts.cardChangeProduction00->StartGetProduction(),
                                              m_parts.cardChangeProduction01->ProcProduction()});
        co_await together;
        // Closes what was opened for the production: the mask returns for the remaining steps, the
        // tap area goes, and the flags are reset so that a tap from this run is not carried into
        // the next.
        Root().SetEnableTouch(false);
        SetTapArea(false);
        m_parts.cardChangeProduction00->SetTap(false);
        m_parts.cardChangeProduction01->SetTap(false);
    }
    // Unlike level-up and limit break, the refill comes before the voice and the wording, so these
    // play over the awakened card. For the same reason Recover gets false from here on.
    Platform::Engine::OwnedTask<bool> refill = m_parts.cardDetailUIPanel->SetCard(m_detailData, m_cardData);
    if (!co_await refill) {
        Recover(dialog, false);
        co_return;
    }
    // Closed only after the refill, so the panel that comes into view already shows the new state.
    dialog->Close();
    // The awakening that reaches the configured count gets AWAKEN_SE, and each other one gets
    // AWAKEN_CHANGE_SE.
    Platform::Engine::OwnedTask<bool> shown = VoiceAndWording(
        dialog, result.Data()->VoiceID(), AWAKEN_ANIM_TRIGGER, first ? AWAKEN_SE : AWAKEN_CHANGE_SE, false);
    if (!co_await shown) {
        co_return;
    }
    Root().SetEnableTouch(true);
}

}  // namespace VRDA::UI::Scene::Card::CAR001
