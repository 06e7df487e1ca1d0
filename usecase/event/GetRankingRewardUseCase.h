/*
 * Declares the use case that answers an event with its ranking rewards, both taken from a single
 * repository. The event id comes in through the shared event id protocol, and the method body
 * stands in RankingUseCases.cpp beside that of the plain ranking.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/event/EventId.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/event/Rewards.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

// A fresh output has a null event and an empty reward list until the setters run.
class GetRankingRewardUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Event::IActiveEvent>& ActiveEvent() const noexcept {
        return m_activeEvent;
    }
    void SetActiveEvent(std::shared_ptr<const Domain::Event::IActiveEvent> value) {
        m_activeEvent = std::move(value);
    }
    // Refers to the list inside the output: copy it if it is needed after the output is gone or
    // SetRankingRewards is called.
    const std::vector<Domain::Event::RankingReward>& RankingRewards() const noexcept {
        return m_rankingRewards;
    }
    void SetRankingRewards(std::vector<Domain::Event::RankingReward> value) {
        m_rankingRewards = std::move(value);
    }

private:
    std::shared_ptr<const Domain::Event::IActiveEvent> m_activeEvent;
    std::vector<Domain::Event::RankingReward> m_rankingRewards;
};

// An event with the rewards of its ranking bands.
class GetRankingRewardUseCase final : public UseCase<GetRankingRewardUseCaseOutput, Domain::Event::EventId> {
public:
    // The repository is borrowed, so it has to live longer than the use case.
    explicit GetRankingRewardUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override;

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::GetRankingRewardUseCase::InstanceResult,
    ::VRDA::UseCase::Event::GetRankingRewardUseCase::InstanceProtocol>;
