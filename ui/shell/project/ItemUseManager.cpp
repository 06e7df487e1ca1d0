/*
 * Runs the refill flow as coroutines over dialogs held only by weak reference. Opening the list
 * fetches the recovery items, builds one row per item plus a crystal row, and shows the list once
 * the current point is read. A row's button opens the item detail or the crystal confirmation,
 * whose use button sends the request. The answer then updates the dialogs still alive and opens
 * the before/after dialog. The steps share the dialog references, the FP/TP flag and the stored
 * crystal cost, and a dialog can vanish during an await, so it is looked up again afterwards.
 */
#include "ui/shell/project/ItemUseManager.h"

#include <string>
#include <utility>

#include "infrastructure/api/IItemApi.h"
#include "infrastructure/api/IUserApi.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/CrystalSpending.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/RecoveryItemOrder.h"
#include "ui/shell/project/ShellLinks.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/item/ite001/ui/IConsumeItemDetailDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Data::Item::PointRecoveryItemData;
using Platform::Engine::WeakRef;
using Scene::Common::ItemGroup;
using Scene::Common::Dialog::SingleButtonDialog;
using Scene::Item::ITE001::UI::IConsumeItemDetailDialog;
using Scene::Shop::UI::IDiffConfirmationDialog;
using ListDialog = Scene::Common::Dialog::ItemListDialog;

// Does nothing for a dialog that was never created or is already destroyed, so button callbacks
// and failure paths can call it without checking first.
template <class D>
void CloseIfAlive(const WeakRef<D>& dialog) {
    if (D* alive = dialog.Get()) {
        alive->Close();
    }
}

// The manager keeps the detail as a plain DialogBase, so its item functions are found as a
// component on the same object. Null in gives null out, which lets callers pass a weak reference's
// Get() directly; null also means the template lacks the component.
IConsumeItemDetailDialog* DetailOf(Common::DialogBase* dialog) {
    return dialog ? dialog->GetGameObject().GetComponent<IConsumeItemDetailDialog>() : nullptr;
}

const char* RecoveredMessage(bool isTp) {
    return isTp ? "TPを回復しました。" : "FPを回復しました。";
}

}  // namespace

// Clearing the flag makes the next Resolved() fill the links left empty here. A coroutine already
// running goes on with the copy it took at its start.
void ItemUseManager::SetLinks(Links links) {
    m_links = std::move(links);
    m_linksResolved = false;
}

// Fills the defaults once per SetLinks, so the call from Update costs only a flag test on later
// frames. The result refers to the member itself; code that awaits copies it, since SetLinks could
// replace the functions while it is suspended.
const ItemUseManager::Links& ItemUseManager::Resolved() {
    if (!m_linksResolved) {
        FillDefaultLinks(m_links);
        m_linksResolved = true;
    }
    return m_links;
}

Platform::Task<void> ItemUseManager::OpenFpItemListDialog() {
    auto opening = CallItemInterface(false);
    co_await opening;
}

Platform::Task<void> ItemUseManager::OpenTpItemListDialog() {
    auto opening = CallItemInterface(true);
    co_await opening;
}

// Masks the screen, makes sure a list dialog exists, then fetches and fills it. The mask stays up
// until SetItemList has finished, so the rows cannot be tapped while their icons are still
// loading.
Platform::Task<void> ItemUseManager::CallItemInterface(bool isTp) {
    const Links links = Resolved();
    links.setActiveLoadingAnime(true);
    links.setEnableTouch(false);
    // A list that is still alive is used again rather than stacked under a second one; SetItemList
    // clears its old rows.
    if (!m_itemListDialog) {
        m_itemListDialog = links.dialog().CreateToOverlay<ListDialog>(m_templates.itemListDialogPrefab);
        m_isTp = isTp;
    }
    auto fetching = isTp ? links.itemApi().GetTpRecoveryItemInfo() : links.itemApi().GetFpRecoveryItemInfo();
    const auto response = co_await fetching;
    if (!response.IsSuccess()) {
        // The adapter has shown the failure; the error policy decides what the screen does next.
        co_return;
    }
    if (response.Data()) {
        auto filling = SetItemList(response.Data(), isTp);
        co_await filling;
    } else {
        Platform::Log::Error("item use: the recovery items answered no data");
    }
    links.setActiveLoadingAnime(false);
    links.setEnableTouch(true);
}

