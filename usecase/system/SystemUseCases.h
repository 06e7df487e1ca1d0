#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/system/AssetPath.h"
#include "domain/system/BatteryLevel.h"
#include "domain/system/ExecuteVersion.h"
#include "domain/system/Protocol.h"
#include "domain/system/gamesystem/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::System {

// The client's re-initialisation: the cached master queries and the repositories' memory caches
// are emptied; 0.
class InitUsceCase final
    : public UseCase<std::int32_t, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit InitUsceCase(Domain::System::GameSystem::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_repository.Init();
    }

private:
    Domain::System::GameSystem::IRepository& m_repository;
};

// Deletes the downloaded asset packages: re-initialises first, so nothing read from the deleted
// files stays cached, then deletes the folder.
//
// The path comes from a screen, and what it names is deleted with everything below it, so only the
// client's own package-cache folder is accepted: an absolute path that is not a root, without "."
// or ".." parts, equal to the folder the use case was built with, and not a symbolic link. Any
// other path ends in the unexpected failure before anything is touched.
class ClearCacheUseCase final : public UseCase<bool, Domain::System::AssetPath> {
public:
    class ClearCacheProtocol {
    public:
        ClearCacheProtocol() = delete;
        static ValueProtocol<Domain::System::AssetPath, std::string> Create(std::string path) {
            return ValueProtocol<Domain::System::AssetPath, std::string>(std::move(path));
        }
    };

    // packageCacheFolder: where the client keeps its downloaded packages.
    ClearCacheUseCase(Domain::System::GameSystem::IRepository& repository,
                      Domain::System::AssetPath packageCacheFolder)
        : m_repository(repository), m_packageCacheFolder(std::move(packageCacheFolder)) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::System::AssetPath path) override;

private:
    Domain::System::GameSystem::IRepository& m_repository;
    Domain::System::AssetPath m_packageCacheFolder;
};

// The client's version, shown on the title screen.
class FetchAppVersionUseCase final : public UseCase<const Domain::System::ExecuteVersion*,
                                                    std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchAppVersionUseCase(Domain::System::GameSystem::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_repository.FetchAppVersion();
    }

private:
    Domain::System::GameSystem::IRepository& m_repository;
};

// The battery charge the header shows, polled every few seconds. A device without a battery
// answers a success holding no level ("unknown"), never a failure, so the poll raises no error.
class GetBatteryUseCase final : public UseCase<std::optional<Domain::System::BatteryLevel>,
                                               std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetBatteryUseCase(Domain::System::GameSystem::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_repository.GetBattery();
    }

private:
    Domain::System::GameSystem::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::System

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::ClearCacheUseCase::InstanceResult,
                                               ::VRDA::UseCase::System::ClearCacheUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::InitUsceCase::InstanceResult,
                                               ::VRDA::UseCase::System::InitUsceCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::System::FetchAppVersionUseCase::InstanceResult,
    ::VRDA::UseCase::System::FetchAppVersionUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::GetBatteryUseCase::InstanceResult,
                                               ::VRDA::UseCase::System::GetBatteryUseCase::InstanceProtocol>;
