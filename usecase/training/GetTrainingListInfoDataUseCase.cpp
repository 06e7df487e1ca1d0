#include "usecase/training/GetTrainingListInfoDataUseCase.h"

#include "domain/event/EventType.h"
#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Training {

using Domain::System::Result;

Platform::Task<GetTrainingListInfoDataUseCase::Answer> GetTrainingListInfoDataUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Output = GetTrainingListInfoDataUseCaseOutput;

    auto trainingsTask = m_trainingRepository.GetTraingListInfo();
    const auto trainings = co_await trainingsTask;
    if (const auto* failure = trainings.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    auto eventsTask = m_eventRepository.FetchOpenEvents();
    const auto events = co_await eventsTask;
    if (const auto* failure = events.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    auto campaignsTask = m_campaignRepository.FetchOpenCampaigns();
    const auto campaigns = co_await campaignsTask;
    if (const auto* failure = campaigns.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    Output output;
    output.SetTrainings(trainings.AsSuccess()->Result().Trainings());
    output.SetEvents(events.AsSuccess()->Result().Events());
    output.SetCampaigns(campaigns.AsSuccess()->Result().Campaigns());
    for (const auto& event : output.Events()) {
        if (Required(event)->EventType() != Domain::Event::EventType::ChallengerEvent) {
            continue;
        }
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
