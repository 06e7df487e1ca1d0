#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/training/BrokeCount.h"
#include "domain/training/IAttackTurn.h"
#include "domain/training/IRepository.h"
#include "domain/training/IReward.h"
#include "domain/training/TrainingId.h"
#include "usecase/UseCase.h"
#include "usecase/training/TrainingIdProtocol.h"

namespace VRDA::UseCase::Training {

class TrainingUseCaseOutput {
public:
    // The hits, in the order dealt.
    const std::vector<std::shared_ptr<const Domain::Training::IAttackTurn>>& Turns() const noexcept {
        return m_turns;
    }
    void SetTurns(std::vector<std::shared_ptr<const Domain::Training::IAttackTurn>> value) {
        m_turns = std::move(value);
    }
    // The item and card drops of the target just broken.
    const std::shared_ptr<const Domain::Training::ITurnDrop>& Drops() const noexcept { return m_drops; }
    void SetDrops(std::shared_ptr<const Domain::Training::ITurnDrop> value) { m_drops = std::move(value); }
    // The targets broken so far, this one included.
    Domain::Training::BrokeCount BrokeCount() const noexcept { return m_brokeCount; }
    void SetBrokeCount(Domain::Training::BrokeCount value) noexcept { m_brokeCount = value; }

private:
    std::vector<std::shared_ptr<const Domain::Training::IAttackTurn>> m_turns;
    std::shared_ptr<const Domain::Training::ITurnDrop> m_drops;
    Domain::Training::BrokeCount m_brokeCount{0};
};

// Breaks the next target of the run in progress on the device. The run is advanced in place, so
// the next execution goes on from there; executions must not overlap.
class TrainingUseCase final : public UseCase<TrainingUseCaseOutput, Domain::Training::TrainingId> {
public:
    using TrainingProtocol = detail::TrainingIdProtocolClass;

    explicit TrainingUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Training::TrainingId trainingId) override;

private:
    Domain::Training::IRepository& m_trainingRepository;
};

}  // namespace VRDA::UseCase::Training

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::TrainingUseCase::InstanceResult,
                                               ::VRDA::UseCase::Training::TrainingUseCase::InstanceProtocol>;
