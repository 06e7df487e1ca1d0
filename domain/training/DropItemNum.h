#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// How many items a broken target drops.
struct DropItemNum final : ValueObject::OneValue<DropItemNum, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
