/*
 * Runs the gacha top screen, from loading its data to handing a draw's result to the next scene.
 * Open fetches the groups, preloads their pictures and wires the panel's buttons to the handlers
 * here; OnStart then reveals the screen. A tapped draw button passes through GachaDrawCheck and a
 * tapped ticket through the ticket use dialog, and both paths end in PlayGacha or
 * PlayGachaBySelectTicket. These two save the result in the GachaCache before changing to
 * GachaEffect. The handlers share the dialogs in m_parts, which may be null, and the loading
 * animation and touch switch of the SceneRoot.
 */
#include "ui/scene/gacha/gac001/SceneManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/api/IGachaApi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac001/GachaDrawCheck.h"
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Infrastructure::Data::Gacha::GachaData;
using Infrastructure::Data::Gacha::GachaGroupData;
using Infrastructure::Data::Gacha::GachaTicketItemData;
using Infrastructure::Data::Gacha::SelectTicketItemData;
using Infrastructure::Data::Gacha::TicketGachaGroupData;
using Infrastructure::Data::Gacha::TicketItemData;
using Infrastructure::Data::Gacha::UseTicketGachaData;
using TicketType = TicketItemData::Type;
using Step = GachaDrawCheck::Step;
using Size = Project::DialogManager::SizeType;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// A draw holds the touch mask as well: the loading animation takes no touches, and a second tap
// must never send a second draw.
void SetBusy(bool busy) {
    // The two switches are opposites: SetBusy(true) shows the animation and turns touch off. A
    // failed draw has to call SetBusy(false) itself, while a successful one leaves the mask on
    // until OnClose.
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

// Wraps the plain Close call in a task, the form the dialog buttons' callbacks return. A null
// dialog just completes.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase* dialog) {
    if (dialog) {
        dialog->Close();
    }
    co_return;
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Open only answers true or false; what happens on the screen after a false is left to
    // StalledScreenDialog.
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Gacha, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Platform::Task<bool> status =
        Common::HeaderFooterController::Of(m_headerFooterController, "gacha").CallInterface();
    if (!co_await status) {
        co_return false;
    }
    auto fetching = root.Api()->GachaApi().GetGachaInfoData();
    const auto info = co_await fetching;
    // A successful response can still come without data. Both are tested before m_gachaInfoData is
    // replaced, so a failed fetch leaves the held data as it was.
    if (!info.IsSuccess() || !info.Data()) {
        co_return false;
    }
    m_gachaInfoData = info.Data();
    // Zero stands for no remembered group; PlayGacha saves the same value for groups that are not
    // step-up.
    m_firstGachaGroupID = 0;
    Cache::GachaCache& cache = root.App()->GachaCache();
    if (cache.ExistsCache()) {
        // The remembered group has to be read before Clear. Clearing makes it count for one
        // opening only, so a later visit does not start from an old draw's group.
        m_firstGachaGroupID = cache.FirstGachaGroupID();
        cache.Clear();
    }
    Platform::Engine::OwnedTask<bool> preloading = Preload(m_gachaInfoData);
    // The banner list takes its sprites from the asset cache without loading them, so this has to
    // finish before the panel is initialized.
    if (!co_await preloading) {
        co_return false;
    }
    UI::GachaUIPanel* panel = m_parts.gachaUIPanel;
    if (!panel || !panel->Initialize(m_gachaInfoData, m_firstGachaGroupID)) {
        co_return false;
    }
    // The callbacks are registered only once the panel has been initialized. They capture this, so
    // the panel must not call them after the scene manager is gone.
    panel->RegisterClickGachaRollButtonCallback(
        [this](GachaPtr gacha) { return OnClickGachaRollButton(gacha); });
    panel->RegisterClickProvisionRateButtonCallback(
        [this](GroupPtr group) { return OpenProvisionRate(group); });
    panel->RegisterClickTicketListTicketButtonCallback(
        [this](TicketPtr ticket) { return OnClickTicket(ticket); });
    panel->RegisterClickTicketListProvisionRateButtonCallback(
        [this](TicketPtr ticket) { return OpenTicketProvisionRate(ticket); });
    // The loading animation stays up into the start step.
    co_return true;
}

