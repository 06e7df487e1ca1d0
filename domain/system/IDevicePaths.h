#pragma once

#include <string>

namespace VRDA::Domain::System {

// The two device folders that PathUtil answers. The engine layer implements this and registers
// it with PathUtil::SetDevicePaths at start-up.
class IDevicePaths {
public:
    virtual ~IDevicePaths() = default;

    // The read-only folder of files shipped inside the application package.
    virtual std::string StreamingAssetPath() const = 0;
    // The application's own writable data folder.
    virtual std::string PersistentDataPath() const = 0;
};

}  // namespace VRDA::Domain::System
