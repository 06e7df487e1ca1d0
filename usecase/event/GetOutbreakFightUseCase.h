#pragma once

#include <memory>

#include "domain/event/EventId.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

// The event's intruder fight in progress, with its end time.
class GetOutbreakFightUseCase final
    : public UseCase<std::shared_ptr<const Domain::Event::IOutbreakFight>, Domain::Event::EventId> {
public:
    explicit GetOutbreakFightUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override {
        return m_eventRepository.GetOutbreakFightByEventId(id);
    }

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::GetOutbreakFightUseCase::InstanceResult,
    ::VRDA::UseCase::Event::GetOutbreakFightUseCase::InstanceProtocol>;
