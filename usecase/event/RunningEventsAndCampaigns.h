#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/campaign/ICampaign.h"
#include "domain/campaign/IRepository.h"
#include "domain/event/IEvent.h"
#include "domain/event/IRepository.h"
#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "platform/async/Task.h"

namespace VRDA::UseCase::Event::detail {

// A list screen's own read with the events and campaigns running now.
template <class List>
struct WithRunningEventsAndCampaigns {
    List list;
    std::vector<std::shared_ptr<const Domain::Event::IEvent>> events;
    std::vector<std::shared_ptr<const Domain::Campaign::ICampaign>> campaigns;
};

// One after the other, each only when the one before succeeded: the list (already asked for by the
// caller), the open events, the open campaigns.
template <class List>
Platform::Task<Domain::System::IResult<WithRunningEventsAndCampaigns<List>>> ThenRunningEventsAndCampaigns(
    Platform::Task<Domain::System::IResult<List>> listTask, Domain::Event::IRepository* events,
    Domain::Campaign::IRepository* campaigns) {
    using Domain::System::Result;
    using Answer = WithRunningEventsAndCampaigns<List>;

    const auto list = co_await listTask;
    if (const auto* failure = list.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    auto eventsTask = events->FetchOpenEvents();
    const auto open = co_await eventsTask;
    if (const auto* failure = open.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    auto campaignsTask = campaigns->FetchOpenCampaigns();
    const auto running = co_await campaignsTask;
    if (const auto* failure = running.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    co_return Result::Success(Answer{list.AsSuccess()->Result(), open.AsSuccess()->Result().Events(),
                                     running.AsSuccess()->Result().Campaigns()});
}

}  // namespace VRDA::UseCase::Event::detail
