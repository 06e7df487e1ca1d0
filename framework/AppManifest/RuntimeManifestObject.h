#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/AppManifest/AssetBundleListInfo.h"

namespace KestroFramework::AppManifest {

// The package lists the device holds, with their download addresses and versions.
class RuntimeManifestObject {
public:
    // The three lists of the app, each at version "1.0.0" on the content server of the settings.
    RuntimeManifestObject();

    std::vector<AssetBundleListInfo> resourceInfos;

    std::string ToString() const;

    // The stored form: one compact JSON object, keys in field order.
    std::string ToJson() const;
    // The members present replace the defaults; unknown members are skipped and a null text reads as
    // the empty one. Throws Platform::Json::ParseException for text that is not such an object.
    static RuntimeManifestObject FromJson(std::string_view text);
    // The compact JSON array of resourceInfos, the text form the parameter dictionary holds.
    std::string ResourceInfosJson() const;
};

}  // namespace KestroFramework::AppManifest
