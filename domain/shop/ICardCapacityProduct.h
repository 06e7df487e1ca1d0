#pragma once

#include "domain/shop/Price.h"
#include "domain/shop/Quantity.h"
#include "domain/shop/Stock.h"

namespace VRDA::Domain::Shop {

// The card-box extension bought with premium currency.
class ICardCapacityProduct {
public:
    virtual ~ICardCapacityProduct() = default;

    // Premium currency charged per extension.
    virtual Shop::Price Price() const = 0;
    // Card slots one extension adds.
    virtual Quantity AddCapacityQuantity() const = 0;
    // Extensions still possible.
    virtual Shop::Stock Stock() const = 0;
    // The player's card-box size now.
    virtual Quantity CurrentCapacityQuantity() const = 0;
};

}  // namespace VRDA::Domain::Shop
