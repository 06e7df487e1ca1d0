#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// The text of a home voice line.
struct VoiceText final : ValueObject::OneValue<VoiceText, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
