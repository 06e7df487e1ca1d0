#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/playablefighter/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/ITeam.h"
#include "usecase/UseCase.h"
#include "usecase/team/TeamEditInfoOutput.h"

namespace VRDA::UseCase::Team {

// A fight team as the team screen edits it: per place a fighter id and an owned card id, each
// below 1 for none. A place without a fighter holds no card either.
class ManageFightTeamProtocol final
    : public Domain::System::IProtocol<std::shared_ptr<const Domain::Team::FightTeam>> {
public:
    using Slot = std::pair<std::int32_t, std::int64_t>;

    ManageFightTeamProtocol(std::int32_t teamNumber, Slot leader, Slot second, Slot third)
        : m_teamNumber(teamNumber), m_leader(leader), m_second(second), m_third(third) {}

    // A team number outside 1 to 4 throws.
    Domain::System::IResult<std::shared_ptr<const Domain::Team::FightTeam>> ToUseCaseProtocol()
        const override;

private:
    const std::int32_t m_teamNumber;
    const Slot m_leader;
    const Slot m_second;
    const Slot m_third;
};

// Saves a fight team; answers the player's fighters and every fight team as the server now has them.
class ManageFightTeamUseCase final
    : public UseCase<TeamEditInfoOutput, std::shared_ptr<const Domain::Team::FightTeam>> {
public:
    ManageFightTeamUseCase(Domain::Team::IRepository& teamRepository,
                           Domain::PlayableFighter::IRepository& playableFighterRepository)
        : m_teamRepository(teamRepository), m_playableFighterRepository(playableFighterRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::Team::FightTeam> team) override;

private:
    Domain::Team::IRepository& m_teamRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
};

}  // namespace VRDA::UseCase::Team

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::ManageFightTeamUseCase::InstanceResult,
    ::VRDA::UseCase::Team::ManageFightTeamUseCase::InstanceProtocol>;
