/*
 * Supplies the premium-currency shop with its products, the player's two currency amounts and
 * whether the age step is already done. The values are fixed at construction; the shop namespace's
 * ResultData brings newer amounts and products after a purchase.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/shop/ProductData.h"

namespace VRDA::Infrastructure::Data::Shop {

// The premium-currency shop.
class CrystalShopInfoData final {
public:
    // The free amount comes before the paid one, as in ResultData; both have the same type, so a
    // swap would compile.
    CrystalShopInfoData(bool isRegisteredAge, List<ProductData> productList, std::int32_t freeCrystalQuantity,
                        std::int32_t paidCrystalQuantity)
        : m_isRegisteredAge(isRegisteredAge),
          m_productList(std::move(productList)),
          m_freeCrystalQuantity(freeCrystalQuantity),
          m_paidCrystalQuantity(paidCrystalQuantity) {}

    // The player has registered the age purchases require; the shop asks for it first otherwise.
    bool IsRegisteredAge() const noexcept { return m_isRegisteredAge; }
    // A reference into this record, valid only as long as the record itself.
    const List<ProductData>& ProductList() const noexcept { return m_productList; }
    std::int32_t FreeCrystalQuantity() const noexcept { return m_freeCrystalQuantity; }
    std::int32_t PaidCrystalQuantity() const noexcept { return m_paidCrystalQuantity; }

private:
    bool m_isRegisteredAge;
    List<ProductData> m_productList;
    std::int32_t m_freeCrystalQuantity;
    std::int32_t m_paidCrystalQuantity;
};

}  // namespace VRDA::Infrastructure::Data::Shop
