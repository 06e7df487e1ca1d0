#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// The id of a music-room track.
struct MusicId final : ValueObject::OneValue<MusicId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
