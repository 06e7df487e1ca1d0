/*
 * Turns a raw fight id and team number into typed values, has the fight repository start that
 * fight, and maps the answer to an output with the fight and its cards.
 */
#include "usecase/fight/FightStartUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Fight {

using Domain::System::IResult;
using Domain::System::Result;

IResult<FightStartUseCaseInput> FightStartProtocol::Impl::ToUseCaseProtocol() const {
    return Result::Success(
        FightStartUseCaseInput(Domain::Fight::FightId(m_fightId), Domain::Team::TeamNumber(m_teamNum)));
}

Platform::Task<FightStartUseCase::Answer> FightStartUseCase::ExecuteImpl(FightStartUseCaseInput input) {
    // The mapper captures nothing and works only on the answer, so it does not need this object
    // when the task completes.
    return Domain::System::ResultExt::MapAsync(
        m_fightRepository.GetFightStartData(input.FightId(), input.TeamNumber()),
        [](const Domain::Fight::StartResult& start) {
            FightStartUseCaseOutput output;
            output.SetFight(start.Fight());
            output.SetCardList(start.CardList());
            return output;
        });
}

}  // namespace VRDA::UseCase::Fight

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FightStartUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::FightStartUseCase::InstanceProtocol>;
