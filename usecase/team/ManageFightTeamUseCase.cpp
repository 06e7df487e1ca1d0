/*
 * Turns edited fighter and card ids into a fight team, then reads the player's fighters and saves
 * the team. Both answers are merged into one output by TeamEditInfoOf.
 */
#include "usecase/team/ManageFightTeamUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/team/SlotElement.h"
#include "domain/team/Slots.h"
#include "usecase/team/TeamEditSteps.h"

namespace VRDA::UseCase::Team {

namespace Team = Domain::Team;
namespace ResultExt = Domain::System::ResultExt;

namespace {

// The fighter decides first: (0, 55) gives a place with neither fighter nor card, (7, 0) gives
// fighter 7 without a card, and (7, 55) gives both, with the card element also carrying fighter 7.
std::shared_ptr<const Team::IFightTeamSlot> FightSlotOf(const ManageFightTeamProtocol::Slot& slot) {
    const auto [fighterId, cardId] = slot;
    if (fighterId < 1) {
        return Team::SlotFactory::CreateFightTeamSlot(Team::SlotElement::None<Team::Fighter>(),
                                                      Team::SlotElement::None<Team::Card>());
    }
    const Domain::Fighter::FighterId fighter(fighterId);
    return Team::SlotFactory::CreateFightTeamSlot(
        Team::SlotElement::Some(Team::Fighter(fighter)),
        cardId < 1 ? Team::SlotElement::None<Team::Card>()
                   : Team::SlotElement::Some(Team::Card(Domain::MyCard::CardId(cardId), fighter)));
}

}  // namespace

Domain::System::IResult<std::shared_ptr<const Team::FightTeam>> ManageFightTeamProtocol::ToUseCaseProtocol()
    const {
    // Built before the slots, so a number such as 5 throws before any of them is created.
    const Team::TeamNumber number(m_teamNumber);
    return Domain::System::Result::Success(Team::TeamFactory::CreateFightTeam(
        number, FightSlotOf(m_leader), FightSlotOf(m_second), FightSlotOf(m_third)));
}

Platform::Task<ManageFightTeamUseCase::Answer> ManageFightTeamUseCase::ExecuteImpl(
    std::shared_ptr<const Team::FightTeam> team) {
    // Lets the lambda capture the repository itself instead of this; the repository still has to
    // outlive the running task.
    auto& teams = m_teamRepository;
    return ResultExt::FlatMapAsync(
        m_playableFighterRepository.FetchFighters(),
        [&teams, team](const Domain::PlayableFighter::FetchFightersResult& fighters) {
            // The fighters are captured by copy because this inner step runs once the save has
            // answered, when the outer parameter may be gone.
            return ResultExt::MapAsync(teams.UpdateFightTeam(team),
                                       [fighters](const Team::UpdateFightTeamResult& saved) {
                                           return detail::TeamEditInfoOf(fighters, saved);
                                       });
        });
}

}  // namespace VRDA::UseCase::Team

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Team::ManageFightTeamUseCase::InstanceResult,
                                        ::VRDA::UseCase::Team::ManageFightTeamUseCase::InstanceProtocol>;
