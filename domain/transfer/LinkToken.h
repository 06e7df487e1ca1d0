#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Transfer {

// The player's id at an external login service (the LINE user id, or the Twitter user id in decimal).
struct LinkToken final : ValueObject::OneValue<LinkToken, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Transfer
