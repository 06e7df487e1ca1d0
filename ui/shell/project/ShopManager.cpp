/*
 * Runs the crystal shop and the card capacity shop, from fetching their data through the dialogs
 * to the purchase and its completion notice. A flow resolves its links, switches the loading
 * animation on, awaits the API and then either hands a failure to the error policy or passes the
 * new balances on and opens the next dialog. Dialogs can be destroyed during an await, so they are
 * carried across it as weak references and looked up again afterwards. The crystal shop opens only
 * for a player whose age is registered; otherwise the age dialog comes first and the shop data is
 * fetched once more.
 */
#include "ui/shell/project/ShopManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "framework/IShopService.h"
#include "infrastructure/api/IShopApi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/CrystalPurchaseCompleteDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/ShellLinks.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/shop/ui/ICardCapacityDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Response::ResponseSimple;
using Platform::Engine::Component;
using Platform::Engine::WeakRef;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::SingleButtonDialog;

// Crystal and slot totals of several units, kept within the counts the server speaks.
std::int32_t Times(std::int32_t unit, std::int32_t quantity) {
    // The product is formed in 64 bits before clamping: 100 times 3 gives 300, while 2,000,000,000
    // times 2 gives 4,000,000,000 and is cut to 2,147,483,647.
    const std::int64_t total = static_cast<std::int64_t>(unit) * quantity;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The component of an interface on a dialog made from a template of a later screen; a template
// without it is removed and named.
template <class I>
I& Require(Component& dialog, const std::string& templateName) {
    // The interface is looked up on the dialog's own object, so the returned reference is good
    // only as long as that object lives.
    I* found = dialog.GetGameObject().GetComponent<I>();
    if (!found) {
        Platform::Engine::Destroy(&dialog.GetGameObject());
        throw Platform::InvalidOperationException("The dialog template " + templateName +
                                                  " does not carry the expected dialog.");
    }
    return *found;
}

void CloseIfAlive(const WeakRef<Component>& dialog) {
    // A dynamic_cast of null yields null, so this one test covers both a destroyed dialog and a
    // component that is not a DialogBase.
    if (auto* alive = dynamic_cast<Common::DialogBase*>(dialog.Get())) {
        alive->Close();
    }
}

// A purchase's data, or null once a failure has had its error dialog or a success came without
// data; the loading animation stays on only while the caller goes on with the data.
template <class T>
Platform::Task<std::shared_ptr<const T>> PurchasedData(
    ShopManager::Links links,
    Platform::Task<Infrastructure::Response::Response<std::shared_ptr<const T>>> purchasing) {
    const auto response = co_await purchasing;
    if (!response.IsSuccess()) {
        // The animation stays on until the error policy has finished. Callers see only null
        // afterwards and must not report the failure a second time.
        auto policy = links.procError(ResponseSimple(response));
        co_await policy;
        links.setActiveLoadingAnime(false);
        co_return nullptr;
    }
    if (!response.Data()) {
        Platform::Log::Error("shop: a purchase answered success without data");
        links.setActiveLoadingAnime(false);
        co_return nullptr;
    }
    co_return response.Data();
}

}  // namespace

// The framework's view of the shop: it outlives nothing, answering "not registered" once the shop
// is gone.
class ShopManager::Service final : public KestroFramework::IShopService {
public:
    // Only a weak reference to the shop is kept, because the framework may hold this service
    // longer than the shop lives.
    explicit Service(ShopManager* shop) : m_shop(shop) {}

    bool IsRegisteredAge() const override {
        const ShopManager* shop = m_shop.Get();
        return shop != nullptr && shop->IsRegisteredAge();
    }
    void PaidPurchase() override {
        if (ShopManager* shop = m_shop.Get()) {
            shop->PaidPurchase();
        }
    }

private:
    WeakRef<ShopManager> m_shop;
};

ShopManager::~ShopManager() = default;

void ShopManager::Awake() {
    m_service = std::make_shared<Service>(this);
    KestroFramework::IShopService::Register(m_service);
}

void ShopManager::OnDestroy() {
    // The registration is cleared only if it is still this shop's own. If another shop has
    // registered since, its service must stay.
    if (KestroFramework::IShopService::Registered() == m_service) {
        KestroFramework::IShopService::Register(nullptr);
    }
}

ShopManager::Links ShopManager::Resolved() const {
    // The gaps are filled in a copy, so m_links keeps just what was set. Coroutines hold the
    // returned copy in their own frame, where it survives their awaits.
    Links links = m_links;
    FillDefaultLinks(links);
    return links;
}

