#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Item {

// An item's thumbnail image name; nothing reads it.
struct ThumbnailImageName final : ValueObject::OneValue<ThumbnailImageName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Item
