#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The id of a story chapter.
struct ChapterId final : ValueObject::OneValue<ChapterId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
