#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// A chapter's number within its story: 0 to 4.
struct ChapterNumber final
    : ValueObject::OneValue<ChapterNumber, std::int32_t, ValueObject::IntLength<0, 4>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
