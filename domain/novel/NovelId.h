#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Novel {

// The id of a novel scene.
struct NovelId final : ValueObject::OneValue<NovelId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Novel
