#include "usecase/fight/FetchFightUseCase.h"

#include "domain/system/Result.h"

namespace VRDA::UseCase::Fight {

using Domain::System::Result;

Platform::Task<FetchFightUseCase::Answer> FetchFightUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Output = FetchFightUseCaseOutput;

    auto fightsTask = m_fightRepository.FetchAllFights();
    const auto fights = co_await fightsTask;
    if (const auto* failure = fights.AsFailure()) {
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
    output.SetFights(fights.AsSuccess()->Result().Fights());
    output.SetEvents(events.AsSuccess()->Result().Events());
    output.SetCampaigns(campaigns.AsSuccess()->Result().Campaigns());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Fight
