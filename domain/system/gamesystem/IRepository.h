#pragma once

#include <cstdint>
#include <optional>

#include "domain/system/AssetPath.h"
#include "domain/system/BatteryLevel.h"
#include "domain/system/ExecuteVersion.h"
#include "domain/system/IResult.h"
#include "domain/system/ModelName.h"
#include "domain/system/OSVersion.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::System::GameSystem {

// The client and the device it runs on: versions, battery, model, the global reset and the
// package cache on disk.
class IRepository {
public:
    virtual ~IRepository() = default;

    // The process's one client version object; never null.
    virtual ::Platform::Task<IResult<const ExecuteVersion*>> FetchAppVersion() = 0;
    // The charge in percent. Absent when the device has no battery or cannot tell its charge (a
    // desktop), so the screens' periodic poll shows "unknown" instead of failing every time.
    virtual ::Platform::Task<IResult<std::optional<BatteryLevel>>> GetBattery() = 0;
    // Empties the cached master queries and the repositories' memory caches; 0.
    virtual ::Platform::Task<IResult<std::int32_t>> Init() = 0;
    virtual ::Platform::Task<IResult<ModelName>> GetModelName() = 0;
    virtual ::Platform::Task<IResult<OSVersion>> GetOSVersion() = 0;
    // Deletes the folder with everything below it; true, also when there is no such folder.
    virtual ::Platform::Task<IResult<bool>> ClearCache(AssetPath path) = 0;
};

}  // namespace VRDA::Domain::System::GameSystem
