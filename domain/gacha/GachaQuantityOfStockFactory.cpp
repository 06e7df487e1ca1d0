/*
 * Implements both kinds of stock as immutable values: Consume leaves the object alone and returns
 * a successor of the same kind, so a limited 3 yields a new 2.
 */
#include <cstdint>

#include "domain/gacha/IGachaQuantityOfStock.h"

namespace VRDA::Domain::Gacha {

std::shared_ptr<const IGachaQuantityOfStock> GachaQuantityOfStockFactory::Limited::Consume() const {
    // Unchecked like every count of the server: the lowest int wraps round.
    return std::make_shared<const Limited>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(m_value) - 1U));
}

std::shared_ptr<const IGachaQuantityOfStock> GachaQuantityOfStockFactory::Unlimited::Consume() const {
    return std::make_shared<const Unlimited>();
}

std::shared_ptr<const IGachaQuantityOfStock> GachaQuantityOfStockFactory::CreateLimitedQuantity(
    std::int32_t value) {
    // Accepts any value; 0 or less gives a stock whose Exists is false.
    return std::make_shared<const Limited>(value);
}

std::shared_ptr<const IGachaQuantityOfStock> GachaQuantityOfStockFactory::CreateUnlimitedQuantit() {
    return std::make_shared<const Unlimited>();
}

}  // namespace VRDA::Domain::Gacha
