#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// The store's id of a product for this device's platform.
struct PlatformProductId final : ValueObject::OneValue<PlatformProductId, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
