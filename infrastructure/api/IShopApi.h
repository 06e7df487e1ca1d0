/*
 * Abstract asynchronous calls for two shops with different purchase paths. Crystals are bought by
 * product id and answered with a ResultData, as is a grant from a store response; card capacity is
 * bought by count and answered with the shop's own information.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"
#include "infrastructure/data/shop/CrystalShopInfoData.h"
#include "infrastructure/data/shop/ResultData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The shop: crystal products bought through the store, card capacity bought with crystals, and the
// age registration the crystal shop asks for first.
class IShopApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~IShopApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Shop::CrystalShopInfoData>>>
    GetCrystalShopInfo() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Shop::CardCapacityShopInfoData>>>
    GetCardCapacityShopInfo() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Shop::ResultData>>> PurchaseCrystal(
        std::int32_t productId) = 0;
    // The answer has the type of GetCardCapacityShopInfo, so the screen can be redrawn from it
    // without a second read.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Shop::CardCapacityShopInfoData>>>
    PurchaseCardCapacity(std::int32_t purchasedNum) = 0;
    virtual Platform::Task<ResponseSimple> RegisterAge(std::int32_t year, std::int32_t month) = 0;
    // The string is taken by value, so an implementation that finishes later can hold its own copy
    // after the caller's is gone.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Shop::ResultData>>> GrantPurchase(
        std::string response) = 0;
};

}  // namespace VRDA::Infrastructure::Api