// The data comes in by value, so the coroutine itself keeps it alive across the icon loads and the
// point request.
Platform::Task<void> ItemUseManager::SetItemList(
    std::shared_ptr<const Infrastructure::Data::Item::PointRecoveryItemInfoData> data, bool isTp) {
    const WeakRef<ListDialog> list = m_itemListDialog;
    if (!list || !data) {
        co_return;
    }
    list->Clear();
    // Each batch is awaited before the next starts, which fixes the row order: expiring items,
    // then lasting ones, then the crystal row. Run side by side, the batches would mix their rows
    // according to how fast the icons load.
    auto expiring = SetRecoveryItemIList(RecoveryItemOrder::Expiring(data->ItemList()), isTp);
    co_await expiring;
    auto lasting = SetRecoveryItemIList(RecoveryItemOrder::Lasting(data->ItemList()), isTp);
    co_await lasting;
    // The icon loads above may have outlasted the list, and AddItemGroup below needs it alive.
    if (!list) {
        co_return;
    }

    const Links links = Resolved();
    // Without crystal data the list simply has no crystal row; the item rows and the point check
    // still follow.
    if (const auto& crystal = data->CrystalData()) {
        const std::int32_t free = crystal->FreeQuantity();
        const std::int32_t paid = crystal->PaidQuantity();
        const std::int64_t crystals = static_cast<std::int64_t>(free) + paid;
        const std::int32_t require = data->RequireCrystal();
        const WeakRef<ItemGroup> row = list->AddItemGroup();
        row->SetClickSound(links.tapSound);
        row->Init(crystal->Name(), crystal->Descript());
        auto loading = links.loadItemIcon(crystal->ThumnailResourseID());
        auto icon = co_await loading;
        if (!row) {
            co_return;
        }
        if (Scene::Common::Item::ItemIcon* tile = row->GetParts().itemIcon) {
            tile->SetQuantityGrouped(true);
        }
        row->SetItemIcon(std::move(icon), static_cast<std::int32_t>(crystals),
                         Scene::Common::Item::ItemIcon::TP_FP_SCALE, true);
        // The button's action is chosen while the row is built, from the crystals the answer
        // reported: too few leads to the question about the shop, enough leads to the confirmation
        // with the same figures.
        if (!CrystalSpending::Covers(free, paid, require)) {
            row->RegisterClickUseButtonCallback([this] { return OnClickShortageCrystal(); });
        } else {
            row->RegisterClickUseButtonCallback([this, free, paid, require, isTp] {
                OpenCrystalUseDialog(nullptr, free, paid, require, isTp);
                return Platform::Tasks::CompletedTask();
            });
        }
    }
    if (!list) {
        co_return;
    }
    // The list shows itself only as it opens: active before, it stood at full size with uses that
    // look live under the touch mask while the point was read, then shrank into its open animation,
    // and a tap on it as the mask went landed on a window not there.
    list->SetTitle(isTp ? TP_TITLE : FP_TITLE);

    // The point is read last, just before the list shows, so the full check uses a fresh value. If
    // the request fails, answers no data, or the list has gone meanwhile, this call ends without
    // opening it.
    auto pointing = isTp ? links.userApi().GetTP() : links.userApi().GetFP();
    const auto point = co_await pointing;
    if (!point.IsSuccess() || !point.Data() || !list) {
        co_return;
    }
    // A point above its maximum counts as full too: with a maximum of 10, both 10 and 12 disable
    // the use buttons, while 9 leaves them usable. This runs before Open, so a full list never
    // appears with live buttons.
    if (point.Data()->Point() >= point.Data()->Max()) {
        list->SetInvalidButton();
    }
    list->Open();
}

