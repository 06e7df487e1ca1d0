#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AssetBundles/AssetBundleInfo.h"

namespace KestroFramework::AssetBundles {

// One package list: every package of one list identity at one version.
class AssetBundleList {
public:
    // Far more than a stored list takes (the three lists of about 800 packages hold 140 KB between
    // them): a larger file is no list this app stored, and is refused by its size, unread.
    static constexpr std::size_t MAX_STORED_BYTES = std::size_t{8} << 20;

    std::string identity;
    // Stored and written back, never read.
    std::string target;
    // Compared as text.
    std::string version;
    std::vector<AssetBundleInfo> assetBundles;

    // The compact JSON of the stored copy and the server's reply, keys in field order.
    std::string ToJson() const;
    // Unknown members are skipped, missing ones stay empty, null texts and arrays read as empty.
    // Throws Platform::Json::ParseException (or OverflowException for a number out of range) for text
    // that is not such an object.
    static AssetBundleList FromJson(std::string_view text);

    bool operator==(const AssetBundleList&) const = default;
};

}  // namespace KestroFramework::AssetBundles
