#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/system/IProtocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/ITeam.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Team {

// A training team as the team screen edits it: a fighter id per place, below 1 for none.
class ManageTrainingTeamProtocol final
    : public Domain::System::IProtocol<std::shared_ptr<const Domain::Team::TrainingTeam>> {
public:
    ManageTrainingTeamProtocol(std::int32_t teamNumber, std::int32_t leader, std::int32_t second,
                               std::int32_t third)
        : m_teamNumber(teamNumber), m_leader(leader), m_second(second), m_third(third) {}

    // A team number outside 1 to 4 throws.
    Domain::System::IResult<std::shared_ptr<const Domain::Team::TrainingTeam>> ToUseCaseProtocol()
        const override;

private:
    const std::int32_t m_teamNumber;
    const std::int32_t m_leader;
    const std::int32_t m_second;
    const std::int32_t m_third;
};

class ManageTrainingTeamUseCaseOutput {
public:
    // Every training team after the save.
    const std::vector<std::shared_ptr<const Domain::Team::TrainingTeam>>& Teams() const noexcept {
        return m_teams;
    }
    void SetTeams(std::vector<std::shared_ptr<const Domain::Team::TrainingTeam>> value) {
        m_teams = std::move(value);
    }
    const std::optional<Domain::Team::TeamNumber>& DefaultTeamNumber() const noexcept {
        return m_defaultTeamNumber;
    }
    void SetDefaultTeamNumber(std::optional<Domain::Team::TeamNumber> value) { m_defaultTeamNumber = value; }

private:
    std::vector<std::shared_ptr<const Domain::Team::TrainingTeam>> m_teams;
    std::optional<Domain::Team::TeamNumber> m_defaultTeamNumber;
};

// Saves a training team; answers every training team as the server now has them.
class ManageTrainingTeamUseCase final
    : public UseCase<ManageTrainingTeamUseCaseOutput, std::shared_ptr<const Domain::Team::TrainingTeam>> {
public:
    explicit ManageTrainingTeamUseCase(Domain::Team::IRepository& teamRepository)
        : m_teamRepository(teamRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::Team::TrainingTeam> team) override;

private:
    Domain::Team::IRepository& m_teamRepository;
};

}  // namespace VRDA::UseCase::Team

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::ManageTrainingTeamUseCase::InstanceResult,
    ::VRDA::UseCase::Team::ManageTrainingTeamUseCase::InstanceProtocol>;
