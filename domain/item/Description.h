#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Item {

// The effect description shown to the player.
struct Description final : ValueObject::OneValue<Description, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Item
