#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::PlayableFighter {

// The facial expression shown while a line plays.
struct FaceId final : ValueObject::OneValue<FaceId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PlayableFighter