void ShopManager::FillDefaultLinks(Links& links) {
    // Links that are already set are left alone, so a caller may replace a single one. The
    // defaults look up their target when they are called, not when they are filled in here, so a
    // part loaded in between is still found.
    if (!links.shopApi) {
        links.shopApi = []() -> Infrastructure::Api::IShopApi& { return ShellLinks::Api().ShopApi(); };
    }
    if (!links.procError) {
        links.procError = [](ResponseSimple response) {
            return Api::ApiLinks::ErrorPolicy().ProcError(std::move(response));
        };
    }
    if (!links.dialog) {
        links.dialog = []() -> DialogManager& { return ShellLinks::Dialog(); };
    }
    if (!links.setActiveLoadingAnime) {
        links.setActiveLoadingAnime = [](bool active) { ShellLinks::SetActiveLoadingAnime(active); };
    }
    if (!links.setCrystal) {
        // The order here is free first, then paid, the reverse of SetShopData and SetCrystals on
        // the dialog. Both are plain 32-bit integers, so the compiler will not notice a swap.
        links.setCrystal = [](std::int32_t free, std::int32_t paid) {
            if (PlayerManager* player = ShellLinks::Player()) {
                player->SetCrystal(free, paid);
            } else {
                Api::ApiLinks::PlayerSink().SetCrystal(free, paid);
            }
        };
    }
    if (!links.shopDialog.iconLoader) {
        links.shopDialog.iconLoader = [](std::string id) {
            if (AssetLoader* asset = ShellLinks::Asset()) {
                return asset->LoadShopCrystalIcon(std::move(id));
            }
            // Without an asset loader the icon task is already complete and carries a null sprite.
            return Platform::Tasks::FromResult(std::shared_ptr<Platform::Assets::Sprite>());
        };
    }
    // The two legal notices open as web pages; without a web-view manager the buttons do nothing.
    if (!links.shopDialog.openPaymentServicesAct) {
        links.shopDialog.openPaymentServicesAct = [] {
            WebViewManager* web = ShellLinks::WebView();
            return web ? web->OpenPaymentServicesAct() : Platform::Tasks::CompletedTask();
        };
    }
    if (!links.shopDialog.openSpecifiedCommercialTransactionsLaw) {
        links.shopDialog.openSpecifiedCommercialTransactionsLaw = [] {
            WebViewManager* web = ShellLinks::WebView();
            return web ? web->OpenSpecifiedCommercialTransactionsLaw() : Platform::Tasks::CompletedTask();
        };
    }
    if (!links.freeCrystal) {
        links.freeCrystal = [] {
            const PlayerManager* player = ShellLinks::Player();
            // Without a player the free balance counts as 0.
            return player ? player->FreeCrystal() : 0;
        };
    }
}

Platform::Task<void> ShopManager::OpenCrystalShop() {
    auto fetching = GetCrystalShopInfo();
    co_await fetching;
}

// Fetches the shop data and decides between the shop and the age dialog. OnClickRegisterAge comes
// back here after a successful registration, so the second answer, not the registration itself, is
// what opens the shop.
Platform::Task<void> ShopManager::GetCrystalShopInfo(DialogManager::Screen askedOn) {
    const Links links = Resolved();
    links.setActiveLoadingAnime(true);
    auto fetching = links.shopApi().GetCrystalShopInfo();
    const auto response = co_await fetching;
    if (!response.IsSuccess()) {
        auto policy = links.procError(ResponseSimple(response));
        co_await policy;
        links.setActiveLoadingAnime(false);
        co_return;
    }
    links.setActiveLoadingAnime(false);
    const ShopInfo& data = response.Data();
    // A successful answer may still carry null data, so this check has to come before the first
    // use of it.
    if (!data) {
        Platform::Log::Error("shop: the crystal shop answered no data");
        co_return;
    }
    if (data->IsRegisteredAge()) {
        // The flag is set from the server's answer, not when the age form is sent.
        m_isRegisteredAge = true;
        links.setCrystal(data->FreeCrystalQuantity(), data->PaidCrystalQuantity());
        OpenCrystalShop(data, askedOn);
    } else {
        RegisterAge(askedOn);
    }
}

