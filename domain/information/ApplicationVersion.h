#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Information {

// A client's application version text. Unchecked.
struct ApplicationVersion final : ValueObject::OneValue<ApplicationVersion, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Information
