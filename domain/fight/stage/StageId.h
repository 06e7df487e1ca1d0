#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Stage {

// The id of a fight's stage.
struct StageId final : ValueObject::OneValue<StageId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight::Stage
