#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// Bytes of voice data still to download.
struct VoiceDownloadSize final : ValueObject::OneValue<VoiceDownloadSize, std::int64_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
