#pragma once

#include <cstdint>

#include "domain/card/IRepository.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/team/IRepository.h"
#include "domain/team/TeamNumber.h"
#include "usecase/UseCase.h"
#include "usecase/team/TeamEditInfoOutput.h"

namespace VRDA::UseCase::Team {

class AutoManageFightTeamProtocol final : public Domain::System::IProtocol<Domain::Team::TeamNumber> {
public:
    explicit AutoManageFightTeamProtocol(std::int32_t teamNumber) : m_teamNumber(teamNumber) {}

    // A team number outside 1 to 4 throws.
    Domain::System::IResult<Domain::Team::TeamNumber> ToUseCaseProtocol() const override;

private:
    const std::int32_t m_teamNumber;
};

// Lets the client propose a fight team from the player's fighters and best cards, and saves it
// under the given number.
class AutoManageFightTeamUseCase final : public UseCase<TeamEditInfoOutput, Domain::Team::TeamNumber> {
public:
    AutoManageFightTeamUseCase(Domain::PlayableFighter::IRepository& playableFighterRepository,
                               Domain::Card::IRepository& cardRepository,
                               Domain::MyCard::IRepository& myCardRepository,
                               Domain::Team::IRepository& teamRepository)
        : m_playableFighterRepository(playableFighterRepository),
          m_cardRepository(cardRepository),
          m_myCardRepository(myCardRepository),
          m_teamRepository(teamRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Team::TeamNumber teamNumber) override;

private:
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Team::IRepository& m_teamRepository;
};

}  // namespace VRDA::UseCase::Team

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Team::AutoManageFightTeamUseCase::InstanceResult,
    ::VRDA::UseCase::Team::AutoManageFightTeamUseCase::InstanceProtocol>;
