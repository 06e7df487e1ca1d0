#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "domain/system/gamesystem/IRepository.h"
#include "infrastructure/repository/device/IDeviceFacts.h"
#include "platform/assets/PackageCache.h"

namespace VRDA::Infrastructure::Repository {

// The client and the device it runs on: the client version, the battery, the model and the system,
// the global reset of every cached master query and memory cache, and the deletion of the package
// cache folder.
class SystemRepository {
public:
    SystemRepository() = delete;

    class SystemRepositoryImpl final : public Domain::System::GameSystem::IRepository {
    public:
        // packageCacheFolder: the one folder ClearCache deletes, asked for each time (it lies under
        // the data folder, which tests move); packageCache: the cache that holds it, which deletes it.
        SystemRepositoryImpl(Device::IDeviceFacts& deviceFacts,
                             std::function<std::filesystem::path()> packageCacheFolder,
                             std::function<Platform::Assets::PackageCache&()> packageCache =
                                 &Platform::Assets::PackageCache::Instance)
            : m_deviceFacts(deviceFacts),
              m_packageCacheFolder(std::move(packageCacheFolder)),
              m_packageCache(std::move(packageCache)) {}

        Platform::Task<Domain::System::IResult<const Domain::System::ExecuteVersion*>> FetchAppVersion()
            override;
        // No battery, an unreadable charge or one past 100 % answer no level; a charge under 1 %
        // answers 1, so the ten-second poll never fails.
        Platform::Task<Domain::System::IResult<std::optional<Domain::System::BatteryLevel>>> GetBattery()
            override;
        // On the caller's context: the cached master queries are emptied, then every memory cache
        // that the re-initialisation names. The offline messenger's history stays.
        Platform::Task<Domain::System::IResult<std::int32_t>> Init() override;
        Platform::Task<Domain::System::IResult<Domain::System::ModelName>> GetModelName() override;
        Platform::Task<Domain::System::IResult<Domain::System::OSVersion>> GetOSVersion() override;
        // Deletes path with everything below it through the package cache, on the thread pool, when
        // it is the package cache folder itself (never through a symbolic link); any other path
        // faults before anything is touched. The framework lets go of the packages it holds in
        // memory first; a package still open elsewhere answers false, nothing deleted. Afterwards
        // every package counts as missing, so the next check asks to download them again. No folder
        // there: true, nothing touched.
        Platform::Task<Domain::System::IResult<bool>> ClearCache(Domain::System::AssetPath path) override;

    private:
        Device::IDeviceFacts& m_deviceFacts;
        std::function<std::filesystem::path()> m_packageCacheFolder;
        std::function<Platform::Assets::PackageCache&()> m_packageCache;
    };

    static Domain::System::GameSystem::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
