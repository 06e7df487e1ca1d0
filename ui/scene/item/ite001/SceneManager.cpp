/*
 * Drives the item list from its first fetch to the use of a recovery item. Opening fetches the
 * data and fills the panel; starting wires the callbacks, reveals the screen and starts the music.
 * Selecting an item opens a detail dialog, and its use button leads through an expiry check to the
 * recovery request. Both the expiry notice and the recovery result refetch the list when they are
 * closed, so the panel catches up with the server. The loading animation is switched on around the
 * requests and off before the player has to act.
 */
#include "ui/scene/item/ite001/SceneManager.h"

#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "infrastructure/api/IItemApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/ItemListPanel.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace VRDA::UI::Scene::Item::ITE001 {
namespace {

using Type = Defines::SceneConstant::Type;
using UseEffect = Infrastructure::Data::Item::TabItemData::UseEffect;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// Any effect other than these two is treated as FP, both in the full-gauge check and in the choice
// of recovery request.
bool ActsOnTp(UseEffect effect) {
    return effect == UseEffect::TpRecovery || effect == UseEffect::TpAllRecovery;
}

// Parameters, not captures: the coroutine must not outlive a lambda it reads from.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    co_return;
}

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::ItemList, Type::MyPage);
}

// The header and footer data come first, then the item list; false from either step ends the
// opening before the panel is touched. On success the loading animation is left running, and
// OnStart turns it off just before the reveal.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Root().SetActiveLoadingAnime(true);
    Platform::Task<bool> status =
        Common::HeaderFooterController::Of(m_headerFooterController, "item").CallInterface();
    if (!co_await status) {
        co_return false;
    }
    auto listing = Root().Api()->ItemApi().GetTabDisplayItemList();
    const auto list = co_await listing;
    if (!list.IsSuccess()) {
        co_return false;
    }
    if (m_parts.itemListPanel) {
        m_parts.itemListPanel->Init(list.Data());
    }
    co_return true;
}

// Callbacks are registered before the transition opens, so the first tap on the revealed screen
// already finds its handler.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    if (m_parts.nomalItemDetailDialog) {
        UI::NomalItemDetailDialog* dialog = m_parts.nomalItemDetailDialog;
        dialog->RegisterClickButtonCallback([dialog] { return Closing(*dialog); });
    }
    if (m_parts.consumeItemDetailDialog) {
        UI::ConsumeItemDetailDialog* dialog = m_parts.consumeItemDetailDialog;
        dialog->RegisterClickLeftButtonCallback([dialog] { return Closing(*dialog); });
    }
    if (m_parts.itemListPanel) {
        m_parts.itemListPanel->RegisterSelectedNomalItemCallback(
            [this](ItemPtr item) { return OpenNomalItemDetailDialog(std::move(item)); });
        m_parts.itemListPanel->RegisterSelectedConsumeItemCallback(
            [this](ItemPtr item) { return OpenConsumeItemDetailDialog(std::move(item)); });
    }
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "item");
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });

    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // These three run together, but only after the reveal has finished, and the music waits for
    // all of them. Without a panel, a completed task takes the third place so that the wait still
    // ends.
    Platform::Task<void> layout = Platform::Tasks::WhenAll(
        frame.SetNavigation(Common::Navigation::NavigationType::All, Common::Navigation::PageType::Item,
                            Common::Navigation::NaviType::CheckItem),
        frame.Active(Type::ItemList),
        m_parts.itemListPanel ? m_parts.itemListPanel->Show() : Platform::Tasks::CompletedTask());
    co_await layout;
    if (root.Sound()) {
        root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    }
}

// The transition covers the screen first; only then does the loading animation start.
Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    root.SetActiveLoadingAnime(true);
}

Platform::Task<void> SceneManager::OpenNomalItemDetailDialog(ItemPtr item) {
    if (m_parts.nomalItemDetailDialog && item) {
        (void)m_parts.nomalItemDetailDialog->Init(item);
        m_parts.nomalItemDetailDialog->Open();
    }
    return Platform::Tasks::CompletedTask();
}

