#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight {

// How much a support card raises its team, in percent. The master data gives tenths: the
// constructor keeps a tenth of its argument, in single precision (150 gives 15.0).
struct SupportUpRatio final : ValueObject::OneValue<SupportUpRatio, float> {
    explicit SupportUpRatio(std::int32_t tenths) : OneValue(static_cast<float>(tenths) * 0.1F) {}
};

}  // namespace VRDA::Domain::Fight
