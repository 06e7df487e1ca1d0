#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "domain/shop/ICardCapacityProduct.h"
#include "domain/shop/IRepository.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/repository/IStorePurchase.h"
#include "platform/core/Setting.h"

namespace VRDA::Infrastructure::Repository {

// The shop: the age check, the premium-currency products on sale, card-box extensions for
// crystals, and the store purchase run by the app framework. Nothing is kept between calls.
class ShopRepository {
public:
    ShopRepository() = delete;

    // How long a purchase waits, in seconds of the device's monotonic clock, for the framework's
    // store to become ready; past it the purchase fails with 11000003 and is not started later.
    static constexpr Platform::Setting<std::int64_t> PURCHASE_READY_WAIT_SECONDS{
        "shop.purchase_ready_wait_seconds", 10};
    // Once started, a purchase waits for the framework's answer however long it takes: the player
    // may have paid, and the framework's own time-outs and retries end every purchase. A purchase
    // still unanswered after this many seconds is logged.
    static constexpr Platform::Setting<std::int64_t> PURCHASE_ANSWER_WAIT_SECONDS{
        "shop.purchase_answer_wait_seconds", 600};

    // The framework's purchase error of a purchase the player cancelled in the store.
    static constexpr int PURCHASE_ERROR_CANCELLED = 9;
    static constexpr const char* PURCHASE_ID_PREFIX = "myPurchaseId_";

    class ShopRepositoryImpl final : public Domain::Shop::IRepository {
    public:
        ShopRepositoryImpl(Networking::IHttpClient& httpClient, IStorePurchase& storePurchase)
            : m_httpClient(httpClient), m_storePurchase(storePurchase) {}

        Platform::Task<Domain::System::IResult<Domain::Shop::BirthInfo>> RegestAge(
            Domain::Shop::BirthInfo birthInfo) override;
        // Without a registered age the product list is not asked for. A listed product the master
        // data does not know is left out; the rest are ordered by their sequence, stably.
        Platform::Task<Domain::System::IResult<Domain::Shop::FetchAllProductsResult>> FetchAllProducts()
            override;
        Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Shop::ICardCapacityProduct>>>
        GetCardCapacityProduct() override;
        Platform::Task<Domain::System::IResult<Domain::Shop::PurchaseCardCapacityResult>>
        PurchaseCardCapacity(std::int32_t unitQuantity) override;
        // The empty text grants nothing; a grant without rewards still counts its crystals.
        Platform::Task<Domain::System::IResult<Domain::Shop::GrantPurchase>> PurchaseGrant(
            std::string response) override;
        // On the frame loop: waits for the store (bounded, 11000003 past the bound), starts one
        // purchase and answers its first callback: the grant, 11000004 when the player cancelled,
        // 11000003 for any other failure.
        Platform::Task<Domain::System::IResult<std::string>> Purchase(std::int32_t productId) override;

        // The extension as the master configuration gives it for a card box of that capacity. A
        // missing or non-numeric setting throws.
        static std::shared_ptr<const Domain::Shop::ICardCapacityProduct> CreateCardCapacityProduct(
            std::int32_t capacity, const DB::DatabaseHandle& connection);

    private:
        Networking::IHttpClient& m_httpClient;
        IStorePurchase& m_storePurchase;
    };

    static Domain::Shop::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
