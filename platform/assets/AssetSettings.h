#pragma once

#include <cstdint>

#include "platform/core/Setting.h"

namespace Platform::Assets::AssetSettings {

// The most bytes the package cache keeps on disk; past it, the least recently used packages that
// are not open are deleted.
inline constexpr Setting<std::int64_t> CACHE_MAX_BYTES{"assets.cache_max_bytes", std::int64_t{4} << 30};

// A package download whose average speed stays below the floor for the window ends as a failure,
// and a package may take no longer than its listed size takes at the floor, plus the window and
// the time to connect (and never longer than the bound below): a server that trickles its bytes
// cannot hold the download for ever.
inline constexpr Setting<std::int64_t> DOWNLOAD_MIN_BYTES_PER_SECOND{"assets.download_min_bytes_per_second",
                                                                     1024};
inline constexpr Setting<std::int64_t> DOWNLOAD_SLOW_WINDOW_SECONDS{"assets.download_slow_window_seconds",
                                                                    30};

// Whatever size a package list gives, no package body may be larger, nor its download take longer:
// a list that names a huge size lifts neither bound. A package is held in memory whole once it
// opens, so the byte bound is also what one package may cost in memory.
inline constexpr Setting<std::int64_t> DOWNLOAD_MAX_BYTES{"assets.download_max_bytes",
                                                          std::int64_t{256} << 20};
inline constexpr Setting<std::int64_t> DOWNLOAD_MAX_SECONDS{"assets.download_max_seconds", 30 * 60};

}  // namespace Platform::Assets::AssetSettings
