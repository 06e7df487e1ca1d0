#pragma once

#include <cstdint>
#include <memory>

#include "domain/shop/ICardCapacityProduct.h"

namespace VRDA::Domain::Shop {

class CardCapacityProductFactory {
public:
    CardCapacityProductFactory() = delete;

    // Stores the four values unchecked.
    static std::shared_ptr<const ICardCapacityProduct> Create(Shop::Price price, Quantity addCapacityQuantity,
                                                              Shop::Stock stock,
                                                              Quantity currentCapacityQuantity);

    // The extension as the master configuration and the player's card-box size give it: the price
    // and the unit as configured, and as stock the configured limit minus the extensions already
    // bought, (capacity - initial capacity) / unit truncated toward zero, counted as 0 when the unit
    // is 0, and never below 0. The arithmetic is done in 64 bits; a stock beyond the 32-bit range
    // raises the plain value error rather than wrapping.
    static std::shared_ptr<const ICardCapacityProduct> CreateFromConfiguration(std::int32_t extendPrice,
                                                                               std::int32_t extendUnit,
                                                                               std::int32_t extendLimit,
                                                                               std::int32_t initCapacity,
                                                                               std::int32_t capacity);

private:
    class CardCapacityProductImpl;
};

}  // namespace VRDA::Domain::Shop
