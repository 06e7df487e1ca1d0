#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The number of the target a reward belongs to.
struct RewardSeq final : ValueObject::OneValue<RewardSeq, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Training
