#include "usecase/event/RetireOutbreakFightUseCase.h"

#include "usecase/ReadAfterCommit.h"

namespace VRDA::UseCase::Event {

Platform::Task<RetireOutbreakFightUseCase::Answer> RetireOutbreakFightUseCase::ExecuteImpl(
    Domain::Event::EventId id) {
    auto retireTask = m_eventRepository.RetireOutbreakFight(id);
    const auto retired = co_await retireTask;
    if (retired.IsFailure()) {
        co_return retired;
    }
    // The server has given the fight up: a header that cannot be read again does not undo that.
    auto refreshTask = ReadAfterCommit(m_playerRepository.GetHeaderInfoRefresh());
    co_await refreshTask;
    co_return retired;
}

}  // namespace VRDA::UseCase::Event

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::RetireOutbreakFightUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::RetireOutbreakFightUseCase::InstanceProtocol>;
