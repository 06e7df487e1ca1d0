#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Voice {

// The id of a voice line.
struct VoiceId final : ValueObject::OneValue<VoiceId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Voice
