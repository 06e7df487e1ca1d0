#pragma once

#include <cstdint>

namespace VRDA::Domain::Shop {

// The premium-currency balances after a store purchase and what the purchase added.
struct PurchaseCrystal {
    PurchaseCrystal(std::int32_t freeTotal, std::int32_t freeChange, std::int32_t paidTotal,
                    std::int32_t paidChange) noexcept
        : FreeTotal(freeTotal), FreeChange(freeChange), PaidTotal(paidTotal), PaidChange(paidChange) {}

    std::int32_t FreeTotal;
    std::int32_t FreeChange;
    std::int32_t PaidTotal;
    std::int32_t PaidChange;
};

}  // namespace VRDA::Domain::Shop
