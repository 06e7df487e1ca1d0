#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Shop {

// The highlighted note shown on a product.
struct SpecialMention final : ValueObject::OneValue<SpecialMention, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
