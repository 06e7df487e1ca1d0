#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// The balloon text beside a gacha's button.
struct PopMessage final : ValueObject::OneValue<PopMessage, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
