#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::System {

// The path of a folder on the device (the cache folder that clearing the cache deletes). Unchecked.
struct AssetPath final : ValueObject::OneValue<AssetPath, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::System
