/*
 * Fetches the player's fighters and reduces the repository's result to the plain list.
 */
#include "usecase/playablefighter/GetFighterListUseCase.h"

namespace VRDA::UseCase::PlayableFighter {

Platform::Task<GetFighterListUseCase::Answer> GetFighterListUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    // This is no coroutine: it returns the task from MapAsync directly. The lambda captures
    // nothing, so it keeps no reference to this call.
    return Domain::System::ResultExt::MapAsync(
        m_fightersRepository.FetchFighters(),
        [](const Domain::PlayableFighter::FetchFightersResult& result) { return result.Fighters(); });
}

}  // namespace VRDA::UseCase::PlayableFighter

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterListUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterListUseCase::InstanceProtocol>;