Platform::Task<void> ItemUseManager::SetRecoveryItemIList(
    Infrastructure::Data::List<Infrastructure::Data::Item::PointRecoveryItemData> items, bool isTp) {
    const Links links = Resolved();
    for (const auto& item : items) {
        // Looked up anew on each pass, because the icon load of the previous pass may have
        // outlasted the list.
        ListDialog* list = m_itemListDialog.Get();
        if (!list) {
            co_return;
        }
        const WeakRef<ItemGroup> row = list->AddItemGroup();
        row->SetClickSound(links.tapSound);
        row->Init(item->Name(), item->Descript());
        row->SetItemid(item->ID());
        auto loading = links.loadItemIcon(item->ThumbnailResourseID());
        auto icon = co_await loading;
        // Only this row is known to be gone. The next pass checks the list itself and ends the
        // loop if that has gone as well.
        if (!row) {
            continue;
        }
        row->SetItemIcon(std::move(icon), item->Quantity(), Scene::Common::Item::ItemIcon::TP_FP_SCALE, true);
        // The callback holds its own copy of item, since the items list belongs to this coroutine
        // and ends with it, long before a tap may come.
        row->RegisterClickUseButtonCallback([this, item, isTp] {
            OpenItemUseDialog(item, item->EffectValue(), item->IsAllRecovery(), isTp);
            return Platform::Tasks::CompletedTask();
        });
    }
}

void ItemUseManager::OpenItemUseDialog(std::shared_ptr<const Infrastructure::Data::Item::ItemData> itemData,
                                       std::int32_t effectValue, bool isAllRecovery, bool isTp) {
    if (!itemData) {
        return;
    }
    // One detail dialog serves all items while it lives, so everything that depends on the item is
    // set again below on each opening.
    if (!m_consumeItemDetailDialog) {
        auto* created = Resolved().dialog().CreateToOverlay<Common::DialogBase>(
            m_templates.consumeItemDetailDialogPrefab);
        // The wrong object is destroyed and the member left unset before the throw, so nothing
        // stays on the overlay and a later call starts again from the template.
        if (!DetailOf(created)) {
            Platform::Engine::Destroy(&created->GetGameObject());
            throw Platform::InvalidOperationException("The dialog template " +
                                                      m_templates.consumeItemDetailDialogPrefab +
                                                      " does not carry the expected dialog.");
        }
        created->SetEnableAutoDestroy(true);
        m_consumeItemDetailDialog = created;
    }
    Common::DialogBase* dialog = m_consumeItemDetailDialog.Get();
    IConsumeItemDetailDialog* detail = DetailOf(dialog);
    detail->Init(itemData);
    const WeakRef<Common::DialogBase> weak(dialog);
    detail->RegisterClickLeftButtonCallback([weak] {
        CloseIfAlive(weak);
        return Platform::Tasks::CompletedTask();
    });
    // Only the id is needed for the request, so the callback keeps the number and not the item
    // data.
    const std::int32_t itemId = itemData->ID();
    detail->RegisterClickRightButtonCallback([this, itemId, effectValue, isAllRecovery, isTp] {
        return OnClickUseItemButton(itemId, effectValue, isAllRecovery, isTp);
    });
    dialog->Open();
}

// The picture is not used. As with the item detail, a living confirmation is reused, and its
// figures and use action are set again before it opens.
void ItemUseManager::OpenCrystalUseDialog(std::shared_ptr<Platform::Assets::Sprite> /*picture*/,
                                          std::int32_t freeQuantity, std::int32_t paidQuantity,
                                          std::int32_t consume, bool isTp) {
    if (!m_crystalConsumConfirmDialog) {
        auto* created = Resolved().dialog().CreateToOverlay<CrystalConsumConfirmDialog>(
            m_templates.crystalConsumConfirmDialogPrefab);
        created->SetEnableAutoDestroy(true);
        m_crystalConsumConfirmDialog = created;
    }
    CrystalConsumConfirmDialog* dialog = m_crystalConsumConfirmDialog.Get();
    dialog->CrystalConsumPointRecovery(freeQuantity, paidQuantity, consume, isTp);
    RegisterCrystalUse(*dialog, freeQuantity, paidQuantity, consume, isTp);
    dialog->Open();
}

