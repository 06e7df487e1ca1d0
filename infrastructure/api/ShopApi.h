#pragma once

#include "infrastructure/api/IShopApi.h"

namespace VRDA::Infrastructure::Api {

class ShopApi final : public IShopApi {
public:
    // The products in the repository's order; a product without its image row faults the task.
    Platform::Task<Response<std::shared_ptr<const Data::Shop::CrystalShopInfoData>>> GetCrystalShopInfo()
        override;
    Platform::Task<Response<std::shared_ptr<const Data::Shop::CardCapacityShopInfoData>>>
    GetCardCapacityShopInfo() override;
    // The store purchase, then GrantPurchase of its success text, answered as one response. A cancel
    // in the store is the failed response of 11000004, and nothing is granted.
    Platform::Task<Response<std::shared_ptr<const Data::Shop::ResultData>>> PurchaseCrystal(
        std::int32_t productId) override;
    // The offer that remains after the extension.
    Platform::Task<Response<std::shared_ptr<const Data::Shop::CardCapacityShopInfoData>>>
    PurchaseCardCapacity(std::int32_t purchasedNum) override;
    Platform::Task<ResponseSimple> RegisterAge(std::int32_t year, std::int32_t month) override;
    // The grant's balances and a reloaded product list. Once the grant is read the purchase is the
    // player's: an empty success text answers the reloaded header's balances, and a reload that
    // fails still answers success (with no products) and leaves the refresh to the next read.
    Platform::Task<Response<std::shared_ptr<const Data::Shop::ResultData>>> GrantPurchase(
        std::string response) override;
};

}  // namespace VRDA::Infrastructure::Api
