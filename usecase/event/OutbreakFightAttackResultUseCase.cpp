/*
 * Fetches the attack results of the intruder fight from the event repository and puts them in the
 * ordinary fight's output type, so one screen can show either.
 */
#include "usecase/event/OutbreakFightAttackResultUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Event {

// The parameter has no name because it carries nothing: the repository call takes no argument.
Platform::Task<OutbreakFightAttackResultUseCase::Answer> OutbreakFightAttackResultUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return Domain::System::ResultExt::MapAsync(m_eventRepository.GetOutbreakAttackResults(),
                                               [](const Domain::Fight::GetAttackResultsResult& results) {
                                                   Fight::FightAttackResultUseCaseOutput output;
                                                   output.SetAttackResults(results.AttackResults());
                                                   return output;
                                               });
}

}  // namespace VRDA::UseCase::Event
