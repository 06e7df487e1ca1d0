/*
 * Gathers the training list, the running events and campaigns, and one challenger standing into a
 * single answer. The coroutine reads the lists first, because the event to look up is chosen from
 * them. A failure in either read ends it with that failure, so a caller gets a complete output or
 * none.
 */
#include "usecase/training/GetTrainingListInfoDataUseCase.h"

#include "domain/event/EventType.h"
#include "domain/system/Result.h"
#include "usecase/Required.h"
#include "usecase/event/RunningEventsAndCampaigns.h"

namespace VRDA::UseCase::Training {

using Domain::System::Result;

Platform::Task<GetTrainingListInfoDataUseCase::Answer> GetTrainingListInfoDataUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Output = GetTrainingListInfoDataUseCaseOutput;

    auto readTask = Event::detail::ThenRunningEventsAndCampaigns(m_trainingRepository.GetTraingListInfo(),
                                                                 &m_eventRepository, &m_campaignRepository);
    const auto read = co_await readTask;
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& all = read.AsSuccess()->Result();
    Output output;
    // The setters take their lists by value, so the output holds its own vectors and does not
    // depend on read.
    output.SetTrainings(all.list.Trainings());
    output.SetEvents(all.events);
    output.SetCampaigns(all.campaigns);

    // Only the first running challenger event, in list order, shows its standing.
    for (const auto& event : output.Events()) {
        if (Required(event)->EventType() != Domain::Event::EventType::ChallengerEvent) {
            continue;
        }
        // With running events of another type, challenger A and challenger B, the first is
        // skipped, A is looked up and the break leaves B alone. With no challenger event nothing
        // is requested and the active event stays null.
        auto activeTask = m_eventRepository.FindActiveEventById(event->Id());
        const auto active = co_await activeTask;
        if (const auto* failure = active.AsFailure()) {
            co_return Result::Failure<Output>(*failure);
        }
        output.SetActiveEvent(active.AsSuccess()->Result());
        break;
    }
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Training

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::GetTrainingListInfoDataUseCase::InstanceResult,
    ::VRDA::UseCase::Training::GetTrainingListInfoDataUseCase::InstanceProtocol>;
