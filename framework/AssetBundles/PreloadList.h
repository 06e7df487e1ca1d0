#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KestroFramework::AssetBundles {

class AssetBundleList;

// A named set of package names to size-check or preload, in the order they are to be considered.
class PreloadList {
public:
    std::string name;
    std::vector<std::string> bundleNames;

    PreloadList() = default;
    PreloadList(std::string name, std::vector<std::string> bundleNames)
        : name(std::move(name)), bundleNames(std::move(bundleNames)) {}
    // Every package of list, in list order.
    PreloadList(std::string name, const AssetBundleList& list);

    // {"name":..., "bundleNames":[...]}; unknown keys skipped, null reads as empty. Throws
    // Platform::Json::ParseException for text that is not such an object.
    static PreloadList FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const PreloadList&) const = default;
};

}  // namespace KestroFramework::AssetBundles
