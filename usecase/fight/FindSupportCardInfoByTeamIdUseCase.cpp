/*
 * Collects a team's support cards, their support ratios and their master cards through a chain of
 * awaited reads. The team number gives the ids of the player's own cards, those ids give the
 * cards, and the cards feed both the ratio call and the master lookup. The first failure ends the
 * chain and becomes the answer, so an output is never partly filled.
 */
#include "usecase/fight/FindSupportCardInfoByTeamIdUseCase.h"

#include "domain/linq/ExtensionMethods.h"
#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Fight {

using Domain::System::Result;

Platform::Task<FindSupportCardInfoByTeamIdUseCase::Answer> FindSupportCardInfoByTeamIdUseCase::ExecuteImpl(
    Domain::Team::TeamNumber teamNumber) {
    using Output = FindSupportCardInfoByTeamIdUseCaseOutput;

    auto uidsTask = m_fightRepository.GetSupportCardUIds(teamNumber);
    const auto uids = co_await uidsTask;
    if (const auto* failure = uids.AsFailure()) {
        // The failure is wrapped again because its result type differs from this use case's
        // output; the later reads are then not started.
        co_return Result::Failure<Output>(*failure);
    }

    auto supportCardsTask = m_myCardRepository.FindByIds(uids.AsSuccess()->Result().CardIds());
    const auto supportCards = co_await supportCardsTask;
    if (const auto* failure = supportCards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // Refers into supportCards, which stays alive in the coroutine across the awaits below, so it
    // must remain a local of this function.
    const auto& myCards = supportCards.AsSuccess()->Result().Cards();

    auto ratiosTask = m_fightRepository.GetSupportUpRatios(myCards);
    const auto ratios = co_await ratiosTask;
    if (const auto* failure = ratios.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    std::vector<Domain::Card::CardId> masterIds;
    masterIds.reserve(myCards.size());
    for (const auto& card : myCards) {
        // Duplicates are kept here: two copies of master card 7 put 7 in the list twice, and
        // Distinct below reduces the answer to one.
        masterIds.push_back(Required(card)->CardId());
    }
    auto mastersTask = m_cardRepository.FindByIds(std::move(masterIds));
    const auto masters = co_await mastersTask;
    if (const auto* failure = masters.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    Output output;
    output.SetSupportUpRatios(ratios.AsSuccess()->Result().SupportUpRatios());
    // The master repository answers a card once per occurrence of its id; two support copies of
    // one card show it once.
    output.SetCards(Domain::Linq::ExtensionMethods::Distinct(
        masters.AsSuccess()->Result().Cards(),
        [](const std::shared_ptr<const Domain::Card::ICard>& card) { return Required(card)->Id(); }));
    // Unlike the master cards, the player's own cards are not reduced, so both copies of one card
    // remain.
    output.SetMyCards(myCards);
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Fight

// Stands outside the namespace because an explicit instantiation must be placed in a namespace
// that encloses the template, and the Fight namespace does not enclose UseCase.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Fight::FindSupportCardInfoByTeamIdUseCase::InstanceResult,
    ::VRDA::UseCase::Fight::FindSupportCardInfoByTeamIdUseCase::InstanceProtocol>;
