#pragma once

#include <memory>

#include "domain/event/EventId.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

// Withdraws the started attempt at the intruder fight; answers the fight as it stands afterwards.
class CancelOutbreakFightUseCase final
    : public UseCase<std::shared_ptr<const Domain::Event::IOutbreakFight>, Domain::Event::EventId> {
public:
    explicit CancelOutbreakFightUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override {
        return m_eventRepository.CancelOutbreakFight(id);
    }

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
// Instantiated with GetOutbreakFightUseCase, whose base it shares.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::CancelOutbreakFightUseCase::InstanceResult,
    ::VRDA::UseCase::Event::CancelOutbreakFightUseCase::InstanceProtocol>;
