/*
 * Implements the guarded cache deletion and holds the template instantiations for the system use
 * cases, including those whose bodies sit entirely in the header.
 */
#include "usecase/system/SystemUseCases.h"

#include "domain/system/ResultExt.h"
#include "platform/core/Exceptions.h"
#include "usecase/system/PackageCacheFolder.h"

namespace VRDA::UseCase::System {

::Platform::Task<ClearCacheUseCase::Answer> ClearCacheUseCase::ExecuteImpl(Domain::System::AssetPath path) {
    // This is not a coroutine, so the check runs and throws during the call itself, before Init is
    // started.
    if (!detail::IsPackageCacheFolder(path.Value(), m_packageCacheFolder.Value())) {
        throw ::Platform::ArgumentException("refused to delete a folder that is not the package cache: " +
                                            path.Value());
    }
    auto& repository = m_repository;
    // The lambda receives Init's success value and ignores it, as only the order matters. It
    // copies path because it may run after this function has returned and the parameter is gone.
    return Domain::System::ResultExt::FlatMapAsync(
        repository.Init(), [&repository, path](std::int32_t) { return repository.ClearCache(path); });
}

}  // namespace VRDA::UseCase::System

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::ClearCacheUseCase::InstanceResult,
                                        ::VRDA::UseCase::System::ClearCacheUseCase::InstanceProtocol>;

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::InitUsceCase::InstanceResult,
                                        ::VRDA::UseCase::System::InitUsceCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::FetchAppVersionUseCase::InstanceResult,
                                        ::VRDA::UseCase::System::FetchAppVersionUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::System::GetBatteryUseCase::InstanceResult,
                                        ::VRDA::UseCase::System::GetBatteryUseCase::InstanceProtocol>;
