/*
 * Turns failure reasons into their names, and builds and reads the product configuration that a
 * store is initialised with.
 */
#include "platform/store/StoreTypes.h"

namespace Platform::Store {

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    // There is no default case, which lets a compiler warn when a new enumerator is left out; a
    // value outside the enumeration still ends at the final return.
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
        case InitializationFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

// With id gems and the entry Shop to gems.shop, the name Shop gives gems.shop and another name
// gives gems. The result refers into this definition, so it must not be kept beyond it.
const std::string& ProductDefinition::StoreSpecificId(std::string_view storeName) const {
    const auto found = storeSpecificIds.find(storeName);
    return found != storeSpecificIds.end() ? found->second : id;
}

// Returns the builder itself so that calls can be chained. Ids are not compared, so adding one
// twice gives two entries.
ConfigurationBuilder& ConfigurationBuilder::AddProduct(
    std::string id, ProductType type, std::map<std::string, std::string, std::less<>> storeSpecificIds) {
    m_products.push_back(ProductDefinition{std::move(id), type, std::move(storeSpecificIds)});
    return *this;
}

}  // namespace Platform::Store
