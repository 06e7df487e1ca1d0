#pragma once

#include <string>

namespace VRDA::Domain::System {

// The engine's folders, asked of the device on every read.
class PathUtil {
public:
    PathUtil() = default;

    // The read-only folder of files shipped with the app.
    static std::string StreamingAssetPath();
    // The app's own writable data folder.
    static std::string PersistantDataPath();
};

}  // namespace VRDA::Domain::System
