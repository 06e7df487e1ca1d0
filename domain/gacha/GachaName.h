#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// The display name of one gacha.
struct GachaName final : ValueObject::OneValue<GachaName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
