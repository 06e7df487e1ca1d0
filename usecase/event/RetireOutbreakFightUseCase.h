#pragma once

#include "domain/event/EventId.h"
#include "domain/event/IRepository.h"
#include "domain/player/FP.h"
#include "domain/player/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/event/EventIdProtocol.h"

namespace VRDA::UseCase::Event {

// Gives the event's intruder fight up; answers the player's fight points afterwards.
class RetireOutbreakFightUseCase final : public UseCase<Domain::Player::FP, Domain::Event::EventId> {
public:
    RetireOutbreakFightUseCase(Domain::Event::IRepository& eventRepository,
                               Domain::Player::IRepository& playerRepository)
        : m_eventRepository(eventRepository), m_playerRepository(playerRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Event::EventId id) override;

private:
    Domain::Event::IRepository& m_eventRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::Event

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Event::RetireOutbreakFightUseCase::InstanceResult,
    ::VRDA::UseCase::Event::RetireOutbreakFightUseCase::InstanceProtocol>;
