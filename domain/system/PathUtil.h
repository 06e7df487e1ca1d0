#pragma once

#include <string>

#include "domain/system/IDevicePaths.h"

namespace VRDA::Domain::System {

// The engine's folders, asked of the registered device paths on every read.
class PathUtil {
public:
    PathUtil() = default;

    // Both throw InvalidOperationException while no device paths are registered.
    static std::string StreamingAssetPath();
    static std::string PersistantDataPath();

    // Registers the device paths (null withdraws them) and answers the ones registered before.
    // The registered object must outlive its registration.
    static IDevicePaths* SetDevicePaths(IDevicePaths* paths);
};

}  // namespace VRDA::Domain::System
