/*
 * Asks the fight repository for the attack results of the registered fight and copies them, in the
 * order received, into the output for playback.
 */
#include "usecase/fight/FightAttackResultUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Fight {

Platform::Task<FightAttackResultUseCase::Answer> FightAttackResultUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // No fight id is passed, so the repository has to know the fight already; it must have been
    // started before this use case runs.
    return Domain::System::ResultExt::MapAsync(m_fightRepository.GetAttackResults(),
                                               [](const Domain::Fight::GetAttackResultsResult& results) {
                                                   FightAttackResultUseCaseOutput output;
                                                   output.SetAttackResults(results.AttackResults());
                                                   return output;
                                               });
}

}  // namespace VRDA::UseCase::Fight

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FightAttackResultUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::FightAttackResultUseCase::InstanceProtocol>;
