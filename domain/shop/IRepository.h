#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "domain/shop/BirthInfo.h"
#include "domain/shop/GrantPurchase.h"
#include "domain/shop/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Shop {

class IRepository {
public:
    virtual ~IRepository() = default;

    // Yields the birth month as the server stored it.
    virtual Platform::Task<System::IResult<BirthInfo>> RegestAge(BirthInfo birthInfo) = 0;
    virtual Platform::Task<System::IResult<FetchAllProductsResult>> FetchAllProducts() = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICardCapacityProduct>>>
    GetCardCapacityProduct() = 0;
    // unitQuantity: the number of extensions.
    virtual Platform::Task<System::IResult<PurchaseCardCapacityResult>> PurchaseCardCapacity(
        std::int32_t unitQuantity) = 0;
    // response: the grant reply of a completed store purchase.
    virtual Platform::Task<System::IResult<GrantPurchase>> PurchaseGrant(std::string response) = 0;
    // Waits for the store on the frame loop; yields the grant reply of the purchase.
    virtual Platform::Task<System::IResult<std::string>> Purchase(std::int32_t productId) = 0;
};

}  // namespace VRDA::Domain::Shop
