#pragma once

#include <memory>

#include "domain/crystal/ICrystal.h"

namespace VRDA::Domain::Crystal {

class CrystalFactory {
public:
    CrystalFactory() = delete;

    // The total is paid plus free; a total past 2147483647 raises the amount's plain error.
    static std::shared_ptr<const ICrystal> Create(Quantity paidQuantity, Quantity freeQuantity);

private:
    class CrystalImpl;
};

}  // namespace VRDA::Domain::Crystal
