#pragma once

#include "domain/ValueObjectExt.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Player {

// When the player registered.
struct RegisterAt final : ValueObject::ComparableValue<RegisterAt, ::Platform::DateTime> {
    using ComparableValue::ComparableValue;
    using ComparableValue::CompareTo;

    // Against a value that may be absent: an absent one raises an argument error.
    int CompareTo(const RegisterAt* that) const { return ValueObjectExt::Compare(*this, that); }
};

}  // namespace VRDA::Domain::Player
