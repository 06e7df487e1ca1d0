#pragma once

namespace KestroFramework::Purchase {

// Why the purchase router could not get ready.
enum class PurchaseReadyError {
    Offline = 0,
    FailedToGetProducts = 1,
    StoreIAP_Initialize_AppNowKnown = 2,
    StoreIAP_Initialize_NoProductsAvailable = 3,
    StoreIAP_Initialize_PurchasingUnavailable = 4,
};
// Why a purchase of the purchase router failed; 9 is a purchase the user cancelled in the store.
enum class PurchaseError {
    Offline = 0,
    AlreadyPurchasing = 1,
    TicketGetError = 2,
    UnavailableProduct = 3,
    RetryFailed = 4,
    StoreIAP_Purchase_PurchasingUnavailable = 5,
    StoreIAP_Purchase_ExistingPurchasePending = 6,
    StoreIAP_Purchase_ProductUnavailable = 7,
    StoreIAP_Purchase_SignatureInvalid = 8,
    StoreIAP_Purchase_UserCancelled = 9,
    StoreIAP_Purchase_PaymentDeclined = 10,
    StoreIAP_Purchase_DuplicateTransaction = 11,
    StoreIAP_Purchase_Unknown = 12,
    UnknownError = 13,
};

}  // namespace KestroFramework::Purchase