Platform::Engine::OwnedTask<bool> SceneManager::Preload(InfoPtr gachaInfoData) {
    Project::AssetLoader& assets = *Root().Asset();
    // Every load is requested before the first one is awaited, so the requests do not queue up
    // behind each other's results.
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    if (gachaInfoData) {
        for (const GroupPtr& group : gachaInfoData->GachaGroupList()) {
            // An empty resource ID means there is nothing to load. It is skipped, so a group
            // without a picture does not make the whole preload fail.
            if (!group->BgResourceID().empty()) {
                loads.push_back(assets.LoadGachaBackground(group->BgResourceID()));
            }
            if (!group->BannerResourceID().empty()) {
                loads.push_back(assets.LoadBannerGacha(group->BannerResourceID()));
            }
            if (group->GachaCategory() == GachaGroupData::Category::Ticket) {
                // The cast is unchecked; the category test above is what makes it valid.
                for (const TicketPtr& ticket :
                     static_cast<const TicketGachaGroupData&>(*group).TicketItemList()) {
                    if (!ticket->ThumbnailResourseID().empty()) {
                        loads.push_back(assets.LoadItemIcon(ticket->ThumbnailResourseID()));
                    }
                }
            }
        }
    }
    bool all = true;
    for (auto& load : loads) {
        // The loop goes on after a failure, so no load is left pending when the result is
        // returned. With three loads and a null sprite from the second, the third is still awaited
        // and the answer is false. Without any loads it is true.
        if (!co_await load) {
            all = false;
        }
    }
    co_return all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetGachaHowToPlayData();
    const auto howToPlay = co_await help;
    // The pages are optional: after a failed fetch (already reported) the screen goes on without them
    // rather than leaving the player behind the loading animation with no way back.
    if (howToPlay.IsSuccess() && howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = root.Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    root.SetActiveLoadingAnime(false);
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "gacha");
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    Platform::Task<void> reveal = root.OpenTransition();
    // The frame and the panel are brought in only after the transition has opened, so their
    // appearance is not spent behind it.
    co_await reveal;
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(Common::Navigation::NavigationType::All,
                                          Common::Navigation::PageType::Gacha,
                                          Common::Navigation::NaviType::TakeNewCard));
    showing.push_back(frame.Active(Type::Gacha));
    if (m_parts.gachaUIPanel) {
        showing.push_back(m_parts.gachaUIPanel->Show());
    }
    // Navigation, frame and panel are started first and awaited together; the music waits for the
    // slowest of them.
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    if (root.Sound()) {
        Platform::Task<bool> music = root.Sound()->PlayBgmAsync(Project::SoundManager::BGM::GachaList, true);
        co_await music;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    // After a successful draw the touch mask is still on during this wait. Turning touch on before
    // it would let taps reach buttons that are not yet covered.
    co_await closing;
    // A draw's touch mask is no longer needed once the screen is covered; the next screen needs touch.
    root.SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickGachaRollButton(GachaPtr gachaData) {
    if (!gachaData) {
        co_return;
    }
    const Project::PlayerManager* player = Root().Player();
    // Without a player manager both balances count as zero.
    const PlayerCrystals crystals{player ? player->FreeCrystal() : 0, player ? player->PaidCrystal() : 0};
    const GachaDrawCheck check = GachaDrawCheck::Of(*gachaData, crystals);
    // The callbacks below run after this coroutine has ended, so they capture the plain ID rather
    // than refer to the parameter.
    const std::int32_t gachaId = gachaData->ID();
    // Each step opens at most one dialog, and a draw is never sent from here directly: it starts
    // only from a callback of the confirmation or the ticket use dialog.
    switch (check.step) {
        case Step::CrystalShortage:
            if (auto* dialog = CreateCrystalShortageDialog()) {
                dialog->Open();
            }
            break;
        case Step::CrystalConfirmation:
            if (auto* dialog = m_parts.crystalConsumConfirmDialog) {
                OpenCrystalConfirmation(*dialog, crystals, check, *gachaData,
                                        [this, gachaId] { return PlayGacha(gachaId); });
            }
            break;
        case Step::TicketShortage:
            if (auto* dialog = CreateTicketMissingDialog()) {
                dialog->Open();
                dialog->RegisterClickButtonCallback([dialog] { return Closing(dialog); });
            }
            break;
        case Step::TicketUse:
            if (auto* dialog = m_parts.ticketUseDialog) {
                // The ticket use dialog is shared with OnClickTicket, which binds the same button
                // to UseTicket. The button therefore has to be bound anew before each opening, or
                // it would act on the earlier choice.
                dialog->RegisterClickRightButtonCallback(
                    [this, gachaId, dialog] { return CloseThenDraw(gachaId, dialog); });
                // The cast is unchecked and relies on the check answering TicketUse only for
                // gachas that are UseTicketGachaData.
                OpenTicketUseDialog(static_cast<const UseTicketGachaData&>(*gachaData).TicketItemData());
            }
            break;
        case Step::Nothing:
            break;
    }
}

// Closes the dialog before the request is sent, so the question is not left standing over the
// loading animation. The returned task lasts until the draw and its scene change are done.
Platform::Engine::OwnedTask<void> SceneManager::CloseThenDraw(std::int32_t gachaID,
                                                              VRDA::UI::Common::DialogBase* dialog) {
    if (dialog) {
        dialog->Close();
    }
    Platform::Engine::OwnedTask<void> drawing = PlayGacha(gachaID);
    co_await drawing;
}

Common::Dialog::DoubleButtonDialog* SceneManager::CreateCrystalShortageDialog() {
    // The namespace is needed: inside the class the bare name would find this member, which hides
    // the free function that takes the canvas root.
    return GAC001::CreateCrystalShortageDialog(m_parts.dialogCanvasRoot);
}

Common::Dialog::SingleButtonDialog* SceneManager::CreateTicketMissingDialog() {
    // The dialog may fail to be created. The null goes back to the caller, which then shows
    // nothing.
    auto* dialog = Root().Dialog()->CreateSingleButtonDialog(Size::Middle, m_parts.dialogCanvasRoot);
    if (!dialog) {
        return nullptr;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(TICKRT_MISSING_WARNIN_TEXT);
    dialog->SetButtonText("ＯＫ");
    return dialog;
}

void SceneManager::OpenTicketUseDialog(TicketPtr ticketItemData) {
    Common::ItemUseConfirmDialog* dialog = m_parts.ticketUseDialog;
    if (!dialog || !ticketItemData) {
        return;
    }
    const TicketType type = ticketItemData->TicketType();
    // Other ticket types leave the dialog closed and the fill counter unchanged, so an icon still
    // loading for the current fill stays valid.
    if (type != TicketType::Gacha && type != TicketType::SelectGacha) {
        return;
    }
    // Numbers this fill. If ticket A opens as fill 1 with its icon still loading and ticket B then
    // opens as fill 2, A's icon arrives with 1, finds 2 and is dropped instead of appearing beside
    // B's name.
    const std::uint64_t bind = ++m_ticketBind;
    auto sprite = Root().Asset()->GetSpriteFromCache(ticketItemData->ThumbnailResourseID());
    dialog->SetTitle(type == TicketType::Gacha ? "ガチャチケット" : "セレクトチケット");
    dialog->SetMessage(TICKET_USE_DESCRIPTION);
    dialog->SetItemGroup(ticketItemData->Name(), ticketItemData->Descript());
    // This has to be noted before the sprite is moved into the dialog; afterwards the pointer may
    // be empty even for a cached icon.
    const bool missing = sprite == nullptr;
    dialog->SetItemIcon(std::move(sprite), ticketItemData->Quantity(), true);
    dialog->Open();
    // Only the ticket group's tickets were loaded with the screen; a ticket gacha of another group
    // brings its icon now.
    if (missing && !ticketItemData->ThumbnailResourseID().empty()) {
        (void)LoadTicketIcon(ticketItemData, bind);
    }
}

// The ticket is taken by value, which keeps it alive in the coroutine while the icon loads.
Platform::Engine::OwnedTask<void> SceneManager::LoadTicketIcon(TicketPtr ticket, std::uint64_t bind) {
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Root().Asset()->LoadItemIcon(ticket->ThumbnailResourseID());
    auto sprite = co_await loading;
    // The fill number is compared after the wait, because another ticket may have been opened in
    // the meantime. A failed load leaves the dialog's icon as it is.
    if (sprite && bind == m_ticketBind && m_parts.ticketUseDialog) {
        m_parts.ticketUseDialog->SetItemIcon(std::move(sprite), ticket->Quantity(), true);
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickTicket(TicketPtr ticket) {
    if (!ticket || !m_parts.ticketUseDialog) {
        co_return;
    }
    // The lambda holds its own share of the ticket, so the ticket lives on until the button is
    // pressed, even if the list has dropped it.
    m_parts.ticketUseDialog->RegisterClickRightButtonCallback([this, ticket] { return UseTicket(ticket); });
    OpenTicketUseDialog(ticket);
}

Platform::Engine::OwnedTask<void> SceneManager::UseTicket(TicketPtr ticket) {
    Common::ItemUseConfirmDialog* useDialog = m_parts.ticketUseDialog;
    // A gacha ticket names its gacha, so it is drawn right away. A select ticket first needs a
    // card and goes on to the choice below; for other types nothing happens and the dialog stays
    // open.
    if (ticket->TicketType() == TicketType::Gacha) {
        if (useDialog) {
            useDialog->Close();
        }
        Platform::Engine::OwnedTask<void> drawing =
            PlayGacha(static_cast<const GachaTicketItemData&>(*ticket).GachaID());
        co_await drawing;
        co_return;
    }
    if (ticket->TicketType() != TicketType::SelectGacha) {
        co_return;
    }
    auto select = std::static_pointer_cast<const SelectTicketItemData>(ticket);
    // Without cards there is nothing to choose: the question stays.
    UI::GachaCardSelectDialog* choice = m_parts.gachaCardSelectDialog;
    if (select->CardList().empty() || !choice) {
        co_return;
    }
    if (useDialog) {
        useDialog->Close();
    }
    // One choice dialog serves every select ticket, so it is emptied before the new cards go in.
    choice->Clear();
    Root().SetActiveLoadingAnime(true);
    Platform::Engine::OwnedTask<bool> filling = choice->SetCard(select);
    const bool built = co_await filling;
    // Switched off before the result is tested, so that a failed fill does not leave the animation
    // running.
    Root().SetActiveLoadingAnime(false);
    // A choice without pages would hold the player with nothing to pick.
    if (!built) {
        co_return;
    }
    choice->RegisterLongPressCardCallback([this](CardPtr card) { return OpenCardDetailDialog(card); });
    // The ticket travels along through ConfirmCard and ConfirmedCard to the draw, while the chosen
    // card stays in the choice dialog and is read from there.
    choice->RegisterClickRightButtonCallback([this, ticket] { return ConfirmCard(ticket); });
    choice->Open();
}

Platform::Engine::OwnedTask<void> SceneManager::ConfirmCard(TicketPtr ticket) {
    UI::GachaCardSelectDialog* choice = m_parts.gachaCardSelectDialog;
    // Without a selected card the button does nothing and the choice stays open.
    if (!choice || !choice->SelectedGachaCardData()) {
        co_return;
    }
    // The choice dialog stays open beneath this question, so answering "いいえ" brings the player
    // back to the cards.
    auto* dialog = Root().Dialog()->CreateDoubleButtonDialog(Size::Small, m_parts.dialogCanvasRoot);
    if (!dialog) {
        co_return;
    }
    dialog->SetTitleActive(false);
    // The card's name replaces {0}: a card named "A" gives 「A」 on the first line. A card without a
    // name leaves the brackets empty.
    dialog->SetMessage(Platform::Text::Format::Composite(
        TICKRT_MISSING_CARD_SELECT_TEXT,
        choice->SelectedGachaCardData()->CardName().value_or(std::string())));
    dialog->SetLeftButtonText("いいえ");
    dialog->SetRightButtonText("はい");
    dialog->RegisterClickLeftButtonCallback([dialog] { return Closing(dialog); });
    dialog->RegisterClickRightButtonCallback(
        [this, ticket, dialog] { return ConfirmedCard(ticket, dialog); });
    dialog->Open();
}

Platform::Engine::OwnedTask<void> SceneManager::ConfirmedCard(TicketPtr ticket,
                                                              VRDA::UI::Common::DialogBase* dialog) {
    if (dialog) {
        // Only the question is closed here. PlayGachaBySelectTicket still reads the selected card
        // from the choice dialog, which it closes itself.
        dialog->Close();
    }
    Platform::Engine::OwnedTask<void> drawing = PlayGachaBySelectTicket(ticket);
    co_await drawing;
}

Platform::Engine::OwnedTask<void> SceneManager::PlayGacha(std::int32_t gachaID) {
    Project::SceneRoot& root = Root();
    // The mask goes on before the request is sent, so there is no moment in which a second tap
    // could start another draw.
    SetBusy(true);
    auto drawing = root.Api()->GachaApi().PlayGacha(gachaID);
    const auto result = co_await drawing;
    if (!result.IsSuccess()) {
        // The adapter has shown the error; the screen stays as it was, the cache untouched.
        SetBusy(false);
        co_return;
    }
    std::int32_t firstGachaGroupID = 0;
    if (m_parts.gachaUIPanel) {
        const GroupPtr& group = m_parts.gachaUIPanel->SelectedGachaGroupData();
        // Only a step-up group is remembered for the next opening. With group 7 selected, 7 is
        // saved if it is a step-up group and 0 if it is a normal one.
        if (group && group->GachaCategory() == GachaGroupData::Category::StepUp) {
            firstGachaGroupID = group->ID();
        }
    }
    // The result has to be in the cache before the scene change starts, because ChangeScene is
    // given only the scene type. The busy state is kept on purpose, so the screen takes no taps
    // while leaving.
    root.App()->GachaCache().SaveResultData(result.Data(), firstGachaGroupID, false);
    Platform::Task<void> leaving = ChangeScene(Type::GachaEffect);
    co_await leaving;
}

Platform::Engine::OwnedTask<void> SceneManager::PlayGachaBySelectTicket(TicketPtr ticketItemData) {
    UI::GachaCardSelectDialog* choice = m_parts.gachaCardSelectDialog;
    if (!choice || !choice->SelectedGachaCardData() || !ticketItemData) {
        co_return;
    }
    // The ID is copied before Close, so the draw does not depend on the dialog keeping its
    // selection once closed.
    const std::int32_t cardId = choice->SelectedGachaCardData()->ID();
    Project::SceneRoot& root = Root();
    SetBusy(true);
    choice->Close();
    auto drawing = root.Api()->GachaApi().PlayGachaBySelectTicket(ticketItemData->ID(), cardId);
    const auto result = co_await drawing;
    if (!result.IsSuccess()) {
        // The choice is already closed at this point, so a failed draw returns the player to the
        // gacha top rather than to the cards.
        SetBusy(false);
        co_return;
    }
    // A select ticket draw remembers no group, hence the zero. The last argument is true here and
    // false in PlayGacha, which tells the two kinds of draw apart.
    root.App()->GachaCache().SaveResultData(result.Data(), 0, true);
    Platform::Task<void> leaving = ChangeScene(Type::GachaEffect);
    co_await leaving;
}

Platform::Engine::OwnedTask<void> SceneManager::OpenCardDetailDialog(CardPtr gachaCardData) {
    Common::Dialog::CardDetailDialog* dialog = m_parts.cardDetailDialog;
    if (!gachaCardData || !dialog) {
        co_return;
    }
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto fetching = root.Api()->CardApi().GetDefaultCardDetailData(gachaCardData->ID());
    const auto detail = co_await fetching;
    if (!detail.IsSuccess()) {
        // This early return has to end the animation itself; the call at the end of the method is
        // not reached.
        root.SetActiveLoadingAnime(false);
        co_return;
    }
    Platform::Engine::OwnedTask<bool> setting = dialog->Setup(detail.Data(), gachaCardData, false);
    // The dialog opens only if its setup succeeded, with the lock toggle hidden beforehand so that
    // it does not flash up. Both outcomes go on to end the animation.
    if (co_await setting) {
        dialog->SetActiveLockToggle(false);
        dialog->Open();
    }
    root.SetActiveLoadingAnime(false);
}

// Nothing is awaited here; it is a coroutine only so that it can serve as a panel callback
// returning a task.
Platform::Engine::OwnedTask<void> SceneManager::OpenProvisionRate(GroupPtr group) {
    if (group && Root().WebView()) {
        Root().WebView()->OpenURL(group->WebURL());
    }
    co_return;
}

Platform::Engine::OwnedTask<void> SceneManager::OpenTicketProvisionRate(TicketPtr ticket) {
    // The type test guards the unchecked cast below, since the page address is read from
    // GachaTicketItemData. For a select ticket nothing opens.
    if (ticket && ticket->TicketType() == TicketType::Gacha && Root().WebView()) {
        Root().WebView()->OpenURL(static_cast<const GachaTicketItemData&>(*ticket).WebURL());
    }
    co_return;
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001
