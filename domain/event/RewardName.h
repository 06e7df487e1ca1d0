#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// A reward's display name.
struct RewardName final : ValueObject::OneValue<RewardName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