// Opens the dialog without waiting for its fill, then disables the use button if the matching
// gauge is already full. The wait in between lets another item be selected, which is why each call
// takes a number. Example: item A takes 1 and item B takes 2 while A is still filling; when A
// resumes, 1 differs from 2 and it leaves B's button alone.
Platform::Engine::OwnedTask<void> SceneManager::OpenConsumeItemDetailDialog(ItemPtr item) {
    UI::ConsumeItemDetailDialog* dialog = m_parts.consumeItemDetailDialog;
    if (!dialog || !item) {
        co_return;
    }
    const std::uint64_t bind = ++m_consumeBind;
    // Replaced for every item and set before the dialog opens, so the use button acts on the item
    // being shown. The captured shared pointer keeps that item alive until the callback is
    // replaced.
    dialog->RegisterClickRightButtonCallback([this, item] { return OnClickUseButton(item); });
    Platform::Task<void> filling = dialog->Init(item);
    dialog->Open();
    co_await filling;
    // The fill sets the use button active: disabling it earlier would be undone. A newer item's
    // dialog decides for itself.
    if (bind != m_consumeBind) {
        co_return;
    }
    const Project::PlayerManager* player = Root().Player();
    // A TP item looks only at the TP gauge, any other only at the FP gauge. With no player manager
    // the gauge counts as not full, and the button stays as the fill left it.
    const bool full =
        player != nullptr && (ActsOnTp(item->UseEffectType()) ? player->IsTpMax() : player->IsFpMax());
    if (full) {
        dialog->DeActiveRightButton();
    }
}

// Expiry is tested at the tap, because an item can run out while its dialog is open. The
// comparison is strict: an item ending at 12:00:00 may still be used at exactly 12:00:00 and is
// refused after that. An item without an end date skips the test. No request is sent for an
// expired item.
Platform::Engine::OwnedTask<void> SceneManager::OnClickUseButton(ItemPtr item) {
    if (m_parts.consumeItemDetailDialog) {
        m_parts.consumeItemDetailDialog->Close();
    }
    if (item->ExistsEndDate() && Domain::System::Datetime::Now() > item->EndDate()) {
        OpenExpiredDialog();
        co_return;
    }
    Platform::Engine::OwnedTask<void> using_ = UseItem(item->ID(), ActsOnTp(item->UseEffectType()));
    co_await using_;
}

// The list is refetched only when the player closes this notice, not when it opens.
void SceneManager::OpenExpiredDialog() {
    auto* dialog =
        Root().Dialog()->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Small);
    if (!dialog) {
        return;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(EXPIRED_MESSAGE);
    dialog->SetButtonText("閉じる");
    dialog->RegisterClickButtonCallback([this, dialog] { return CloseAndUpdate(*dialog); });
    dialog->Open();
}

// The dialog closes before the fetch begins, so it does not stay up during the request.
Platform::Engine::OwnedTask<void> SceneManager::CloseAndUpdate(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    Platform::Engine::OwnedTask<void> updating = UpdateItemList();
    co_await updating;
}

// Sends the request, then shows the gauge values from the response, not ones computed here. The
// list still shows the old state until the result dialog is closed, which triggers the refetch.
Platform::Engine::OwnedTask<void> SceneManager::UseItem(std::int32_t itemId, bool isTp) {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Infrastructure::Api::IUserApi& users = root.Api()->UserApi();
    auto recovering = isTp ? users.RecoveryTpByItem(itemId) : users.RecoveryFpByItem(itemId);
    const auto response = co_await recovering;
    // On failure the error policy has acted (and for Retry hidden the loading animation itself).
    if (!response.IsSuccess() || !response.Data() || !response.Data()->AfterPointData()) {
        co_return;
    }
    const std::int32_t before = response.Data()->BeforePointData();
    const std::int32_t after = response.Data()->AfterPointData()->Point();
    root.SetActiveLoadingAnime(false);

    auto* dialog =
        root.Dialog()->CreateToOverlay<Common::Dialog::SingleButtonDialog>(m_parts.diffConfirmDialogTemplate);
    // Two views of one object: the button dialog takes the callback and opens, while this
    // component takes the numbers. If the dialog was not created, the lookup is skipped and the
    // check below throws for that case too.
    auto* difference =
        dialog ? dialog->GetGameObject().GetComponent<Shop::UI::IDiffConfirmationDialog>() : nullptr;
    if (!difference) {
        throw Platform::InvalidOperationException("The dialog template " + m_parts.diffConfirmDialogTemplate +
                                                  " does not carry the expected dialog.");
    }
    // For a TP item that took the gauge from 30 to 80, this passes "30", "80" and the TP message.
    difference->Initialize(std::to_string(before), std::to_string(after),
                           isTp ? "TPを回復しました。" : "FPを回復しました。", "");
    dialog->RegisterClickButtonCallback([this, dialog] { return CloseAndUpdate(*dialog); });
    dialog->Open();
}

// A failed fetch returns before Init, so the panel keeps the list it had.
Platform::Engine::OwnedTask<void> SceneManager::UpdateItemList() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto listing = root.Api()->ItemApi().GetTabDisplayItemList();
    const auto list = co_await listing;
    if (!list.IsSuccess()) {
        co_return;
    }
    if (m_parts.itemListPanel) {
        m_parts.itemListPanel->Init(list.Data());
    }
    root.SetActiveLoadingAnime(false);
}

}  // namespace VRDA::UI::Scene::Item::ITE001
