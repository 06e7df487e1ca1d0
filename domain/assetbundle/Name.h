#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::AssetBundle {

// A package's name as its package list gives it; equal only to a Name of the same text, byte for byte.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::AssetBundle