// Called when the confirmation opens and again after each successful use, because the crystals
// left may no longer cover another one. The cost is stored for that second call, as the answer to
// a use is read only for the crystals and points.
void ItemUseManager::RegisterCrystalUse(CrystalConsumConfirmDialog& dialog, std::int32_t freeQuantity,
                                        std::int32_t paidQuantity, std::int32_t consume, bool isTp) {
    m_crystalConsume = consume;
    // Short of the cost, the use asks about the shop as the list's crystal row does: the server
    // would only refuse it.
    if (CrystalSpending::Covers(freeQuantity, paidQuantity, consume)) {
        dialog.RegisterClickOkButtonCallback([this, isTp] { return OnClickUseCrystalButton(isTp); });
    } else {
        dialog.RegisterClickOkButtonCallback([this] { return OnClickShortageCrystal(); });
    }
}

Platform::Task<void> ItemUseManager::OnClickUseItemButton(std::int32_t itemId, std::int32_t effectValue,
                                                          bool isAllRecovery, bool isTp) {
    auto using_ = UseItem(itemId, effectValue, isAllRecovery, isTp);
    co_await using_;
}

Platform::Task<void> ItemUseManager::OnClickUseCrystalButton(bool isTp) {
    auto using_ = UseCrystal(isTp);
    co_await using_;
}

// The effect value and the all-recovery flag play no part in the request: the new point and the
// quantity left are taken from the answer, not worked out here.
Platform::Task<void> ItemUseManager::UseItem(std::int32_t itemId, std::int32_t /*effectValue*/,
                                             bool /*isAllRecovery*/, bool isTp) {
    const Links links = Resolved();
    // Taken before the request is sent. Read after the await, it would name whatever screen is
    // loaded by then, and the result could appear on a screen the player has since moved to.
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    links.setActiveLoadingAnime(true);
    links.setEnableTouch(false);
    auto recovering =
        isTp ? links.userApi().RecoveryTpByItem(itemId) : links.userApi().RecoveryFpByItem(itemId);
    const auto response = co_await recovering;
    const auto& result = response.Data();
    // An answer lacking the point or the item data is handled like a failed one, as the code below
    // reads both. Both dialogs close and the mask is lifted, so the player is back on the screen
    // beneath.
    if (!response.IsSuccess() || !result || !result->AfterPointData() || !result->ItemData()) {
        CloseIfAlive(m_consumeItemDetailDialog);
        CloseIfAlive(m_itemListDialog);
        links.setActiveLoadingAnime(false);
        links.setEnableTouch(true);
        co_return;
    }
    const std::int32_t remaining = result->ItemData()->Quantity();
    // For example, a use that takes the point from 4 to 10 of 10 disables the list's buttons at
    // once, without waiting for the next Update; one that ends at 7 leaves them usable for another
    // item.
    const bool full = result->AfterPointData()->Point() >= result->AfterPointData()->Max();
    links.setActiveLoadingAnime(false);
    links.setEnableTouch(true);
    if (ListDialog* list = m_itemListDialog.Get()) {
        list->UpdataItemDisplay(itemId, remaining);
        if (full) {
            list->SetInvalidButton();
        }
    }
    // The detail stays open beneath the result: it counts what is left, as the list does.
    if (IConsumeItemDetailDialog* detail = DetailOf(m_consumeItemDetailDialog.Get())) {
        detail->SetItemQuantity(remaining);
    }
    ShowDifference(result->BeforePointData(), result->AfterPointData()->Point(), isTp, askedOn);
}

