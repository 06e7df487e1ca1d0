#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// The id of a gacha.
struct GachaId final : ValueObject::OneValue<GachaId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
