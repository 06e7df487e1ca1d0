#pragma once

#include "domain/playablefighter/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/training/IRepository.h"
#include "domain/training/TrainingId.h"
#include "domain/training/TrainingResult.h"
#include "domain/user/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/training/TrainingIdProtocol.h"

namespace VRDA::UseCase::Training {

// Finishes the run in progress at the server, and works out the result screen from the run's
// fighters and the player's header before and after. A result fighter or the result player that
// cannot be read after the server accepted the finish is left out (no fighters, a null player).
class FinishTrainingUseCase final
    : public UseCase<Domain::Training::TrainingResult, Domain::Training::TrainingId> {
public:
    using FinishTrainingProtocol = detail::TrainingIdProtocolClass;

    FinishTrainingUseCase(Domain::Training::IRepository& trainingRepository,
                          Domain::PlayableFighter::IRepository& playableFighterRepository,
                          Domain::Player::IRepository& playerRepository,
                          Domain::User::IRepository& userRepository)
        : m_trainingRepository(trainingRepository),
          m_playableFighterRepository(playableFighterRepository),
          m_playerRepository(playerRepository),
          m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Training::TrainingId trainingId) override;

private:
    Domain::Training::IRepository& m_trainingRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    Domain::Player::IRepository& m_playerRepository;
    Domain::User::IRepository& m_userRepository;
};

}  // namespace VRDA::UseCase::Training

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::FinishTrainingUseCase::InstanceResult,
    ::VRDA::UseCase::Training::FinishTrainingUseCase::InstanceProtocol>;
