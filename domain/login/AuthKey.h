#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Login {

// The authentication key the server issued with the user id. A secret: never logged or shown.
struct AuthKey final : ValueObject::OneValue<AuthKey, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Login
