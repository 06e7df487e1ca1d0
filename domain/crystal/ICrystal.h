#pragma once

#include "domain/crystal/Quantity.h"

namespace VRDA::Domain::Crystal {

// A balance of premium currency: the paid kind bought in the store, the free kind given by the game.
class ICrystal {
public:
    virtual ~ICrystal() = default;

    virtual Quantity PaidQuantity() const = 0;
    virtual Quantity FreeQuantity() const = 0;
    virtual Quantity TotalQuantity() const = 0;
};

}  // namespace VRDA::Domain::Crystal
