#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::AssetBundle {

// How many packages are still to download.
struct DownloadFileCount final : ValueObject::OneValue<DownloadFileCount, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::AssetBundle
