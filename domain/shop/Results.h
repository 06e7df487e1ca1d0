#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/crystal/ICrystal.h"
#include "domain/shop/ICardCapacityProduct.h"
#include "domain/shop/IProduct.h"

namespace VRDA::Domain::Shop {

// What the shop repository answers: records created empty and filled through their setters.

class FetchAllProductsResult {
public:
    const std::vector<std::shared_ptr<const IProduct>>& Products() const noexcept { return m_products; }
    void SetProducts(std::vector<std::shared_ptr<const IProduct>> products) {
        m_products = std::move(products);
    }
    // The player has registered the birth month.
    bool IsRegestedAge() const noexcept { return m_isRegestedAge; }
    void SetIsRegestedAge(bool registered) noexcept { m_isRegestedAge = registered; }

private:
    std::vector<std::shared_ptr<const IProduct>> m_products;
    bool m_isRegestedAge = false;
};

class PurchaseCardCapacityResult {
public:
    // The balance after the extension.
    const std::shared_ptr<const Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    void SetCrystal(std::shared_ptr<const Crystal::ICrystal> crystal) { m_crystal = std::move(crystal); }
    // The extension as it stands after it.
    const std::shared_ptr<const ICardCapacityProduct>& CardCapacityProduct() const noexcept {
        return m_cardCapacityProduct;
    }
    void SetCardCapacityProduct(std::shared_ptr<const ICardCapacityProduct> product) {
        m_cardCapacityProduct = std::move(product);
    }

private:
    std::shared_ptr<const Crystal::ICrystal> m_crystal;
    std::shared_ptr<const ICardCapacityProduct> m_cardCapacityProduct;
};

}  // namespace VRDA::Domain::Shop
