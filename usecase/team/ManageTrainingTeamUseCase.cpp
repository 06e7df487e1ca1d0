/*
 * Turns three fighter ids into a training team, saves it through the team repository and copies
 * the teams and the default team number from the answer into the output.
 */
#include "usecase/team/ManageTrainingTeamUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/team/SlotElement.h"
#include "domain/team/Slots.h"

namespace VRDA::UseCase::Team {

namespace Team = Domain::Team;

namespace {

// Ids below 1 leave the place empty: 0 and -3 both give None, 7 gives fighter 7. Unlike a fight
// team, a place here takes no card.
std::shared_ptr<const Team::ITrainingTeamSlot> TrainingSlotOf(std::int32_t fighterId) {
    return Team::SlotFactory::CreateTrainingTeamSlot(
        fighterId < 1 ? Team::SlotElement::None<Team::Fighter>()
                      : Team::SlotElement::Some(Team::Fighter(Domain::Fighter::FighterId(fighterId))));
}

}  // namespace

Domain::System::IResult<std::shared_ptr<const Team::TrainingTeam>>
ManageTrainingTeamProtocol::ToUseCaseProtocol() const {
    // A number out of range throws here, before a slot is made, so the failure arrives as an
    // exception and not as a failed result.
    const Team::TeamNumber number(m_teamNumber);
    return Domain::System::Result::Success(Team::TeamFactory::CreateTrainingTeam(
        number, TrainingSlotOf(m_leader), TrainingSlotOf(m_second), TrainingSlotOf(m_third)));
}

// The team pointer is moved into the repository call since nothing after it needs the team; the
// output is built from the saved answer alone.
Platform::Task<ManageTrainingTeamUseCase::Answer> ManageTrainingTeamUseCase::ExecuteImpl(
    std::shared_ptr<const Team::TrainingTeam> team) {
    return Domain::System::ResultExt::MapAsync(m_teamRepository.UpdateTrainingTeam(std::move(team)),
                                               [](const Team::UpdateTrainingTeamResult& saved) {
                                                   ManageTrainingTeamUseCaseOutput output;
                                                   output.SetTeams(saved.Teams());
                                                   output.SetDefaultTeamNumber(saved.defaultTeamNumber());
                                                   return output;
                                               });
}

}  // namespace VRDA::UseCase::Team

// Matches the extern template declaration in the header, which keeps other files from
// instantiating this base class themselves.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Team::ManageTrainingTeamUseCase::InstanceResult,
                                        ::VRDA::UseCase::Team::ManageTrainingTeamUseCase::InstanceProtocol>;
