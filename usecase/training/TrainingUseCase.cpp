/*
 * Advances a fetched training run by one target and reports the hits, the drops and the new count.
 * The progress lives in the run, not in the use case, so a successful execution changes what the
 * next one starts from. Fetching, checking and breaking are chained as one task.
 */
#include "usecase/training/TrainingUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Training {

using Domain::System::Result;

Platform::Task<TrainingUseCase::Answer> TrainingUseCase::ExecuteImpl(
    Domain::Training::TrainingId trainingId) {
    // The id is captured by value because the callback may run after ExecuteImpl has returned.
    return Domain::System::ResultExt::FlatMapAsync(
        m_trainingRepository.Fetch(),
        [trainingId](const std::shared_ptr<Domain::Training::ITraining>& fetched) -> Answer {
            const auto& run = Required(fetched);
            // Another training, or a suspended run, has no target to break here.
            if (run->Id() != trainingId || !run->IsOngoing()) {
                return Result::Unexpected<TrainingUseCaseOutput>();
            }
            // Reached only after the check above, so a refused request leaves the run unchanged.
            return Domain::System::ResultExt::Map(run->BreakOneTarget(),
                                                  [](const Domain::Training::ITraining::BreakResult& broken) {
                                                      const auto& [training, turns] = broken;
                                                      TrainingUseCaseOutput output;
                                                      output.SetTurns(turns);
                                                      // Drops and count are read from the training after
                                                      // the break: with 2 targets broken before, the count
                                                      // reported is 3.
                                                      output.SetDrops(Required(training)->CurrentTurnDrop());
                                                      output.SetBrokeCount(training->BreakedTargetCount());
                                                      return output;
                                                  });
        });
}

}  // namespace VRDA::UseCase::Training

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::TrainingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Training::TrainingUseCase::InstanceProtocol>;
