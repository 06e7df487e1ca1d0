/*
 * Turns a raw event id and team number into typed values, starts the outbreak fight through the
 * event repository and maps the answer to an output with the fight and its cards.
 */
#include "usecase/event/StartOutbreakFightUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Event {

// Builds only a success result itself; a number that the typed ids refuse is stopped while they
// are constructed, so ExecuteImpl gets no input for it.
Domain::System::IResult<StartOutbreakFightUseCaseInput> StartOutbreakFightProtocol::Impl::ToUseCaseProtocol()
    const {
    return Domain::System::Result::Success(StartOutbreakFightUseCaseInput(
        Domain::Event::EventId(m_eventId), Domain::Team::TeamNumber(m_teamNum)));
}

Platform::Task<StartOutbreakFightUseCase::Answer> StartOutbreakFightUseCase::ExecuteImpl(
    StartOutbreakFightUseCaseInput input) {
    return Domain::System::ResultExt::MapAsync(
        m_eventRepository.StartOutbreakFight(input.EventId(), input.TeamNumber()),
        [](const Domain::Event::StartOutBreakFightResult& started) {
            StartOutbreakFightUseCaseOutput output;
            output.SetOutbreakFight(started.OutbreakFight());
            output.SetFighterCards(started.Cards());
            return output;
        });
}

}  // namespace VRDA::UseCase::Event

// The header's extern declaration keeps other files from instantiating this base, so without this
// definition they can fail to link.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::StartOutbreakFightUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::StartOutbreakFightUseCase::InstanceProtocol>;
