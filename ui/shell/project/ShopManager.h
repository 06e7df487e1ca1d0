#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "infrastructure/data/shop/CrystalShopInfoData.h"
#include "infrastructure/data/shop/ResultData.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/ShopDialog.h"

namespace KestroFramework {
class IShopService;
}
namespace VRDA::Infrastructure::Api {
class IShopApi;
}

namespace VRDA::UI::Project {

// The client's shop: the crystal shop with its age registration and store purchases, the card-capacity
// shop, and the age gate and background-purchase refresh the framework asks of it. At creation it
// registers itself with the framework for those two. Main thread only.
class ShopManager : public Platform::Engine::Component {
public:
    using ShopInfo = std::shared_ptr<const Infrastructure::Data::Shop::CrystalShopInfoData>;
    using CardCapacityInfo = std::shared_ptr<const Infrastructure::Data::Shop::CardCapacityShopInfoData>;
    using PurchaseResult = std::shared_ptr<const Infrastructure::Data::Shop::ResultData>;

    static constexpr const char* TEMPLATE_NAME = "ShopManager";

    // The six dialog templates, by name.
    struct Templates {
        std::string ageVerificationDialogPrefab{};
        std::string crystalShopDialogPrefab{};
        std::string cardCapacityDialogPrefab{};
        std::string crystalConsumptionDialogPrefab{};
        std::string cardCapacityAddCompletionDialogPrefab{};
        std::string crystalPurchaseCompleteDialogPrefab{};
    };

    // What the shop reaches of the rest of the shell; an empty link takes the scene root's.
    struct Links {
        std::function<Infrastructure::Api::IShopApi&()> shopApi{};
        std::function<Platform::Task<bool>(Infrastructure::Response::ResponseSimple)> procError{};
        std::function<DialogManager&()> dialog{};
        std::function<void(bool)> setActiveLoadingAnime{};
        std::function<void(std::int32_t freeCrystal, std::int32_t paidCrystal)> setCrystal{};
        std::function<std::int32_t()> freeCrystal{};
        ShopDialog::Links shopDialog{};
    };

    explicit ShopManager(Templates templates) : m_templates(std::move(templates)) {}
    ~ShopManager() override;

    const Templates& GetTemplates() const noexcept { return m_templates; }
    void SetLinks(Links links) { m_links = std::move(links); }

    bool IsRegisteredAge() const noexcept { return m_isRegisteredAge; }
    void SetIsRegisteredAge(bool value) noexcept { m_isRegisteredAge = value; }
    ShopDialog* CrystalShopDialog() const noexcept { return m_crystalShopDialog.Get(); }
    bool IsShopDialogOpen() const noexcept { return m_isShopDialogOpen; }

    // The steps that show a dialog show it for askedOn, the screen their request was asked on, and
    // nothing once that screen has gone; a step asked for now leaves it as the screen loaded now.
    Platform::Task<void> OpenCrystalShop();
    Platform::Task<void> GetCrystalShopInfo(DialogManager::Screen askedOn = DialogManager::LoadedScreen());
    void RegisterAge(DialogManager::Screen askedOn = DialogManager::LoadedScreen());
    void OpenCrystalShop(ShopInfo shopData, DialogManager::Screen askedOn = DialogManager::LoadedScreen());
    Platform::Task<PurchaseResult> PurchaseShopProduct(std::int32_t productId);
    void ShowPurchaseCrystal(std::int32_t paidCrystal, std::int32_t freeCrystal, bool isAddFree,
                             DialogManager::Screen askedOn = DialogManager::LoadedScreen());
    // A store purchase the framework finished in the background: an open shop shows fresh counts.
    Platform::Task<void> PaidPurchase();

    Platform::Task<void> OpenCardLimitShop();
    Platform::Task<void> GetCardCapacityShopInfo();
    void OpenCardCapacityShop(CardCapacityInfo shopData,
                              DialogManager::Screen askedOn = DialogManager::LoadedScreen());
    Platform::Task<CardCapacityInfo> PurchaseCardCapacity(std::int32_t quantity);
    void ShowPurchaseCardCapacity(std::int32_t beforeCapacity, std::int32_t afterCapacity,
                                  DialogManager::Screen askedOn = DialogManager::LoadedScreen());

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class Service;

    Links Resolved() const;
    // The scene root's managers for every link left empty; throws InvalidOperationException for a
    // link that neither the caller nor the scene root can give.
    static void FillDefaultLinks(Links& links);
    Platform::Task<void> OnClickProduct(ShopDialog::Product product);
    Platform::Task<void> OnClickRegisterAge(Platform::Engine::WeakRef<Platform::Engine::Component> dialog);
    Platform::Task<void> OnClickCardCapacityConfirm(
        Platform::Engine::WeakRef<Platform::Engine::Component> dialog, CardCapacityInfo shopData);
    Platform::Task<void> OnClickCardCapacityPurchase(
        Platform::Engine::WeakRef<Platform::Engine::Component> cardCapacityDialog,
        Platform::Engine::WeakRef<Platform::Engine::Component> confirmation, CardCapacityInfo shopData,
        std::int32_t quantity);

    Templates m_templates;
    Links m_links;
    bool m_isRegisteredAge = false;
    Platform::Engine::WeakRef<ShopDialog> m_crystalShopDialog;
    bool m_isShopDialogOpen = false;
    std::shared_ptr<KestroFramework::IShopService> m_service;
};

}  // namespace VRDA::UI::Project