void ShopManager::RegisterAge(DialogManager::Screen askedOn) {
    auto* dialog = Resolved().dialog().CreateToOverlay<AgeVerificationDialog>(
        m_templates.ageVerificationDialogPrefab, askedOn);
    if (!dialog) {
        return;
    }
    // The click callback gets a weak reference, so a click handled after the dialog is gone ends
    // quietly in OnClickRegisterAge.
    const WeakRef<Component> weak(dialog);
    dialog->RegisterClickRightButtonCallback([this, weak] { return OnClickRegisterAge(weak); });
    dialog->Open();
}

Platform::Task<void> ShopManager::OnClickRegisterAge(WeakRef<Component> dialog) {
    auto* age = dynamic_cast<AgeVerificationDialog*>(dialog.Get());
    if (!age) {
        co_return;
    }
    // The birth date is read before the first await, while the dialog is known to be alive.
    const auto [year, month] = age->BirthDay();
    const Links links = Resolved();
    // The screen is noted before the request, so the shop is later asked for on behalf of the
    // screen where the player clicked, not whichever is loaded when the answer arrives.
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    links.setActiveLoadingAnime(true);
    auto registering = links.shopApi().RegisterAge(year, month);
    const auto response = co_await registering;
    // The age dialog closes whatever the answer was, and before any error dialog is shown. After a
    // failure the player has to open the shop again to retry.
    CloseIfAlive(dialog);
    if (!response.IsSuccess()) {
        auto policy = links.procError(ResponseSimple(response));
        co_await policy;
        links.setActiveLoadingAnime(false);
        co_return;
    }
    links.setActiveLoadingAnime(false);
    auto opening = GetCrystalShopInfo(askedOn);
    co_await opening;
}

void ShopManager::OpenCrystalShop(ShopInfo shopData, DialogManager::Screen askedOn) {
    if (!shopData) {
        return;
    }
    const Links links = Resolved();
    auto* dialog = links.dialog().CreateToOverlay<ShopDialog>(m_templates.crystalShopDialogPrefab, askedOn);
    if (!dialog) {
        return;
    }
    // Kept so that OnClickProduct can refresh this dialog after a purchase and PaidPurchase can
    // replace it.
    m_crystalShopDialog = dialog;
    // The links must be set before the shop data: SetShopData builds the rows, and each row takes
    // its icon loader from the links at that moment.
    dialog->SetLinks(links.shopDialog);
    dialog->SetShopData(shopData->PaidCrystalQuantity(), shopData->FreeCrystalQuantity(),
                        shopData->ProductList());
    m_isShopDialogOpen = true;
    dialog->RegisterClickProductButtonCallback(
        [this](ShopDialog::Product product) { return OnClickProduct(std::move(product)); });
    dialog->Open();
}

Platform::Task<void> ShopManager::OnClickProduct(ShopDialog::Product product) {
    // From here PaidPurchase does nothing until OpenCrystalShop sets the flag again.
    m_isShopDialogOpen = false;
    if (!product) {
        co_return;
    }
    const Links links = Resolved();
    // Only a remaining count of exactly 0 stops here with the limit notice; no request is sent and
    // the shop dialog stays as it is.
    if (product->RemainNum() == 0) {
        SingleButtonDialog* limit =
            links.dialog().CreateSingleButtonDialogToOverlay(DialogManager::SizeType::Small);
        if (limit) {
            limit->SetTitle("ショップ");
            limit->SetMessage("今月の購入限度額を超えているため購入できません");
            limit->SetButtonText("ＯＫ");
            limit->RegisterClickButtonCallback([limit] {
                limit->Close();
                return Platform::Tasks::CompletedTask();
            });
            limit->Open();
        }
        co_return;
    }
    links.setActiveLoadingAnime(true);
    auto purchasing = PurchaseShopProduct(product->ID());
    const PurchaseResult result = co_await purchasing;
    // The dialog is looked up again because it may have been destroyed during the purchase. A
    // result with a fresh product list rebuilds the rows, one without it updates the balances
    // alone, and a null result closes the shop.
    if (ShopDialog* shop = m_crystalShopDialog.Get()) {
        if (result && result->ProductListRead()) {
            shop->SetShopData(result->PaidCrystalQuantity(), result->FreeCrystalQuantity(),
                              result->ProductList());
        } else if (result) {
            // The products could not be fetched again: the rows shown before the purchase stay.
            shop->SetCrystals(result->PaidCrystalQuantity(), result->FreeCrystalQuantity());
        } else {
            shop->Close();
        }
    }
    links.setActiveLoadingAnime(false);
}

