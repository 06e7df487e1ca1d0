#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Settings {

// A volume setting: 0 to 10.
struct Volume final : ValueObject::OneValue<Volume, std::int32_t, ValueObject::IntLength<0, 10>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Settings
