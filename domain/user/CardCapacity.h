#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::User {

// How many owned cards the player may hold.
struct CardCapacity final : ValueObject::OneValue<CardCapacity, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::User
