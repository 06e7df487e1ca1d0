#pragma once

#include <cstdint>

namespace VRDA::Domain::AssetBundle {

// The bytes still to download.
class DownloadSize {
public:
    constexpr explicit DownloadSize(std::int64_t value) noexcept
        : m_value(value), m_hasToDownload(value > 0) {}

    constexpr std::int64_t Value() const noexcept { return m_value; }
    // True when at least one byte is left.
    constexpr bool HasToDownload() const noexcept { return m_hasToDownload; }

    friend constexpr bool operator==(const DownloadSize&, const DownloadSize&) = default;

private:
    std::int64_t m_value;
    bool m_hasToDownload;
};

}  // namespace VRDA::Domain::AssetBundle
