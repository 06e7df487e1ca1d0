#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Notification {

// The text of a local notification.
struct Body final : ValueObject::OneValue<Body, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Notification
