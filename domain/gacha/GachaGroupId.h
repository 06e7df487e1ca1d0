#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// One gacha group: a banner the player chooses from.
struct GachaGroupId final : ValueObject::OneValue<GachaGroupId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
