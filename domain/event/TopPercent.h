#pragma once

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// The top percentage a ranking band stands for.
struct TopPercent final : ValueObject::OneValue<TopPercent, float> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
