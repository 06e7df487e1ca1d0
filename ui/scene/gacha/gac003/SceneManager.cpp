/*
 * Runs the draw result screen. Open fills the panel from the cached result, OnStart reveals it and
 * then shows the notices one at a time, and OnClose covers it again. Each replay entry of the
 * result lights the button that ReplayButtonOf picks for it. A crystal replay goes through a check
 * and a confirmation, a ticket replay through its own dialog, and both reach RollGacha, which
 * saves the new result in the cache and changes to the effect scene. The cache must therefore hold
 * a result before this screen opens.
 */
#include "ui/scene/gacha/gac003/SceneManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/api/IGachaApi.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/engine/FrameWaits.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac001/GachaDrawCheck.h"
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/ItemDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC003 {
namespace {

using Type = Defines::SceneConstant::Type;
using Infrastructure::Data::Gacha::GachaData;
using Infrastructure::Data::Gacha::UseTicketGachaData;
using Size = Project::DialogManager::SizeType;
using DrawStep = GAC001::GachaDrawCheck::Step;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// A draw holds the touch mask as well: the loading animation takes no touches, and a second tap must
// never send a second draw.
void SetBusy(bool busy) {
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

// Closes the notice and marks it closed for the wait.
Platform::Task<void> ClosingNotice(VRDA::UI::Common::DialogBase* dialog, std::shared_ptr<bool> closed) {
    if (dialog) {
        dialog->Close();
    }
    *closed = true;
    // This makes the function a coroutine; without any co_ keyword in the body it would have to
    // build and return a Task itself.
    co_return;
}

}  // namespace

// Sorts by payment first, then by kind or draw count; None means the entry lights no button. For
// paid crystals the kind is tested before the count, so a OnceOneDay entry whose count equals
// ONCE_CARD_DRAW_COUNT gets its own button and not the Once button.
SceneManager::ReplayButton SceneManager::ReplayButtonOf(const GachaData& entry) {
    const auto byCount = [&entry] {
        switch (entry.DrawCount()) {
            case ONCE_CARD_DRAW_COUNT:
                return ReplayButton::Once;
            case TEN_CONTINUOUS_CARD_DRAW_COUNT:
                return ReplayButton::TenContinuous;
            default:
                return ReplayButton::None;
        }
    };
    switch (entry.PaymentType()) {
        case GachaData::Payment::PaidCrystal:
            return entry.GachaKind() == GachaData::Kind::OnceOneDay ? ReplayButton::OnceOneDay : byCount();
        case GachaData::Payment::Crystal:
            return byCount();
        case GachaData::Payment::Ticket: {
            if (entry.GachaKind() != GachaData::Kind::UseTicket) {
                return ReplayButton::None;
            }
            // The kind test above is what allows this cast, since static_cast checks nothing at
            // run time. A missing ticket or a quantity of 0 gives None, while a quantity of 1
            // gives Ticket.
            const auto& ticket = static_cast<const UseTicketGachaData&>(entry).TicketItemData();
            return ticket && ticket->Quantity() != 0 ? ReplayButton::Ticket : ReplayButton::None;
        }
        default:
            return ReplayButton::None;
    }
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Open reports failure by returning false, and its task is handed to the stalled-screen
    // dialog, which gets this scene's type and the draw top's type along with it.
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::GachaResult, Type::Gacha);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    UI::GachaResultUIPanel* panel = m_parts.gachaResultUIPanel;
    if (!panel) {
        co_return false;
    }
    panel->RegisterClickOkButtonCallback([this] { return BackToTheTop(); });
    const Cache::GachaCache& cache = root.App()->GachaCache();
    if (!cache.ExistsCache() || !cache.ResultData()) {
        // An open that fails on a missing result or icon takes the loading animation down itself;
        // after a successful one OnStart does it.
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    const auto result = cache.ResultData();
    for (const GachaPtr& entry : result->ReplayGachaDataList()) {
        if (!entry) {
            continue;
        }
        switch (ReplayButtonOf(*entry)) {
            case ReplayButton::OnceOneDay:
                panel->SetActiveOnceOneDayButton(true);
                // The lambda copies entry, although the loop variable is a reference, so the
                // callback no longer depends on the list once the loop is over.
                panel->RegisterClickOnceOneDayButtonCallback(
                    [this, entry] { return OnClickCrystalReplay(entry); });
                break;
            case ReplayButton::Once:
                panel->SetActiveOnceGachaButton(true);
                panel->RegisterClickOnceButtonCallback([this, entry] { return OnClickCrystalReplay(entry); });
                break;
            case ReplayButton::TenContinuous:
                panel->SetActiveTenContinuousGachaButton(true);
                panel->RegisterClickTenContinuousButtonCallback(
                    [this, entry] { return OnClickCrystalReplay(entry); });
                break;
            case ReplayButton::Ticket: {
                // ReplayButtonOf answers Ticket only for the UseTicket kind with a ticket present,
                // so both the cast and the pointer hold here. If that rule changes, this case must
                // change with it.
                const TicketPtr ticket = static_cast<const UseTicketGachaData&>(*entry).TicketItemData();
                panel->SetActiveTicketGachaButton(true);
                panel->RegisterClickTicketButtonCallback(
                    [this, ticket, entry] { return OpenTicketUseDialog(ticket, entry); });
                break;
            }
            case ReplayButton::None:
                break;
        }
    }
    panel->SetActiveWarningButton(result->IsSendPresentBox());
    Platform::Engine::OwnedTask<bool> preloading = Preload(result->CardList());
    // The cards are added only once all icons have loaded; a single empty load fails the whole
    // open.
    if (!co_await preloading) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // True for a result of one card, false for one of ten; every card of the result is added with
    // the same value.
    const bool isOnce = result->CardList().size() == 1;
    for (const CardPtr& card : result->CardList()) {
        if (Common::Card::SimpleCardIcon* icon = panel->AddCard(isOnce, card)) {
            icon->RegisterClickEvent([this, card](auto) { return OpenCardDetailDialog(card); });
        }
    }
    // The loading animation stays up into the start step.
    co_return true;
}

// The list is taken by value, so it stays in the coroutine's frame while the loads are awaited. An
// empty load does not end the loop: with the second of three empty, all three are awaited and the
// answer is false. An empty list gives true.
Platform::Engine::OwnedTask<bool> SceneManager::Preload(
    Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaCardData> cardList) {
    Project::AssetLoader& assets = *Root().Asset();
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const CardPtr& card : cardList) {
        loads.push_back(assets.LoadCardIcon(card->AwakeningBeforeIconResourceID()));
    }
    bool all = true;
    for (auto& load : loads) {
        if (!co_await load) {
            all = false;
        }
    }
    co_return all;
}

Platform::Engine::OwnedTask<void> SceneManager::BackToTheTop() {
    // Switched on and not off again here, because the screen is being left.
    Root().SetActiveLoadingAnime(true);
    Platform::Task<void> leaving = ChangeScene(Type::Gacha);
    co_await leaving;
}

// Each step is awaited before the next, so the notices open only after the transition has revealed
// the screen and the panel has been shown.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    if (m_parts.gachaResultUIPanel) {
        Platform::Task<void> showing = m_parts.gachaResultUIPanel->Show();
        co_await showing;
    }
    // ShowNotices takes its data from the cache, so without one there is nothing to announce.
    if (!root.App()->GachaCache().ExistsCache()) {
        co_return;
    }
    Platform::Engine::OwnedTask<void> notices = ShowNotices();
    co_await notices;
}

