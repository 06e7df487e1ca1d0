#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// How many cards a broken target drops.
struct DropCardNum final : ValueObject::OneValue<DropCardNum, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
