#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Purchase/ProductInfo.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreTypes.h"

namespace KestroFramework::Purchase {

// A purchase router that talks to the device's store alone, with no shop server: given its products,
// it sets the store up and starts store purchases. No receipt is checked against a server, so a
// completed purchase is always reported as an invalid receipt and finished in the store; nothing ever
// reaches the success callback. Made with Create (the store holds it weakly). Main thread.
class LocalPurchaseRouter final : public Platform::Store::IStoreListener,
                                  public std::enable_shared_from_this<LocalPurchaseRouter> {
public:
    enum class RouterState {
        None = 0,
        LoadingStore = 1,
        FailedToLoadStore = 2,
        PurchaseReady = 3,
        Purchasing = 4
    };
    // Numbered apart from the server-backed router's.
    enum class PurchaseError {
        None = 0,
        Offline = 1,
        UnavailableProduct = 2,
        AlreadyPurchasing = 3,
        InvalidReceipt = 4,
        StoreIAP_Initialize_AppNowKnown = 5,
        StoreIAP_Initialize_NoProductsAvailable = 6,
        StoreIAP_Initialize_PurchasingUnavailable = 7,
        StoreIAP_Purchase_PurchasingUnavailable = 8,
        StoreIAP_Purchase_ExistingPurchasePending = 9,
        StoreIAP_Purchase_ProductUnavailable = 10,
        StoreIAP_Purchase_SignatureInvalid = 11,
        StoreIAP_Purchase_UserCancelled = 12,
        StoreIAP_Purchase_PaymentDeclined = 13,
        StoreIAP_Purchase_DuplicateTransaction = 14,
        StoreIAP_Purchase_Unknown = 15,
        UnknownError = 16,
    };

    using ReadyFailed = std::function<void(PurchaseError error, const std::string& reason)>;
    using PurchaseSucceeded = std::function<void(const std::string& purchaseId)>;
    using PurchaseFailedCallback =
        std::function<void(const std::string& purchaseId, PurchaseError error, const std::string& reason)>;

    // The purchase in progress.
    struct Callbacks {
        std::shared_ptr<Platform::Store::Product> p;
        std::string ticketId;
        std::function<void()> purchaseSucceeded;
        std::function<void(PurchaseError error, const std::string& reason)> purchaseFailed;

        static Callbacks Empty();
        static Callbacks Of(std::shared_ptr<Platform::Store::Product> product, std::string purchaseId,
                            std::string ticketId, PurchaseSucceeded succeeded, PurchaseFailedCallback failed);
    };
    struct PurchaseFailed {
        std::string ticketId;
        std::string reason;
    };

    static std::shared_ptr<LocalPurchaseRouter> Create(
        std::vector<ProductInfo> productInfos, std::function<void()> onReadyPurchase,
        ReadyFailed onReadyFailed, std::function<void(const std::string&)> onPurchaseDoneInBackground);

    RouterState State() const noexcept { return routerState; }
    const std::vector<ProductInfo>& ProductInfos() const noexcept { return verifiedProducts; }
    bool IsPurchaseReady(PurchaseError& error, std::string& reason) const;
    // A plain call: the outcome reaches purchaseFailed (which must be given) now or on a later turn.
    void PurchaseAsync(const std::string& purchaseId, const std::string& productId,
                       PurchaseSucceeded purchaseSucceeded, PurchaseFailedCallback purchaseFailed);

    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    Platform::Store::PurchaseProcessingResult ProcessPurchase(
        const Platform::Store::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(std::shared_ptr<Platform::Store::Product> product,
                          Platform::Store::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<Platform::Store::IStoreController> controller,
                       std::shared_ptr<Platform::Store::IExtensionProvider> extensions) override;

    // No receipt check is settled for a purchase without a server: every purchase fails it.
    bool ValidateReceipt(const Platform::Store::PurchaseEventArgs& e) const;

    static std::string_view RouterStateName(RouterState state);

    LocalPurchaseRouter(const LocalPurchaseRouter&) = delete;
    LocalPurchaseRouter& operator=(const LocalPurchaseRouter&) = delete;
    ~LocalPurchaseRouter() override;

private:
    LocalPurchaseRouter() = default;

    RouterState routerState = RouterState::None;
    std::string storeKind = "GooglePlay";
    std::function<void()> readyPurchase;
    ReadyFailed failedToReady;
    std::function<void(const std::string&)> purchasedInBackground;
    std::vector<ProductInfo> verifiedProducts;
    std::shared_ptr<Platform::Store::IStoreController> controller;
    Callbacks callbacks = Callbacks::Empty();
};

}  // namespace KestroFramework::Purchase
