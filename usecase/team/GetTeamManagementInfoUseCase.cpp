/*
 * Gathers what a team management view needs in one answer: the fight, training and favorite teams,
 * the fighters, the owned cards paired with their master cards, and the card capacity. Five
 * repository reads run together and all must succeed; a single failure replaces the whole answer.
 * The data is then regrouped into the output without further repository calls.
 */
#include "usecase/team/GetTeamManagementInfoUseCase.h"

#include "domain/system/Result.h"
#include "platform/core/Seq.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Team {

using Domain::System::Result;
using Output = GetTeamManagementInfoUseCaseOutput;

Platform::Task<GetTeamManagementInfoUseCase::Answer> GetTeamManagementInfoUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // All five run together; the first failure in the order teams, owned cards, master cards,
    // fighters, card capacity answers.
    auto cardsTask = m_cardRepository.FetchAll();
    auto myCardsTask = m_myCardRepository.FetchAll();
    auto teamsTask = m_teamRepository.GetAllTeams();
    auto fightersTask = m_playableFighterRepository.FetchFighters();
    auto capacityTask = m_userRepository.GetCardCapacity();
    // Every task is awaited even if one fails early, so the checks below can pick the failure by a
    // fixed order instead of by which read finished first.
    auto all = Platform::Tasks::WhenAll(cardsTask, myCardsTask, teamsTask, fightersTask, capacityTask);
    co_await all;
    const auto& cards = cardsTask.Result();
    const auto& myCards = myCardsTask.Result();
    const auto& teams = teamsTask.Result();
    const auto& fighters = fightersTask.Result();
    const auto& capacity = capacityTask.Result();
    // The order of these checks is the order of precedence: if teams and cards both fail, the
    // caller gets the teams failure, although the cards read was started first.
    if (const auto* failure = teams.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    if (const auto* failure = myCards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    if (const auto* failure = cards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    if (const auto* failure = fighters.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    if (const auto* failure = capacity.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    const auto& allTeams = teams.AsSuccess()->Result();
    // Each of the three slot infos pairs a team list with the default team number of that same
    // kind; the numbers are independent of each other.
    Output::FightTeamSlotInfo fight;
    fight.SetTeamNumber(allTeams.FightTeams().defaultTeamNumber());
    fight.SetFightTeamSlot(allTeams.FightTeams().Teams());
    Output::TrainingTeamSlotInfo training;
    training.SetTeamNumber(allTeams.TrainingTeams().defaultTeamNumber());
    training.SetTrainingTeamSlot(allTeams.TrainingTeams().Teams());
    Output::FavoriteTeamSlotInfo favorite;
    favorite.SetTeamNumber(allTeams.FavoriteTeams().defaultTeamNumber());
    favorite.SetFavoriteTeamSlot(allTeams.FavoriteTeams().Teams());

    // An owned card whose master card is missing is left out.
    auto cardInfos = Platform::Seq::Join(
        myCards.AsSuccess()->Result().Cards(), cards.AsSuccess()->Result().Cards(),
        [](const std::shared_ptr<const Domain::MyCard::ICard>& myCard) { return Required(myCard)->CardId(); },
        [](const std::shared_ptr<const Domain::Card::ICard>& card) { return Required(card)->Id(); },
        [](const std::shared_ptr<const Domain::MyCard::ICard>& myCard,
           const std::shared_ptr<const Domain::Card::ICard>& card) {
            // Runs once per matching pair. With owned cards of CardId 7, 7 and 9 and master cards
            // 7 and 8, two infos result, both sharing master card 7; 9 has no match, and 8 is not
            // owned.
            Output::MyCardInfo info;
            info.SetCard(card);
            info.SetMyCard(myCard);
            return info;
        });

    Output output;
    // The local values are moved because nothing reads them afterwards.
    output.SetFightTeam(std::move(fight));
    output.SetTrainingTeam(std::move(training));
    output.SetFavoriteTeam(std::move(favorite));
    output.SetFighters(fighters.AsSuccess()->Result().Fighters());
    output.SetMyCardInfos(std::move(cardInfos));
    output.SetCardCapacity(capacity.AsSuccess()->Result());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Team

// The header's users rely on this instantiation when they link.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::GetTeamManagementInfoUseCase::InstanceResult,
    ::VRDA::UseCase::Team::GetTeamManagementInfoUseCase::InstanceProtocol>;
