#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// The id of a speech line.
struct SpeechId final : ValueObject::OneValue<SpeechId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