// Buys one product and returns the answer, or null after a failure that PurchasedData has already
// dealt with. The new balances are passed on and the completion dialog is opened here; refreshing
// the shop dialog is left to OnClickProduct.
Platform::Task<ShopManager::PurchaseResult> ShopManager::PurchaseShopProduct(std::int32_t productId) {
    const Links links = Resolved();
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    links.setActiveLoadingAnime(true);
    auto purchasing = PurchasedData(links, links.shopApi().PurchaseCrystal(productId));
    const PurchaseResult result = co_await purchasing;
    if (!result)
        co_return nullptr;
    // The old free balance must be read before setCrystal overwrites it. With 100 before and 150
    // in the answer, the completion dialog is told that free crystals were added; had it been read
    // afterwards, 150 would be compared with 150 and the gain lost.
    const std::int32_t freeBefore = links.freeCrystal();
    links.setCrystal(result->FreeCrystalQuantity(), result->PaidCrystalQuantity());
    links.setActiveLoadingAnime(false);
    ShowPurchaseCrystal(result->PaidCrystalQuantity(), result->FreeCrystalQuantity(),
                        freeBefore < result->FreeCrystalQuantity(), askedOn);
    co_return result;
}

void ShopManager::ShowPurchaseCrystal(std::int32_t paidCrystal, std::int32_t freeCrystal, bool isAddFree,
                                      DialogManager::Screen askedOn) {
    auto* dialog = Resolved().dialog().CreateToOverlay<CrystalPurchaseCompleteDialog>(
        m_templates.crystalPurchaseCompleteDialogPrefab, askedOn);
    if (!dialog) {
        return;
    }
    dialog->SetCrystal(paidCrystal, freeCrystal, isAddFree);
    dialog->Open();
}

Platform::Task<void> ShopManager::PaidPurchase() {
    ShopDialog* shop = m_crystalShopDialog.Get();
    // Both tests are needed: the flag drops on a product click while the dialog may still exist,
    // and the weak reference empties when the dialog is destroyed while the flag is still true.
    if (!m_isShopDialogOpen || !shop) {
        co_return;
    }
    // The dialog is replaced rather than updated, so the balances and products in the new one come
    // from a fresh request.
    shop->Close();
    auto opening = OpenCrystalShop();
    co_await opening;
}

Platform::Task<void> ShopManager::OpenCardLimitShop() {
    auto fetching = GetCardCapacityShopInfo();
    co_await fetching;
}

Platform::Task<void> ShopManager::GetCardCapacityShopInfo() {
    const Links links = Resolved();
    // Read before the await, so the dialog is requested for the screen on which the shop was asked
    // for.
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    links.setActiveLoadingAnime(true);
    auto fetching = links.shopApi().GetCardCapacityShopInfo();
    const auto response = co_await fetching;
    if (!response.IsSuccess()) {
        auto policy = links.procError(ResponseSimple(response));
        co_await policy;
        links.setActiveLoadingAnime(false);
        co_return;
    }
    if (!response.Data()) {
        Platform::Log::Error("shop: the card capacity shop answered no data");
        links.setActiveLoadingAnime(false);
        co_return;
    }
    const CardCapacityInfo& data = response.Data();
    // The balances are passed on before the dialog opens, so the rest of the shell agrees with
    // what the dialog is about to show.
    links.setCrystal(data->FreeCrystalQuantity(), data->PaidCrystalQuantity());
    OpenCardCapacityShop(data, askedOn);
    links.setActiveLoadingAnime(false);
}

void ShopManager::OpenCardCapacityShop(CardCapacityInfo shopData, DialogManager::Screen askedOn) {
    if (!shopData) {
        return;
    }
    auto* dialog = Resolved().dialog().CreateToOverlay<DoubleButtonDialog>(
        m_templates.cardCapacityDialogPrefab, askedOn);
    if (!dialog) {
        return;
    }
    // Require throws for a template without the interface, so nothing is registered or opened on
    // such a dialog.
    Require<Scene::Shop::UI::ICardCapacityDialog>(*dialog, m_templates.cardCapacityDialogPrefab)
        .Initialize(shopData);
    const WeakRef<Component> weak(dialog);
    // The captured data stays alive with the callback, since the price, the added capacity and the
    // current capacity are needed again after the click.
    dialog->RegisterClickRightButtonCallback(
        [this, weak, shopData] { return OnClickCardCapacityConfirm(weak, shopData); });
    dialog->Open();
}

