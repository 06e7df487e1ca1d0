/*
 * Declares the use case that answers an event with its ranking, looked up by event id. It differs
 * from the reward use case in its second part: a shared ranking object here, a list of rewards
 * there. Its method body and base instance stand in RankingUseCases.cpp.
 */
#pragma once

#include <memory>
#include <utility>

#include "domain/event/EventId.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRanking.h"
#include "domain/event/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

// Both parts are shared, read-only objects: copying the output copies two pointers and not the
// event or the ranking. Each is null until its setter has run.
class GetRankingUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Event::IActiveEvent>& ActiveEvent() const noexcept {
        return m_activeEvent;
    }
    void SetActiveEvent(std::shared_ptr<const Domain::Event::IActiveEvent> value) {
        m_activeEvent = std::move(value);
    }
    const std::shared_ptr<const Domain::Event::IRanking>& Ranking() const noexcept { return m_ranking; }
    void SetRanking(std::shared_ptr<const Domain::Event::IRanking> value) { m_ranking = std::move(value); }

private:
    std::shared_ptr<const Domain::Event::IActiveEvent> m_activeEvent;
    std::shared_ptr<const Domain::Event::IRanking> m_ranking;
};

// An event with its ranking: the top and the places around the player.
class GetRankingUseCase final : public UseCase<GetRankingUseCaseOutput, Domain::Event::EventId> {
public:
    // Explicit, so a repository does not silently turn into a use case; the reference is not owned
    // and must stay valid.
    explicit GetRankingUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override;

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::GetRankingUseCase::InstanceResult,
                                               ::VRDA::UseCase::Event::GetRankingUseCase::InstanceProtocol>;
