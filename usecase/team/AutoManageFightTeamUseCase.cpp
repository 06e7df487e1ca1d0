/*
 * Builds a fight team automatically and saves it. Fighters, master cards and owned cards are read
 * together, the team repository makes a proposal from them for the requested number, and the
 * proposed teams are stored through a second call. The answer combines the fighters read at the
 * start with the saved teams.
 */
#include "usecase/team/AutoManageFightTeamUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"
#include "usecase/team/TeamEditSteps.h"

namespace VRDA::UseCase::Team {

using Domain::System::Result;

Domain::System::IResult<Domain::Team::TeamNumber> AutoManageFightTeamProtocol::ToUseCaseProtocol() const {
    // The range check happens while TeamNumber is built, so 5 leaves as an exception and not as a
    // failure result.
    return Result::Success(Domain::Team::TeamNumber(m_teamNumber));
}

Platform::Task<AutoManageFightTeamUseCase::Answer> AutoManageFightTeamUseCase::ExecuteImpl(
    Domain::Team::TeamNumber teamNumber) {
    // The three reads run together; the first failure in this order answers.
    auto fightersTask = m_playableFighterRepository.FetchFighters();
    auto cardsTask = m_cardRepository.FetchAll();
    auto myCardsTask = m_myCardRepository.FetchAll();
    auto all = Platform::Tasks::WhenAll(fightersTask, cardsTask, myCardsTask);
    co_await all;
    // Read only after WhenAll has finished. The tasks stay in scope to the end, since these
    // references may point into them.
    const auto& fighters = fightersTask.Result();
    const auto& cards = cardsTask.Result();
    const auto& myCards = myCardsTask.Result();
    if (const auto* failure = fighters.AsFailure()) {
        co_return Result::Failure<TeamEditInfoOutput>(*failure);
    }
    if (const auto* failure = cards.AsFailure()) {
        co_return Result::Failure<TeamEditInfoOutput>(*failure);
    }
    if (const auto* failure = myCards.AsFailure()) {
        co_return Result::Failure<TeamEditInfoOutput>(*failure);
    }

    auto proposalTask = m_teamRepository.AutoCreateFightTeam(
        fighters.AsSuccess()->Result().Fighters(), cards.AsSuccess()->Result().Cards(),
        myCards.AsSuccess()->Result().Cards(), teamNumber);
    const auto proposal = co_await proposalTask;
    // Returning here leaves the stored teams as they were, because the update has not been called
    // yet.
    if (const auto* failure = proposal.AsFailure()) {
        co_return Result::Failure<TeamEditInfoOutput>(*failure);
    }

    auto savedTask = m_teamRepository.UpdateFightTeam(Required(proposal.AsSuccess()->Result().Teams()));
    const auto saved = co_await savedTask;
    if (const auto* failure = saved.AsFailure()) {
        co_return Result::Failure<TeamEditInfoOutput>(*failure);
    }
    // Uses what the update answered, not the proposal, so the caller sees the teams as the
    // repository reports them after saving.
    co_return Result::Success(
        detail::TeamEditInfoOf(fighters.AsSuccess()->Result(), saved.AsSuccess()->Result()));
}

}  // namespace VRDA::UseCase::Team

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Team::AutoManageFightTeamUseCase::InstanceResult,
                                        ::VRDA::UseCase::Team::AutoManageFightTeamUseCase::InstanceProtocol>;
