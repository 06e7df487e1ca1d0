/*
 * Drives one store purchase at a time through a small state machine. Create fills in the router
 * and hands it to the purchase service, whose OnInitialized or OnInitializeFailed moves it on from
 * LoadingStore. PurchaseAsync starts a purchase from PurchaseReady and keeps its callbacks. The
 * store later answers through ProcessPurchase or OnPurchaseFailed, which compare the product's
 * transaction with the kept one before they touch the state or call back.
 */
#include "framework/Purchase/LocalPurchaseRouter.h"

#include "framework/Purchase/PurchaseRouter.h"
#include "framework/Purchase/StoreSetUp.h"
#include "platform/core/Log.h"
#include "platform/store/IPurchaseService.h"
#include "platform/store/IStoreController.h"
#include "platform/store/NetworkReachability.h"

namespace KestroFramework::Purchase {

using Platform::Store::InitializationFailureReason;
using Platform::Store::PurchaseEventArgs;
using Platform::Store::PurchaseFailureReason;
using Platform::Store::PurchaseProcessingResult;

namespace {

// The server-backed router's error, in this router's numbering.
LocalPurchaseRouter::PurchaseError LocalErrorOf(PurchaseError error) {
    using Local = LocalPurchaseRouter::PurchaseError;
    // The two enums share names but not numbers, so the mapping goes name by name and a cast would
    // give another error. Whatever has no case here, such as StoreIAP_Purchase_Unknown, becomes
    // Unknown.
    switch (error) {
        case PurchaseError::StoreIAP_Purchase_PurchasingUnavailable:
            return Local::StoreIAP_Purchase_PurchasingUnavailable;
        case PurchaseError::StoreIAP_Purchase_ExistingPurchasePending:
            return Local::StoreIAP_Purchase_ExistingPurchasePending;
        case PurchaseError::StoreIAP_Purchase_ProductUnavailable:
            return Local::StoreIAP_Purchase_ProductUnavailable;
        case PurchaseError::StoreIAP_Purchase_SignatureInvalid:
            return Local::StoreIAP_Purchase_SignatureInvalid;
        case PurchaseError::StoreIAP_Purchase_UserCancelled:
            return Local::StoreIAP_Purchase_UserCancelled;
        case PurchaseError::StoreIAP_Purchase_PaymentDeclined:
            return Local::StoreIAP_Purchase_PaymentDeclined;
        case PurchaseError::StoreIAP_Purchase_DuplicateTransaction:
            return Local::StoreIAP_Purchase_DuplicateTransaction;
        default:
            return Local::StoreIAP_Purchase_Unknown;
    }
}

}  // namespace

LocalPurchaseRouter::Callbacks LocalPurchaseRouter::Callbacks::Empty() {
    // The do-nothing functions keep both members callable, since calling an empty std::function
    // throws. The null p is what marks that no purchase is kept.
    Callbacks empty;
    empty.purchaseSucceeded = [] {};
    empty.purchaseFailed = [](PurchaseError, const std::string&) {};
    return empty;
}

LocalPurchaseRouter::Callbacks LocalPurchaseRouter::Callbacks::Of(
    std::shared_ptr<Platform::Store::Product> product, std::string purchaseId, std::string ticketId,
    PurchaseSucceeded succeeded, PurchaseFailedCallback failed) {
    Callbacks made;
    made.p = std::move(product);
    made.ticketId = std::move(ticketId);
    // The purchase id is bound here, so the store handlers need not know it. The caller's function
    // is tested inside, which leaves the wrapper callable even when none was given.
    made.purchaseSucceeded = [purchaseId, succeeded = std::move(succeeded)] {
        if (succeeded) {
            succeeded(purchaseId);
        }
    };
    made.purchaseFailed = [purchaseId, failed = std::move(failed)](PurchaseError error,
                                                                   const std::string& reason) {
        if (failed) {
            failed(purchaseId, error, reason);
        }
    };
    return made;
}

LocalPurchaseRouter::~LocalPurchaseRouter() = default;

std::shared_ptr<LocalPurchaseRouter> LocalPurchaseRouter::Create(
    std::vector<ProductInfo> productInfos, std::function<void()> onReadyPurchase, ReadyFailed onReadyFailed,
    std::function<void(const std::string&)> onPurchaseDoneInBackground) {
    // The constructor is private, so std::make_shared cannot reach it. The caller has to keep the
    // returned pointer, because the store's weak one does not hold the router alive.
    std::shared_ptr<LocalPurchaseRouter> router(new LocalPurchaseRouter());
    router->verifiedProducts = std::move(productInfos);
    router->readyPurchase = std::move(onReadyPurchase);
    router->failedToReady = std::move(onReadyFailed);
    router->purchasedInBackground = std::move(onPurchaseDoneInBackground);
    router->routerState = RouterState::LoadingStore;
    const Platform::Store::ConfigurationBuilder builder =
        StoreConfigurationOf(router->verifiedProducts, router->storeKind);
    // Offline, the failure callback runs before Create returns, so the caller does not have the
    // router yet. The state stays LoadingStore, and IsPurchaseReady answers false for it.
    if (!Platform::Store::NetworkReachability::IsReachable()) {
        if (router->failedToReady) {
            router->failedToReady(PurchaseError::Offline, "network is offline.");
        }
        return router;
    }
    Platform::Store::IPurchaseService::Instance().Initialize(router, builder);
    return router;
}

bool LocalPurchaseRouter::IsPurchaseReady(PurchaseError& error, std::string& reason) const {
    // Both outputs are reset first, so old values from the caller do not survive a true result. In
    // LoadingStore the answer is UnknownError with "state is:LoadingStore".
    error = PurchaseError::None;
    reason.clear();
    switch (routerState) {
        case RouterState::PurchaseReady:
            return true;
        case RouterState::Purchasing:
            error = PurchaseError::AlreadyPurchasing;
            reason = "purchasing another product now. wait then retry.";
            return false;
        default:
            error = PurchaseError::UnknownError;
            reason = "state is:" + std::string(RouterStateName(routerState));
            return false;
    }
}

void LocalPurchaseRouter::PurchaseAsync(const std::string& purchaseId, const std::string& productId,
                                        PurchaseSucceeded purchaseSucceeded,
                                        PurchaseFailedCallback purchaseFailed) {
    // Refusals go through this lambda and reach the caller before PurchaseAsync returns. It refers
    // to purchaseFailed itself, so it must not be used once that has been moved into callbacks.
    auto fail = [&](PurchaseError error, const std::string& reason) {
        if (purchaseFailed) {
            purchaseFailed(purchaseId, error, reason);
        }
    };
    if (!Platform::Store::NetworkReachability::IsReachable()) {
        fail(PurchaseError::Offline, "network is offline.");
        return;
    }
    PurchaseError error = PurchaseError::None;
    std::string reason;
    if (!IsPurchaseReady(error, reason)) {
        fail(error, reason);
        return;
    }
    // Two checks follow each other: the list given to Create must offer the product, then the
    // store must know it and have it for sale. A missing controller counts as an unknown product.
    if (!IsOfferedToPlayer(verifiedProducts, productId)) {
        fail(PurchaseError::UnavailableProduct, "this product is not available.");
        return;
    }
    auto product = controller ? controller->WithID(productId) : nullptr;
    if (product == nullptr || !product->availableToPurchase) {
        routerState = RouterState::PurchaseReady;
        fail(PurchaseError::UnavailableProduct, "selected product is not available.");
        return;
    }
    // State and callbacks are set before the store is asked, so an answer that comes during the
    // call already finds the purchase it belongs to.
    routerState = RouterState::Purchasing;
    callbacks = Callbacks::Of(product, purchaseId, std::string(), std::move(purchaseSucceeded),
                              std::move(purchaseFailed));
    // There is no ticket here, so an empty string goes where the server-backed router passes its
    // ticket id.
    controller->InitiatePurchase(product, std::string());
}

void LocalPurchaseRouter::OnInitialized(std::shared_ptr<Platform::Store::IStoreController> made,
                                        std::shared_ptr<Platform::Store::IExtensionProvider>) {
    controller = std::move(made);
    // The state changes before the callback, so readyPurchase may itself call PurchaseAsync and be
    // let through.
    routerState = RouterState::PurchaseReady;
    if (readyPurchase) {
        readyPurchase();
    }
}

void LocalPurchaseRouter::OnInitializeFailed(InitializationFailureReason reason) {
    routerState = RouterState::FailedToLoadStore;
    if (failedToReady) {
        const auto [error, text] = StoreSetUpFailureOf<PurchaseError>(reason);
        failedToReady(error, text);
    }
}

PurchaseProcessingResult LocalPurchaseRouter::ProcessPurchase(const PurchaseEventArgs& e) {
    // A delivery that does not match the kept purchase is finished in the store without calling
    // anyone back.
    if (!callbacks.p || !SameTransaction(callbacks.p, e.purchasedProduct)) {
        return PurchaseProcessingResult::Complete;
    }
    // The kept callbacks are not cleared after an answer, so the same transaction delivered again
    // matches and lands here. Pending leaves it open in the store.
    if (routerState != RouterState::Purchasing) {
        callbacks.purchaseFailed(
            PurchaseError::UnknownError,
            "failed to deploy purchased item case 3. state:" + std::string(RouterStateName(routerState)));
        return PurchaseProcessingResult::Pending;
    }
    if (!ValidateReceipt(e)) {
        // The callback may start another purchase, which overwrites callbacks while the function
        // is still running. The copy keeps that function alive, and resetting the state first lets
        // the new purchase through. The message therefore names Purchasing by hand.
        const Callbacks held = callbacks;
        routerState = RouterState::PurchaseReady;
        held.purchaseFailed(
            PurchaseError::InvalidReceipt,
            "receipt validation failed. state:" + std::string(RouterStateName(RouterState::Purchasing)));
        return PurchaseProcessingResult::Complete;
    }
    routerState = RouterState::PurchaseReady;
    callbacks.purchaseSucceeded();
    return PurchaseProcessingResult::Complete;
}

void LocalPurchaseRouter::OnPurchaseFailed(std::shared_ptr<Platform::Store::Product> product,
                                           PurchaseFailureReason reason) {
    if (!callbacks.p || !SameTransaction(callbacks.p, product)) {
        return;
    }
    // Code and wording come from the server-backed router's table, then the code is renumbered.
    // UserCancelled, for instance, ends as this router's StoreIAP_Purchase_UserCancelled with that
    // table's sentence.
    auto [routerError, text] = PurchaseRouter::PurchaseFailureOf(reason);
    const PurchaseError error = LocalErrorOf(routerError);
    const Callbacks held = callbacks;
    if (routerState == RouterState::Purchasing) {
        routerState = RouterState::PurchaseReady;
        held.purchaseFailed(error, text);
        return;
    }
    Platform::Log::Error("ここにくるケースを見切れていない2。");
    held.purchaseFailed(error, text);
}

bool LocalPurchaseRouter::ValidateReceipt(const PurchaseEventArgs&) const {
    return false;
}

std::string_view LocalPurchaseRouter::RouterStateName(RouterState state) {
    // The views point at string literals, so they stay valid for the whole run. The final return
    // covers a number cast to the enum without a name.
    switch (state) {
        case RouterState::None:
            return "None";
        case RouterState::LoadingStore:
            return "LoadingStore";
        case RouterState::FailedToLoadStore:
            return "FailedToLoadStore";
        case RouterState::PurchaseReady:
            return "PurchaseReady";
        case RouterState::Purchasing:
            return "Purchasing";
    }
    return "Unknown";
}

}  // namespace KestroFramework::Purchase
