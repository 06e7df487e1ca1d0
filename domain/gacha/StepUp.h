#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// A group's step number, matched against the server's current step of its step-up category.
struct StepUp final : ValueObject::OneValue<StepUp, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
