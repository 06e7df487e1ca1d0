#include "usecase/training/StartTrainingUseCase.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Training {

using Domain::System::Result;

Domain::System::IResult<StartTrainingUseCaseInput>
StartTrainingUseCase::TrainingStartProtocol::Impl::ToUseCaseProtocol() const {
    return Result::Success(StartTrainingUseCaseInput(Domain::Training::TrainingId(m_trainingId),
                                                     Domain::Team::TeamNumber(m_teamNum)));
}

Platform::Task<StartTrainingUseCase::Answer> StartTrainingUseCase::ExecuteImpl(
    StartTrainingUseCaseInput input) {
    auto startTask = m_trainingRepository.Start(input.TrainingId(), input.TeamNum());
    const auto started = co_await startTask;
    if (const auto* failure = started.AsFailure()) {
        co_return Result::Failure<StartTrainingUseCaseOutput>(*failure);
    }
    const auto& training = Required(started.AsSuccess()->Result());

    // The server has started the run (and taken its training points): the reads below only fill
    // the screen, so failing them leaves the fighters empty instead of failing the start.
    StartTrainingUseCaseOutput output;
    output.SetTraining(training);
    auto fightersTask = ReadAfterCommit(m_playableFighterRepository.FindByIds(training->Entry()));
    const auto fighters = co_await fightersTask;
    if (fighters) {
        output.SetFighters(fighters->Fighters());
    }
    // Read again for the training points the start took; its value is not needed here.
    auto refreshTask = ReadAfterCommit(m_playerRepository.GetHeaderInfoRefresh());
    co_await refreshTask;
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Training

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::StartTrainingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Training::StartTrainingUseCase::InstanceProtocol>;
