#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::PresentBox {

// Why a present was sent.
struct Description final : ValueObject::OneValue<Description, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PresentBox
