#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Item {

// The id of an item.
struct ItemId final : ValueObject::OneValue<ItemId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Item
