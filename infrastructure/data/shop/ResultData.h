#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/shop/ProductData.h"

namespace VRDA::Infrastructure::Data::Shop {

// The answer of a completed premium-currency purchase.
class ResultData final {
public:
    ResultData(std::int32_t freeCrystalQuantity, std::int32_t paidCrystalQuantity,
               List<ProductData> productList, bool productListRead = true)
        : m_freeCrystalQuantity(freeCrystalQuantity),
          m_paidCrystalQuantity(paidCrystalQuantity),
          m_productList(std::move(productList)),
          m_productListRead(productListRead) {}

    // The player's totals after the purchase.
    std::int32_t FreeCrystalQuantity() const noexcept { return m_freeCrystalQuantity; }
    std::int32_t PaidCrystalQuantity() const noexcept { return m_paidCrystalQuantity; }
    // The products fetched again after the purchase.
    const List<ProductData>& ProductList() const noexcept { return m_productList; }
    // False when the products could not be fetched again: the list is empty, and the one shown
    // before the purchase still holds.
    bool ProductListRead() const noexcept { return m_productListRead; }

private:
    std::int32_t m_freeCrystalQuantity;
    std::int32_t m_paidCrystalQuantity;
    List<ProductData> m_productList;
    bool m_productListRead;
};

}  // namespace VRDA::Infrastructure::Data::Shop
