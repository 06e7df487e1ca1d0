#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// A speech line.
struct Speech final : ValueObject::OneValue<Speech, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
