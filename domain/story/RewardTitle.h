#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The title of what reading an episode gives.
struct RewardTitle final : ValueObject::OneValue<RewardTitle, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
