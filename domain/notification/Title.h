#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Notification {

// The title line of a local notification.
struct Title final : ValueObject::OneValue<Title, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Notification
