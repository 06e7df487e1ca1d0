#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Store {

// What a product is to the store; the client sells consumables only.
enum class ProductType { Consumable, NonConsumable, Subscription };

// Why the store could not be set up.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

// Why a store purchase did not complete.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener answers to a completed purchase: Complete finishes the transaction in the store,
// Pending keeps it until ConfirmPendingPurchase (it is delivered again at the next initialisation).
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

// One product of the configuration: the client's id and its id in each named store.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string, std::less<>> storeSpecificIds;

    // The id in the named store, or the client's id when none was given for it.
    const std::string& StoreSpecificId(std::string_view storeName) const;
};

// The products the client asks the store for, in the order added.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type,
                                     std::map<std::string, std::string, std::less<>> storeSpecificIds);
    const std::vector<ProductDefinition>& Products() const noexcept { return m_products; }

private:
    std::vector<ProductDefinition> m_products;
};

// A product as the store knows it. The receipt and transaction id are those of its last completed
// purchase (empty before one); the store updates them in place.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
};

// A completed purchase handed to the listener.
struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

}  // namespace Platform::Store
