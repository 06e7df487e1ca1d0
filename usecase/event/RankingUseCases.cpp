/*
 * Holds the bodies of the two ranking use cases, which have the same form: one repository call
 * brings the event and its second part together, and a callback moves both into the output.
 * Neither method is a coroutine; each returns the mapped task directly.
 */
#include "domain/system/ResultExt.h"
#include "usecase/event/GetRankingRewardUseCase.h"
#include "usecase/event/GetRankingUseCase.h"

namespace VRDA::UseCase::Event {

namespace ResultExt = Domain::System::ResultExt;

Platform::Task<GetRankingUseCase::Answer> GetRankingUseCase::ExecuteImpl(Domain::Event::EventId id) {
    // Event and ranking come from one call, so no second request is needed to match them up. The
    // callback captures nothing and works on the found result alone.
    return ResultExt::MapAsync(m_eventRepository.FindActiveEventAndRankingById(id),
                               [](const Domain::Event::FindActiveEventAndRankingByIdResult& found) {
                                   GetRankingUseCaseOutput output;
                                   output.SetActiveEvent(found.ActiveEvent());
                                   output.SetRanking(found.Ranking());
                                   return output;
                               });
}

Platform::Task<GetRankingRewardUseCase::Answer> GetRankingRewardUseCase::ExecuteImpl(
    Domain::Event::EventId id) {
    return ResultExt::MapAsync(m_eventRepository.FindActiveEventAndRankingRewardsById(id),
                               [](const Domain::Event::FindActiveEventAndRankingRewardsByIdResult& found) {
                                   GetRankingRewardUseCaseOutput output;
                                   output.SetActiveEvent(found.ActiveEvent());
                                   // The output gets its own list, so it stays valid when the
                                   // found result is gone.
                                   output.SetRankingRewards(found.RankingRewards());
                                   return output;
                               });
}

}  // namespace VRDA::UseCase::Event

// The two output types differ, so each use case has a base of its own and needs its own instance,
// unlike the get and cancel pair of the intruder fight, which share one.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::GetRankingRewardUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::GetRankingRewardUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::GetRankingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::GetRankingUseCase::InstanceProtocol>;
