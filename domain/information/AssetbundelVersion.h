#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Information {

// A client's asset-package version text. Unchecked.
struct AssetbundelVersion final : ValueObject::OneValue<AssetbundelVersion, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Information
