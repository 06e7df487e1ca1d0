/*
 * Puts the terms of the card-capacity offer next to the player's present state, so that one record
 * is enough to draw the purchase dialog. It only carries the numbers and does not decide whether a
 * purchase is possible.
 */
#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Shop {

// The card-capacity expansion offer.
class CardCapacityShopInfoData final {
public:
    // All six parameters have the same type, so the compiler accepts them in any order: the
    // offer's three values come first, the player's three after them.
    CardCapacityShopInfoData(std::int32_t addCapacity, std::int32_t price, std::int32_t stock,
                             std::int32_t freeCrystalQuantity, std::int32_t paidCrystalQuantity,
                             std::int32_t currentCapacity)
        : m_addCapacity(addCapacity),
          m_price(price),
          m_stock(stock),
          m_freeCrystalQuantity(freeCrystalQuantity),
          m_paidCrystalQuantity(paidCrystalQuantity),
          m_currentCapacity(currentCapacity) {}

    // Card slots one purchase adds.
    std::int32_t AddCapacity() const noexcept { return m_addCapacity; }
    // Premium currency one purchase costs.
    std::int32_t Price() const noexcept { return m_price; }
    // Purchases still allowed.
    std::int32_t Stock() const noexcept { return m_stock; }
    // Free and paid amounts stay apart: 30 free and 20 paid are read as two values, never as 50.
    std::int32_t FreeCrystalQuantity() const noexcept { return m_freeCrystalQuantity; }
    std::int32_t PaidCrystalQuantity() const noexcept { return m_paidCrystalQuantity; }
    std::int32_t CurrentCapacity() const noexcept { return m_currentCapacity; }

private:
    std::int32_t m_addCapacity;
    std::int32_t m_price;
    std::int32_t m_stock;
    std::int32_t m_freeCrystalQuantity;
    std::int32_t m_paidCrystalQuantity;
    std::int32_t m_currentCapacity;
};

}  // namespace VRDA::Infrastructure::Data::Shop
