#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Novel {

// The id of a choice the player selected.
struct ChoiceId final : ValueObject::OneValue<ChoiceId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Novel
