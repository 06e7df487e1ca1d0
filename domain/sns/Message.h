#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// A text message of a fighter.
struct Message final : ValueObject::OneValue<Message, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
