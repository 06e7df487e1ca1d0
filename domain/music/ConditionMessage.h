#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// How a track is unlocked.
struct ConditionMessage final : ValueObject::OneValue<ConditionMessage, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
