#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// The id of a conversation entry at the server.
struct HistoryId final : ValueObject::OneValue<HistoryId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
