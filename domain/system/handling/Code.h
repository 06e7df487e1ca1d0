#pragma once

#include <cstdint>

#include "domain/IValueObject.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::System::Handling {

// An eight-digit error code; any integer is a valid code. Equal only to another Code of the same
// value: comparing a Code with a plain integer does not compile, so a number can never pass for
// a code by accident.
struct Code final : ValueObject::OneValue<Code, std::int32_t>, IEntityId {
    using OneValue::OneValue;

    bool operator==(std::int32_t) const = delete;
};

}  // namespace VRDA::Domain::System::Handling
