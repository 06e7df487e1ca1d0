#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// The picture of a messenger fighter or of a stamp (not the resource code of the master data).
struct ResourceCode final : ValueObject::OneValue<ResourceCode, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
