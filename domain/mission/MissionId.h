#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mission {

// The id of a mission.
struct MissionId final : ValueObject::OneValue<MissionId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mission
