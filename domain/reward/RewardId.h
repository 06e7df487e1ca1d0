#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Reward {

// The id of the rewarded thing, read together with the reward's type.
struct RewardId final : ValueObject::OneValue<RewardId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Reward
