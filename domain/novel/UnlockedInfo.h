#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Novel {

// An unlock text of a novel scene.
struct UnlockedInfo final : ValueObject::OneValue<UnlockedInfo, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Novel