// Shows one dialog at a time, the present box notice first and then an item dialog for each bonus
// item. Every Open is followed by a wait on a flag that the dialog's button sets, so the next one
// cannot open over it.
Platform::Engine::OwnedTask<void> SceneManager::ShowNotices() {
    Project::SceneRoot& root = Root();
    const auto result = root.App()->GachaCache().ResultData();
    if (!result) {
        co_return;
    }
    if (result->IsSendPresentBox()) {
        if (Common::Dialog::SingleButtonDialog* notice = CreateSendPresentBoxDialog()) {
            // The flag is shared between the button's callback and the wait's lambda, so it lives
            // as long as either of them holds it.
            auto closed = std::make_shared<bool>(false);
            notice->RegisterClickButtonCallback([notice, closed] { return ClosingNotice(notice, closed); });
            notice->Open();
            Platform::Engine::FrameWait closing = Platform::Engine::WaitUntil([closed] { return *closed; });
            co_await closing;
        }
    }
    Common::Dialog::ItemDialog* dialog = m_parts.itemDialog;
    if (!dialog) {
        co_return;
    }
    for (const auto& item : result->BonusItemList()) {
        if (!item) {
            continue;
        }
        dialog->SetTitleActive(false);
        dialog->SetMessage(item->Name() + "を獲得しました。");
        dialog->SetItemGroup(item->Name(), item->Descript());
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
            root.Asset()->LoadItemIcon(item->ThumbnailResourseID());
        // The icon is awaited before Open. The same dialog serves every item, so its text, icon
        // and quantity must all belong to the current item when it appears.
        auto sprite = co_await loading;
        dialog->SetItemIcon(std::move(sprite), item->Quantity());
        // Each item needs a new flag: the one from the item before is already true and would end
        // the wait at once.
        auto closed = std::make_shared<bool>(false);
        dialog->RegisterClickButtonCallback([dialog, closed] { return ClosingNotice(dialog, closed); });
        dialog->Open();
        Platform::Engine::FrameWait closing = Platform::Engine::WaitUntil([closed] { return *closed; });
        co_await closing;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    // Awaited before touch returns, because taps allowed earlier could still reach this screen's
    // buttons.
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    // A draw's touch mask is no longer needed once the screen is covered; the next screen needs touch.
    root.SetEnableTouch(true);
}

// Compares the player's crystals with the draw through GachaDrawCheck and opens the dialog for the
// step it names; any other step opens nothing. No draw is sent from here directly: it starts from
// the confirmation's callback.
Platform::Engine::OwnedTask<void> SceneManager::OnClickCrystalReplay(GachaPtr gachaData) {
    if (!gachaData) {
        co_return;
    }
    const Project::PlayerManager* player = Root().Player();
    // A missing player counts as 0 free and 0 paid crystals.
    const GAC001::PlayerCrystals crystals{player ? player->FreeCrystal() : 0,
                                          player ? player->PaidCrystal() : 0};
    const GAC001::GachaDrawCheck check = GAC001::GachaDrawCheck::Of(*gachaData, crystals);
    // The confirmation's callback captures just this number, so it does not need the entry itself.
    const std::int32_t gachaId = gachaData->ID();
    if (check.step == DrawStep::CrystalShortage) {
        if (auto* dialog = CreateCrystalShortageDialog()) {
            dialog->Open();
        }
    } else if (check.step == DrawStep::CrystalConfirmation) {
        if (auto* dialog = m_parts.crystalConsumConfirmDialog) {
            GAC001::OpenCrystalConfirmation(*dialog, crystals, check, *gachaData,
                                            [this, gachaId] { return RollGacha(gachaId); });
        }
    }
}

// The dialog is closed before the draw is sent, so it is not left open while the answer is
// awaited. A null dialog is passed over and the draw still runs.
Platform::Engine::OwnedTask<void> SceneManager::CloseThenRoll(std::int32_t gachaID,
                                                              VRDA::UI::Common::DialogBase* dialog) {
    if (dialog) {
        dialog->Close();
    }
    Platform::Engine::OwnedTask<void> rolling = RollGacha(gachaID);
    co_await rolling;
}

Common::Dialog::DoubleButtonDialog* SceneManager::CreateCrystalShortageDialog() {
    return GAC001::CreateCrystalShortageDialog(m_parts.dialogCanvasRoot);
}

// Null means no dialog could be created; ShowNotices then goes straight on to the bonus items.
Common::Dialog::SingleButtonDialog* SceneManager::CreateSendPresentBoxDialog() {
    auto* dialog = Root().Dialog()->CreateSingleButtonDialog(Size::Middle, m_parts.dialogCanvasRoot);
    if (!dialog) {
        return nullptr;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(SEND_PRESENTBOX_WARNING_TEXT);
    dialog->SetButtonText("閉じる");
    return dialog;
}

// Opens the confirmation only; the draw follows from the right button through CloseThenRoll. If
// the dialog, the ticket or the entry is missing, the tap has no effect.
Platform::Engine::OwnedTask<void> SceneManager::OpenTicketUseDialog(TicketPtr ticketItemData,
                                                                    GachaPtr useTicketGachaData) {
    Common::ItemUseConfirmDialog* dialog = m_parts.ticketUseDialog;
    if (!dialog || !ticketItemData || !useTicketGachaData) {
        co_return;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Root().Asset()->LoadItemIcon(ticketItemData->ThumbnailResourseID());
    // Awaited before the dialog is filled and opened, so it does not appear without its icon while
    // the load is still running.
    auto sprite = co_await loading;
    dialog->SetTitle("ガチャチケット");
    dialog->SetMessage(TICKET_USE_DESCRIPTION);
    dialog->SetItemGroup(ticketItemData->Name(), ticketItemData->Descript());
    dialog->SetItemIcon(std::move(sprite), ticketItemData->Quantity(), true);
    const std::int32_t gachaId = useTicketGachaData->ID();
    dialog->RegisterClickRightButtonCallback(
        [this, gachaId, dialog] { return CloseThenRoll(gachaId, dialog); });
    dialog->Open();
}

// The flag is tested and set with no await in between, so a second call arriving while the first
// waits for its answer returns at once. Only a failed draw clears it; after a success the flag and
// the touch mask stay set while the scene changes.
Platform::Engine::OwnedTask<void> SceneManager::RollGacha(std::int32_t gachaID) {
    if (m_isRolling) {
        co_return;
    }
    m_isRolling = true;
    Project::SceneRoot& root = Root();
    SetBusy(true);
    auto drawing = root.Api()->GachaApi().PlayGacha(gachaID);
    const auto result = co_await drawing;
    if (!result.IsSuccess()) {
        // The adapter has shown the error; the screen stays as it was, the cache untouched.
        SetBusy(false);
        m_isRolling = false;
        co_return;
    }
    Cache::GachaCache& cache = root.App()->GachaCache();
    // The group ID the cache already holds is passed back in, so only the result is new. Saving
    // comes before ChangeScene so that the new result is in place when the next scene starts.
    cache.SaveResultData(result.Data(), cache.FirstGachaGroupID(), false);
    Platform::Task<void> leaving = ChangeScene(Type::GachaEffect);
    co_await leaving;
}

// The loading animation covers both the fetch and the dialog's setup, and each way out after it is
// switched on switches it off again. When the fetch fails, the dialog stays closed.
Platform::Engine::OwnedTask<void> SceneManager::OpenCardDetailDialog(CardPtr gachaCardData) {
    Common::Dialog::CardDetailDialog* dialog = m_parts.cardDetailDialog;
    if (!gachaCardData || !dialog) {
        co_return;
    }
    Project::SceneRoot& root = Root();
    if (root.Sound()) {
        root.Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    }
    root.SetActiveLoadingAnime(true);
    auto fetching = root.Api()->CardApi().GetDefaultCardDetailData(gachaCardData->ID());
    const auto detail = co_await fetching;
    if (!detail.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    Platform::Engine::OwnedTask<bool> setting = dialog->Setup(detail.Data(), gachaCardData, true);
    co_await setting;
    // Set after Setup has finished, which makes it the last word on the lock toggle before the
    // dialog opens.
    dialog->SetActiveLockToggle(false);
    dialog->Open();
    root.SetActiveLoadingAnime(false);
}

}  // namespace VRDA::UI::Scene::Gacha::GAC003
