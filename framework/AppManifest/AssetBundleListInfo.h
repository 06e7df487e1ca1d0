#pragma once

#include <string>

namespace KestroFramework::AppManifest {

// One package list the app uses: its identity, the content server that serves it, and the version of
// it the device holds.
struct AssetBundleListInfo {
    std::string listIdentity;
    std::string listDownloadUrl;
    std::string listVersion;

    bool operator==(const AssetBundleListInfo&) const = default;
};

}  // namespace KestroFramework::AppManifest