Platform::Task<void> ShopManager::OnClickCardCapacityConfirm(WeakRef<Component> dialog,
                                                             CardCapacityInfo shopData) {
    Component* capacity = dialog.Get();
    if (!capacity) {
        co_return;
    }
    auto* chooser = capacity->GetGameObject().GetComponent<Scene::Shop::UI::ICardCapacityDialog>();
    // A dialog without the chooser counts as quantity 0, which ends the click below just like
    // choosing nothing. The capacity dialog stays open in both cases.
    const std::int32_t quantity = chooser ? chooser->GetPurchaseQuantity() : 0;
    if (quantity <= 0) {
        co_return;
    }
    auto* confirmation = Resolved().dialog().CreateToOverlay<CrystalConsumConfirmDialog>(
        m_templates.crystalConsumptionDialogPrefab);
    confirmation->SetEnableAutoDestroy(true);
    // Totals are handed over, not unit values: at a price of 100 and 5 slots per unit, a quantity
    // of 3 shows 300 crystals and 15 slots.
    confirmation->CrystalConsumCardCapacityAdd(
        shopData->FreeCrystalQuantity(), shopData->PaidCrystalQuantity(), Times(shopData->Price(), quantity),
        Times(shopData->AddCapacity(), quantity));
    const WeakRef<Component> weakConfirmation(confirmation);
    // Both dialogs travel on as weak references, because the capacity dialog stays open beneath
    // the confirmation and the purchase step closes the two together.
    confirmation->RegisterClickOkButtonCallback([this, dialog, weakConfirmation, shopData, quantity] {
        return OnClickCardCapacityPurchase(dialog, weakConfirmation, shopData, quantity);
    });
    confirmation->Open();
}

Platform::Task<void> ShopManager::OnClickCardCapacityPurchase(WeakRef<Component> cardCapacityDialog,
                                                              WeakRef<Component> confirmation,
                                                              CardCapacityInfo shopData,
                                                              std::int32_t quantity) {
    // The old capacity comes from the data fetched when the shop opened, as the purchase answer is
    // used only for the new one.
    const std::int32_t before = shopData->CurrentCapacity();
    const DialogManager::Screen askedOn = DialogManager::LoadedScreen();
    auto purchasing = PurchaseCardCapacity(quantity);
    const CardCapacityInfo result = co_await purchasing;
    // Both dialogs close after success and failure alike, the confirmation first. Only a success
    // goes on to the completion notice; a failure has had its error dialog by then.
    CloseIfAlive(confirmation);
    CloseIfAlive(cardCapacityDialog);
    if (result) {
        ShowPurchaseCardCapacity(before, result->CurrentCapacity(), askedOn);
    }
}

// Sends the purchase and passes the new balances on. It touches no dialogs itself, so closing them
// and showing the result stay with OnClickCardCapacityPurchase.
Platform::Task<ShopManager::CardCapacityInfo> ShopManager::PurchaseCardCapacity(std::int32_t quantity) {
    const Links links = Resolved();
    links.setActiveLoadingAnime(true);
    auto purchasing = PurchasedData(links, links.shopApi().PurchaseCardCapacity(quantity));
    const CardCapacityInfo result = co_await purchasing;
    // PurchasedData has already switched the loading animation off on this path, so returning at
    // once leaves nothing behind.
    if (!result)
        co_return nullptr;
    links.setCrystal(result->FreeCrystalQuantity(), result->PaidCrystalQuantity());
    links.setActiveLoadingAnime(false);
    co_return result;
}

void ShopManager::ShowPurchaseCardCapacity(std::int32_t beforeCapacity, std::int32_t afterCapacity,
                                           DialogManager::Screen askedOn) {
    auto* dialog = Resolved().dialog().CreateToOverlay<SingleButtonDialog>(
        m_templates.cardCapacityAddCompletionDialogPrefab, askedOn);
    if (!dialog) {
        return;
    }
    // The texts are complete before the dialog opens. Capacities of 100 before and 115 after are
    // shown as 100枚 and 115枚.
    Require<Scene::Shop::UI::IDiffConfirmationDialog>(*dialog,
                                                      m_templates.cardCapacityAddCompletionDialogPrefab)
        .Initialize(std::to_string(beforeCapacity) + "枚", std::to_string(afterCapacity) + "枚",
                    "カード所持枠上限", "カード所持枠追加完了");
    dialog->Open();
}

}  // namespace VRDA::UI::Project
