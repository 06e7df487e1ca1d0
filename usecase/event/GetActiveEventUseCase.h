#pragma once

#include <memory>
#include <utility>

#include "domain/event/EventId.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

class GetActiveEventUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Event::IActiveEvent>& ActiveEvent() const noexcept {
        return m_activeEvent;
    }
    void SetActiveEvent(std::shared_ptr<const Domain::Event::IActiveEvent> value) {
        m_activeEvent = std::move(value);
    }
    // The event has at least one episode unlocked and not read yet.
    bool IsUnread() const noexcept { return m_isUnread; }
    void SetIsUnread(bool value) noexcept { m_isUnread = value; }

private:
    std::shared_ptr<const Domain::Event::IActiveEvent> m_activeEvent;
    bool m_isUnread = false;
};

// The player's standing in an event, and whether its story has something new.
class GetActiveEventUseCase final : public UseCase<GetActiveEventUseCaseOutput, Domain::Event::EventId> {
public:
    GetActiveEventUseCase(Domain::Event::IRepository& eventRepository,
                          Domain::Story::IRepository& storyRepository)
        : m_eventRepository(eventRepository), m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override;

private:
    Domain::Event::IRepository& m_eventRepository;
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::GetActiveEventUseCase::InstanceResult,
    ::VRDA::UseCase::Event::GetActiveEventUseCase::InstanceProtocol>;
