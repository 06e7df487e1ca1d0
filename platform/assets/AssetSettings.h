#pragma once

#include <cstdint>

#include "platform/core/Setting.h"

namespace Platform::Assets::AssetSettings {

// The most bytes the package cache keeps on disk; past it, the least recently used packages that
// are not open are deleted.
inline constexpr Setting<std::int64_t> CACHE_MAX_BYTES{"assets.cache_max_bytes", std::int64_t{4} << 30};

}  // namespace Platform::Assets::AssetSettings
