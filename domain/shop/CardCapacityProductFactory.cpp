/*
 * Builds the card-box extension product, either from finished values or from configuration
 * numbers. The second way derives the remaining stock and then goes through the first. The result
 * is a read-only object seen through its interface.
 */
#include "domain/shop/CardCapacityProductFactory.h"

#include <algorithm>

#include "domain/valueobject/CheckedArithmetic.h"

namespace VRDA::Domain::Shop {

class CardCapacityProductFactory::CardCapacityProductImpl final : public ICardCapacityProduct {
public:
    CardCapacityProductImpl(Shop::Price price, Quantity addCapacityQuantity, Shop::Stock stock,
                            Quantity currentCapacityQuantity)
        : m_price(price),
          m_addCapacityQuantity(addCapacityQuantity),
          m_stock(stock),
          m_currentCapacityQuantity(currentCapacityQuantity) {}

    Shop::Price Price() const override { return m_price; }
    Quantity AddCapacityQuantity() const override { return m_addCapacityQuantity; }
    Shop::Stock Stock() const override { return m_stock; }
    Quantity CurrentCapacityQuantity() const override { return m_currentCapacityQuantity; }

private:
    Shop::Price m_price;
    Quantity m_addCapacityQuantity;
    Shop::Stock m_stock;
    Quantity m_currentCapacityQuantity;
};

std::shared_ptr<const ICardCapacityProduct> CardCapacityProductFactory::Create(
    Shop::Price price, Quantity addCapacityQuantity, Shop::Stock stock, Quantity currentCapacityQuantity) {
    return std::make_shared<const CardCapacityProductImpl>(price, addCapacityQuantity, stock,
                                                           currentCapacityQuantity);
}

std::shared_ptr<const ICardCapacityProduct> CardCapacityProductFactory::CreateFromConfiguration(
    std::int32_t extendPrice, std::int32_t extendUnit, std::int32_t extendLimit, std::int32_t initCapacity,
    std::int32_t capacity) {
    // Widening the first operand makes the whole subtraction 64-bit, so no pair of 32-bit sizes
    // can overflow it.
    const std::int64_t extended = std::int64_t{capacity} - initCapacity;
    // The zero test prevents a division by zero. With unit 5, initial size 50 and size 65, 15 / 5
    // gives 3 bought, and a limit of 10 leaves a stock of 7; at size 120, 14 are bought and -4
    // becomes 0.
    const std::int64_t bought = extendUnit == 0 ? 0 : extended / extendUnit;
    // A card box grown past the limit (granted slots, a lowered limit) leaves nothing for sale, not
    // a negative stock.
    const auto stock = ValueObject::CheckedArithmetic::From64<Shop::Stock>(
        std::max<std::int64_t>(0, std::int64_t{extendLimit} - bought));
    return Create(Shop::Price(extendPrice), Quantity(extendUnit), stock, Quantity(capacity));
}

}  // namespace VRDA::Domain::Shop
