#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The id of a story episode.
struct EpisodeId final : ValueObject::OneValue<EpisodeId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
