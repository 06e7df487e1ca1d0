#pragma once

#include <string>
#include <string_view>

#include "framework/AssetBundles/AssetBundleList.h"

namespace KestroFramework::AssetBundles {

// Names a server gives become URL path segments and file names: they must stay single, plain
// segments. A safe segment is 1 to 128 letters, digits, ".", "-" and "_", and neither "." nor "..".
class SafeNames {
public:
    SafeNames() = delete;

    static constexpr std::size_t MAX_SEGMENT_LENGTH = 128;

    // A list identity or a version.
    static bool IsSafeSegment(std::string_view text);
    // Safe segments joined by "/".
    static bool IsSafePackageName(std::string_view text);
    // Empty when the list's identity, version, package names and dependencies are fit to use;
    // otherwise what is wrong.
    static std::string ProblemOf(const AssetBundleList& list);
};

}  // namespace KestroFramework::AssetBundles
