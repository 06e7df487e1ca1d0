#pragma once

#include <memory>

#include "domain/event/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/fight/FightAttackResultUseCase.h"

namespace VRDA::UseCase::Event {

// Plays the registered intruder attempt on the device, for the playback screen: the same output as
// the ordinary fight's, from the event repository's own registration.
class OutbreakFightAttackResultUseCase final
    : public UseCase<Fight::FightAttackResultUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit OutbreakFightAttackResultUseCase(Domain::Event::IRepository& eventRepository)
        : m_eventRepository(eventRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Event::IRepository& m_eventRepository;
};

}  // namespace VRDA::UseCase::Event
