#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// A gacha group's title.
struct Title final : ValueObject::OneValue<Title, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
