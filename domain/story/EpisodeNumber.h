#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// An episode's number within its chapter.
struct EpisodeNumber final : ValueObject::OneValue<EpisodeNumber, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
