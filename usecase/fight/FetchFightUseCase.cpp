/*
 * Reads the fight list, has a shared helper add the running events and campaigns, and copies the
 * three lists into one output.
 */
#include "usecase/fight/FetchFightUseCase.h"

#include "domain/system/ResultExt.h"
#include "usecase/event/RunningEventsAndCampaigns.h"

namespace VRDA::UseCase::Fight {

Platform::Task<FetchFightUseCase::Answer> FetchFightUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Read = Event::detail::WithRunningEventsAndCampaigns<Domain::Fight::FetchAllFightsResult>;
    // The helper gets the pending fight read and pointers to the other two repositories, so it can
    // read those itself; both must outlive the returned task.
    auto read = Event::detail::ThenRunningEventsAndCampaigns(m_fightRepository.FetchAllFights(),
                                                             &m_eventRepository, &m_campaignRepository);
    return Domain::System::ResultExt::MapAsync(std::move(read), [](const Read& all) {
        FetchFightUseCaseOutput output;
        output.SetFights(all.list.Fights());
        output.SetEvents(all.events);
        output.SetCampaigns(all.campaigns);
        return output;
    });
}

}  // namespace VRDA::UseCase::Fight

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FetchFightUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::FetchFightUseCase::InstanceProtocol>;
