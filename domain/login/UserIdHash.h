#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Login {

// The server's user id. Equal only to another UserIdHash with the same text.
struct UserIdHash final : ValueObject::OneValue<UserIdHash, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Login
