#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Custom::Domain::RomBuild {

// When a build started.
struct StartAt final : ::VRDA::Domain::ValueObject::OneValue<StartAt, ::Platform::DateTime> {
    using OneValue::OneValue;

    // "yyMMdd_HHmm", e.g. 191101_0905.
    std::string ToString() const { return Value().ToString("yyMMdd_HHmm"); }
};

}  // namespace VRDA::Custom::Domain::RomBuild