// Follows the same course as UseItem, with the confirmation in place of the detail. No amount is
// sent; the answer tells the crystals left and the new point.
Platform::Task<void> ItemUseManager::UseCrystal(bool isTp) {
    const Links links = Resolved();
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    links.setActiveLoadingAnime(true);
    links.setEnableTouch(false);
    auto recovering = isTp ? links.userApi().RecoveryTpByCrystal() : links.userApi().RecoveryFpByCrystal();
    const auto response = co_await recovering;
    const auto& result = response.Data();
    if (!response.IsSuccess() || !result || !result->AfterPointData()) {
        CloseIfAlive(m_crystalConsumConfirmDialog);
        CloseIfAlive(m_itemListDialog);
        links.setActiveLoadingAnime(false);
        links.setEnableTouch(true);
        co_return;
    }
    links.setActiveLoadingAnime(false);
    links.setEnableTouch(true);
    if (ListDialog* list = m_itemListDialog.Get()) {
        // The crystal row was never given an item id, so NO_ITEM_ID addresses it. With 50 paid and
        // 120 free crystals left it shows 170. The list's buttons are disabled after every
        // successful crystal use, with no check for a full point.
        list->UpdataItemDisplay(ItemGroup::NO_ITEM_ID, result->PaidCrystal() + result->FreeCrystal());
        list->SetInvalidButton();
    }
    // The confirmation stays open beneath the result and may be used again: it counts from the
    // crystals now held, as the list's row does.
    if (CrystalConsumConfirmDialog* confirm = m_crystalConsumConfirmDialog.Get()) {
        confirm->SetCrystalConsum(result->FreeCrystal(), result->PaidCrystal(), m_crystalConsume);
        RegisterCrystalUse(*confirm, result->FreeCrystal(), result->PaidCrystal(), m_crystalConsume, isTp);
    }
    ShowDifference(result->BeforePointData(), result->AfterPointData()->Point(), isTp, askedOn);
}

void ItemUseManager::ShowDifference(std::int32_t before, std::int32_t after, bool isTp,
                                    DialogManager::Screen askedOn) {
    auto* dialog =
        Resolved().dialog().CreateToOverlay<SingleButtonDialog>(m_templates.diffConfirmDialogPrefab, askedOn);
    // No dialog comes back once the screen the recovery was asked on has gone; the recovery itself
    // has already happened, so only its display is dropped.
    if (!dialog) {
        return;
    }
    auto* difference = dialog->GetGameObject().GetComponent<IDiffConfirmationDialog>();
    if (!difference) {
        Platform::Engine::Destroy(&dialog->GetGameObject());
        throw Platform::InvalidOperationException("The dialog template " +
                                                  m_templates.diffConfirmDialogPrefab +
                                                  " does not carry the expected dialog.");
    }
    difference->Initialize(std::to_string(before), std::to_string(after), RecoveredMessage(isTp), "");
    dialog->Open();
}

