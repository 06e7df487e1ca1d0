#pragma once

#include <optional>

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::PresentBox {

// When the player received an entry; absent while it is unreceived.
struct ReceivedAt final : ValueObject::OneValue<ReceivedAt, std::optional<::Platform::DateTime>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PresentBox
