/*
 * Defines what starting a training run takes and gives back, and the use case between them. A
 * caller passes raw numbers to TrainingStartProtocol::Create, and the resulting Impl converts them
 * into a StartTrainingUseCaseInput with typed values. ExecuteImpl works on that input and answers
 * with a StartTrainingUseCaseOutput, which holds the run and, when they could be read, its
 * fighters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/player/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/team/TeamNumber.h"
#include "domain/training/IRepository.h"
#include "domain/training/ITraining.h"
#include "domain/training/TrainingId.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Training {

// The request in typed form. It has no setters, so the training id and team number stay as the
// conversion made them.
class StartTrainingUseCaseInput {
public:
    StartTrainingUseCaseInput(Domain::Training::TrainingId trainingId, Domain::Team::TeamNumber teamNum)
        : m_trainingId(trainingId), m_teamNum(teamNum) {}

    Domain::Training::TrainingId TrainingId() const noexcept { return m_trainingId; }
    Domain::Team::TeamNumber TeamNum() const noexcept { return m_teamNum; }

private:
    Domain::Training::TrainingId m_trainingId;
    Domain::Team::TeamNumber m_teamNum;
};

// Default-constructed with no fighters and a null training, then filled step by step by
// ExecuteImpl. The training is set before the fighters are read, so it is present even when that
// read fails.
class StartTrainingUseCaseOutput {
public:
    // The run's fighters in entry order; empty when they could not be read after the start.
    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& Fighters() const noexcept {
        return m_fighters;
    }
    void SetFighters(std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> value) {
        m_fighters = std::move(value);
    }
    // The run as started.
    const std::shared_ptr<Domain::Training::ITraining>& Training() const noexcept { return m_training; }
    void SetTraining(std::shared_ptr<Domain::Training::ITraining> value) { m_training = std::move(value); }

private:
    // Emptiness is the only trace of a failed read; the output carries no error for it.
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> m_fighters;
    std::shared_ptr<Domain::Training::ITraining> m_training;
};

// Starts a training run with one of the player's training teams; the training repository makes it
// the run in progress.
class StartTrainingUseCase final : public UseCase<StartTrainingUseCaseOutput, StartTrainingUseCaseInput> {
public:
    // Only groups Create and the Impl type it returns; it holds no data of its own.
    class TrainingStartProtocol {
    public:
        TrainingStartProtocol() = delete;

        // Stores the numbers unchecked and leaves validation to the conversion: Create(7, 9)
        // returns normally, and the exception for team 9 comes from ToUseCaseProtocol.
        class Impl final : public Domain::System::IProtocol<StartTrainingUseCaseInput> {
        public:
            // A team number outside 1 to 4 throws.
            Domain::System::IResult<StartTrainingUseCaseInput> ToUseCaseProtocol() const override;

        private:
            // The constructor below is private, so this friendship is what lets Create build an
            // Impl from raw numbers.
            friend class TrainingStartProtocol;
            Impl(std::int32_t trainingId, std::int32_t teamNum)
                : m_trainingId(trainingId), m_teamNum(teamNum) {}

            std::int32_t m_trainingId;
            std::int32_t m_teamNum;
        };

        // Both parameters have the same integer type, so swapping them compiles; the training id
        // comes first.
        static Impl Create(std::int32_t trainingId, std::int32_t teamNum) {
            return Impl(trainingId, teamNum);
        }
    };

    // The repositories are borrowed and must outlive the use case and its running tasks.
    StartTrainingUseCase(Domain::Training::IRepository& trainingRepository,
                         Domain::PlayableFighter::IRepository& playableFighterRepository,
                         Domain::Player::IRepository& playerRepository)
        : m_trainingRepository(trainingRepository),
          m_playableFighterRepository(playableFighterRepository),
          m_playerRepository(playerRepository) {}

protected:
    // The input is taken by value so that the coroutine has its own copy across its suspensions.
    Platform::Task<Answer> ExecuteImpl(StartTrainingUseCaseInput input) override;

private:
    Domain::Training::IRepository& m_trainingRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    // Used only after the start, to refresh the header; the value read is dropped.
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Training

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::StartTrainingUseCase::InstanceResult,
    ::VRDA::UseCase::Training::StartTrainingUseCase::InstanceProtocol>;