// Returns as soon as the question is open and does not wait for the answer. Only the right
// button's task goes on into the shop.
Platform::Task<void> ItemUseManager::OnClickShortageCrystal() {
    const Links links = Resolved();
    auto* dialog = links.dialog().CreateDoubleButtonDialogToOverlay(DialogManager::SizeType::Small);
    if (!dialog) {
        return Platform::Tasks::CompletedTask();
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage("クリスタルが足りません。\n購入しますか？");
    dialog->SetLeftButtonText("いいえ");
    dialog->SetRightButtonText("はい");
    const WeakRef<Common::DialogBase> weak(dialog);
    dialog->RegisterClickLeftButtonCallback([weak] {
        CloseIfAlive(weak);
        return Platform::Tasks::CompletedTask();
    });
    // Copied out of the links so that the button needs neither this manager nor its current links
    // when it is pressed.
    auto openShop = links.openCrystalShop;
    dialog->RegisterClickRightButtonCallback([weak, openShop] {
        CloseIfAlive(weak);
        return openShop();
    });
    dialog->Open();
    return Platform::Tasks::CompletedTask();
}

void ItemUseManager::OpenSingleButtonDialog(std::string message) {
    auto* dialog = Resolved().dialog().CreateSingleButtonDialogToOverlay(DialogManager::SizeType::Small);
    if (!dialog) {
        return;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(message);
    dialog->SetButtonText("閉じる");
    const WeakRef<Common::DialogBase> weak(dialog);
    dialog->RegisterClickButtonCallback([this, weak] {
        CloseIfAlive(weak);
        // The button also closes the detail and the confirmation beneath, but leaves the list
        // open. The casts give both pointers the one type that the braced list needs, and inactive
        // dialogs are skipped.
        for (Common::DialogBase* other :
             {static_cast<Common::DialogBase*>(m_consumeItemDetailDialog.Get()),
              static_cast<Common::DialogBase*>(m_crystalConsumConfirmDialog.Get())}) {
            if (other && other->GetGameObject().ActiveSelf()) {
                other->Close();
            }
        }
        return Platform::Tasks::CompletedTask();
    });
    dialog->Open();
}

// Catches a point that becomes full without a use here. It only ever disables: when the point
// drops below its maximum again, the buttons stay as they are until something else sets them.
void ItemUseManager::Update() {
    const Links& links = Resolved();
    const bool full = m_isTp ? links.isTpMax() : links.isFpMax();
    if (!full) {
        return;
    }
    if (ListDialog* list = m_itemListDialog.Get()) {
        list->SetInvalidButton();
    }
    if (IConsumeItemDetailDialog* detail = DetailOf(m_consumeItemDetailDialog.Get())) {
        detail->DeActiveRightButton();
    }
    if (CrystalConsumConfirmDialog* confirmation = m_crystalConsumConfirmDialog.Get()) {
        confirmation->DeActiveRightButton();
    }
}

// Fills only the links left empty, so a caller may replace one and keep the rest. The defaults
// look up the scene root's parts when called, not now, so they follow whatever is linked at that
// moment. The tap sound is left empty on purpose for the rows to handle.
void ItemUseManager::FillDefaultLinks(Links& links) {
    if (!links.itemApi) {
        links.itemApi = []() -> Infrastructure::Api::IItemApi& { return ShellLinks::Api().ItemApi(); };
    }
    if (!links.userApi) {
        links.userApi = []() -> Infrastructure::Api::IUserApi& { return ShellLinks::Api().UserApi(); };
    }
    if (!links.dialog) {
        links.dialog = []() -> DialogManager& { return ShellLinks::Dialog(); };
    }
    if (!links.setActiveLoadingAnime) {
        links.setActiveLoadingAnime = [](bool active) { ShellLinks::SetActiveLoadingAnime(active); };
    }
    if (!links.setEnableTouch) {
        links.setEnableTouch = [](bool enable) { ShellLinks::SetEnableTouch(enable); };
    }
    if (!links.loadItemIcon) {
        links.loadItemIcon = [](std::string id) {
            if (AssetLoader* asset = ShellLinks::Asset()) {
                return asset->LoadItemIcon(std::move(id));
            }
            // No loader: the rows keep their template's picture.
            return Platform::Tasks::FromResult(std::shared_ptr<Platform::Assets::Sprite>());
        };
    }
    if (!links.openCrystalShop) {
        links.openCrystalShop = [] {
            if (auto* shop = Platform::Engine::GameObject::FindObjectOfType<ShopManager>(true)) {
                return shop->OpenCrystalShop();
            }
            Platform::Log::Error("item use: no shop is loaded");
            return Platform::Tasks::CompletedTask();
        };
    }
    if (!links.isFpMax) {
        // With no player manager linked the point counts as not full, so Update disables nothing.
        links.isFpMax = [] {
            const PlayerManager* player = ShellLinks::Player();
            return player != nullptr && player->IsFpMax();
        };
    }
    if (!links.isTpMax) {
        links.isTpMax = [] {
            const PlayerManager* player = ShellLinks::Player();
            return player != nullptr && player->IsTpMax();
        };
    }
}

}  // namespace VRDA::UI::Project
