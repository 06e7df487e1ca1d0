#pragma once

#include <optional>

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::PresentBox {

// When an entry can no longer be received; absent for no limit.
struct ExpireAt final : ValueObject::OneValue<ExpireAt, std::optional<::Platform::DateTime>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PresentBox
