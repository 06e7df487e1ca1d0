/*
 * Reads the player's missions from the server, joins each progress row with its master row, and
 * posts the receipt of rewards. Refresh is the shared path: it fetches and joins the list, stores
 * it in the cache and answers what the store gives back. The single receive notes the cached
 * missions, posts, then refreshes; the receive of all refreshes first, because it picks the
 * completed missions from that list, then posts and refreshes again. A failed post is returned as
 * a failure, while trouble reading the list after an accepted post is only logged and the earlier
 * missions fill the gap.
 */
#include "infrastructure/repository/MissionRepository.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/mission/Attribute.h"
#include "domain/mission/IMission.h"
#include "domain/mission/Reward.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/MissionExt.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/Mission.h"
#include "infrastructure/db/master/MissionCategory.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Mission.h"
#include "infrastructure/protocol/Mission/MissionFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/MissionCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Mission = Domain::Mission;
namespace Messages = Networking::API::Protocol::Mission;
namespace Master = DB::Master;
using ProgressRow = Networking::API::Protocol::Row::EMissionProgressRow;
using Impl = MissionRepository::MissionRepositoryImpl;
using MissionPtr = std::shared_ptr<const Mission::IMission>;
using RewardPtr = std::shared_ptr<const Mission::Reward::IType>;

// Turns a missing linked row into an exception naming the mission and the missing part, so callers
// can work with plain references. The reference points into the shared row and is valid only as
// long as something still owns that row.
template <class T>
const T& Required(const std::shared_ptr<const T>& row, const char* what, std::int32_t missionId) {
    if (!row) {
        throw Platform::InvalidOperationException("mission " + std::to_string(missionId) + " has no " + what);
    }
    return *row;
}

// RewardType decides which linked row must exist: the item for 1, the card for 2, the voice for 7.
// The other links are not looked at. An unlisted type throws, so a single such mission stops Join
// from producing a list at all; a new reward type needs its own case here.
RewardPtr ConvertReward(const Master::Mission& master) {
    const Master::MissionReward& reward = Required(master.MissionReward, "reward", master.MissionId);
    switch (reward.RewardType) {
        case 1: {
            const Master::Item& item = Required(reward.RewardItem, "reward item", master.MissionId);
            return Mission::Reward::Item(Mission::RewardType::Item, Mission::Name(item.ItemName),
                                         Domain::ResourceCode(item.ResourceCode),
                                         Domain::Item::ItemId(reward.RewardId),
                                         Domain::PossessionItem::Quantity(reward.RewardQuantity));
        }
        case 2: {
            const Master::Card& card = Required(reward.RewardCard, "reward card", master.MissionId);
            return Mission::Reward::Card(Mission::RewardType::Card, Mission::Name(card.CardName),
                                         Domain::ResourceCode(card.ResourceCode),
                                         Domain::Card::CardId(reward.RewardId),
                                         Domain::PossessionItem::Quantity(reward.RewardQuantity));
        }
        // A voice carries no quantity, unlike an item or a card. Its display name is composed from
        // two columns: full name "A" with album text "B" gives "[A] B".
        case 7: {
            const Master::Voice& voice = Required(reward.RewardVoice, "reward voice", master.MissionId);
            return Mission::Reward::Voice(Mission::RewardType::Voice,
                                          Domain::Fighter::FighterId(voice.FighterId),
                                          Domain::Voice::VoiceId(reward.RewardId),
                                          Mission::Name("[" + voice.FighterFullName + "] " + voice.AlbumText),
                                          Domain::ResourceCode(voice.ResourceCode));
        }
        default:
            throw Platform::InvalidOperationException("mission " + std::to_string(master.MissionId) +
                                                      " has a reward of type " +
                                                      std::to_string(reward.RewardType));
    }
}

// Progress, target, receive date and reset time come from the server's row; title, category,
// reward and end date come from the master row. The category link is required, as the attribute is
// made from its id.
MissionPtr Build(const ProgressRow& row, const Master::Mission& master) {
    const auto attribute = Mission::Attribute::CreateBy(
        Required(master.MissionCategory, "category", master.MissionId).MissionCategoryId);
    // The limit depends on the attribute: a Daily mission runs until the reset time in its own
    // progress row, every other mission until the EndAt of its master row.
    return Mission::MissionFactory::Create(
        Mission::MissionId(master.MissionId), attribute, Mission::Title(master.Title),
        Impl::ConvertToState(row.Progress, row.TargetValue, row.ReceiveAt), ConvertReward(master),
        Mission::LimitDateTime(attribute == Mission::Attribute::Daily ? row.ResetAt : master.EndAt),
        Mission::Achievement(row.Progress), Mission::Achievement(row.TargetValue));
}

// One mission per progress row, in reply order; a row without a master mission throws.
std::vector<MissionPtr> Join(const Messages::MissionListGetResponse& reply,
                             const DB::DatabaseHandle& connection) {
    const auto masters = DB::Component::MissionExt::FetchMissions(connection);
    std::vector<MissionPtr> missions;
    // A reply without a progress list counts as no missions, not as an error, so Refresh goes on
    // to store an empty list in the cache.
    if (!reply.MissionProgresses) {
        return missions;
    }
    for (const auto& row : *reply.MissionProgresses) {
        const Master::Mission& master = *Platform::Seq::First(
            *masters, [&](const auto& each) { return each->MissionId == row.MissionId; });
        missions.push_back(Build(row, master));
    }
    return missions;
}

// Needs both the right menu number and a count above zero: a badge with Menu 5 and Count 0 gives
// false, and so does a reply without badges.
bool IsPresentBox(const Messages::MissionReceivePostResponse& reply) {
    if (!reply.Badges) {
        return false;
    }
    return std::any_of(reply.Badges->begin(), reply.Badges->end(), [](const auto& badge) {
        return badge.Menu == static_cast<std::int32_t>(MissionRepository::BadgeType::PresentBox) &&
               badge.Count > 0;
    });
}

// Null means the id is not in the given list. ReceiveMissionReward relies on that to know when to
// turn to the earlier list.
RewardPtr RewardOf(const std::vector<MissionPtr>& missions, Mission::MissionId id) {
    for (const auto& mission : missions) {
        if (mission->Id() == id) {
            return mission->Reward();
        }
    }
    return nullptr;
}

void LogFailedRead(const std::string& why) {
    Platform::Log::Warning("the mission list after a receive could not be read: " + why);
}

}  // namespace

// For a target of 5, progress 3 is Incomplete even with a receive date, progress 5 without a date
// is Completed, and progress 5 with one is Received. ReceiveMissionRewardAll requests exactly the
// Completed ones, so a change here also changes what it posts.
Mission::State Impl::ConvertToState(std::int32_t progress, std::int32_t targetValue,
                                    const std::optional<Platform::DateTime>& receiveAt) {
    if (progress != targetValue) {
        return Mission::State::Incomplete;
    }
    return receiveAt ? Mission::State::Received : Mission::State::Completed;
}

Platform::Task<IResult<Mission::RefreshResult>> Impl::Refresh() {
    auto reading = ServerCall::GetWithMaster<Messages::MissionListGetResponse>(
        m_httpClient, Networking::API::EndPoint::Mission::List, Join);
    auto read = co_await reading;
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<Mission::RefreshResult>(*failure);
    }
    // Reached only with a fully joined list, so an error reply leaves the cached missions as they
    // were. A failed store is reported as a failure even though the server's list was read.
    auto storing = m_cache.Store(read.AsSuccess()->Result());
    const auto stored = co_await storing;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<Mission::RefreshResult>(*failure);
    }
    Mission::RefreshResult result;
    result.SetMissions(stored.AsSuccess()->Result().Missions());
    co_return Result::Success(std::move(result));
}

// Repackages the missions of Refresh in its own result type. When the refresh fails, the failure
// is passed on and the cached missions are not offered instead.
Platform::Task<IResult<Mission::FetchMissionDataResult>> Impl::FetchMissionData() {
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<Mission::FetchMissionDataResult>(*failure);
    }
    Mission::FetchMissionDataResult result;
    result.SetMissions(refreshed.AsSuccess()->Result().Missions());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Mission::ReceiveMissionRewardResult>> Impl::ReceiveMissionReward(
    Mission::MissionId missionId) {
    // What the cache knew before the receive, to answer with should the list after it fail.
    std::vector<MissionPtr> known;
    {
        // A cache that cannot answer does not stop the receive: known simply stays empty. This has
        // to run before the post, because the Refresh further down rewrites the cache.
        auto fetching = m_cache.FetchAll();
        const auto fetched = co_await fetching;
        if (const auto* success = fetched.AsSuccess()) {
            known = success->Result().Missions();
        }
    }

    Messages::MissionReceivePostRequest request;
    request.MissionIds = std::vector<std::int32_t>{missionId.Value()};
    auto receiving = ServerCall::Post<Messages::MissionReceivePostResponse>(
        m_httpClient, Networking::API::EndPoint::Mission::Receive, request);
    // A refused receive ends here, before any refresh, so the cache still holds what it held at
    // the start.
    const auto received = co_await receiving;
    if (const auto* failure = received.AsFailure()) {
        co_return Result::Failure<Mission::ReceiveMissionRewardResult>(*failure);
    }

    // Unset means the list could not be read, which differs from a list that was read and is
    // empty; the latter is a valid answer and is returned as such.
    std::optional<std::vector<MissionPtr>> missions;
    // Refresh can fail through its result or through an exception. Both are absorbed here, since
    // letting either out would report a failure for a reward the server has already granted.
    try {
        auto refreshing = Refresh();
        const auto refreshed = co_await refreshing;
        if (const auto* success = refreshed.AsSuccess()) {
            missions = success->Result().Missions();
        } else {
            LogFailedRead("error " + std::to_string(refreshed.AsFailure()->ErrorCode().Value()));
        }
    } catch (const std::exception& e) {
        LogFailedRead(e.what());
    }

    Mission::ReceiveMissionRewardResult result;
    RewardPtr reward = missions ? RewardOf(*missions, missionId) : nullptr;
    // Suppose the refreshed list holds missions 1 and 2 and mission 3 was received: the lookup
    // gives null, a warning is logged, and the reward of 3 is taken from known. The missions
    // answered are still the refreshed 1 and 2. If known lacks the mission too, the result is a
    // success with a null reward.
    if (!reward) {
        if (missions) {
            LogFailedRead("mission " + std::to_string(missionId.Value()) + " is no longer listed");
        }
        reward = RewardOf(known, missionId);
    }
    // Both lists are given away here, so the reward has to be looked up before this line.
    result.SetMissions(missions ? std::move(*missions) : std::move(known));
    result.SetReward(std::move(reward));
    result.SetIsPresentBox(IsPresentBox(received.AsSuccess()->Result()));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Mission::ReceiveMissionRewardAllResult>> Impl::ReceiveMissionRewardAll() {
    // The choice of what to receive rests on the server's current list, not on the cached one. If
    // it cannot be read, nothing is posted.
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<Mission::ReceiveMissionRewardAllResult>(*failure);
    }
    const std::vector<MissionPtr> before = refreshed.AsSuccess()->Result().Missions();

    Messages::MissionReceivePostRequest request;
    // Creates the list even if no mission is completed; the request then carries an empty list
    // rather than none, and it is still posted.
    request.MissionIds.emplace();
    for (const auto& mission : before) {
        if (mission->Status() == Mission::State::Completed) {
            request.MissionIds->push_back(mission->Id().Value());
        }
    }
    auto receiving = ServerCall::Post<Messages::MissionReceivePostResponse>(
        m_httpClient, Networking::API::EndPoint::Mission::Receive, request);
    const auto received = co_await receiving;
    if (const auto* failure = received.AsFailure()) {
        co_return Result::Failure<Mission::ReceiveMissionRewardAllResult>(*failure);
    }

    // Stays unset unless both the refresh and the cache read after it succeed. As in the single
    // receive, neither a failure nor an exception may undo the accepted post.
    std::optional<std::vector<MissionPtr>> after;
    try {
        auto again = Refresh();
        const auto read = co_await again;
        if (read.IsSuccess()) {
            auto fetching = m_cache.FetchAll();
            const auto fetched = co_await fetching;
            if (const auto* success = fetched.AsSuccess()) {
                after = success->Result().Missions();
            } else {
                LogFailedRead("the cache holds no missions");
            }
        } else {
            LogFailedRead("error " + std::to_string(read.AsFailure()->ErrorCode().Value()));
        }
    } catch (const std::exception& e) {
        LogFailedRead(e.what());
    }

    // Binds to one of two locals without copying. With no new list, the answer is the missions
    // from before the post, whose states do not yet show the receipt.
    const std::vector<MissionPtr>& missions = after ? *after : before;
    const auto& receivedIds = received.AsSuccess()->Result().ReceivedMissionIds;
    std::vector<RewardPtr> rewards;
    // Walking the missions rather than the ids gives the rewards in list order: missions 4, 7, 9
    // with received ids 9, 4 yield the rewards of 4, then 9. A received id that is not listed adds
    // no reward, and a reply without ids leaves the rewards empty.
    for (const auto& mission : missions) {
        if (receivedIds && std::find(receivedIds->begin(), receivedIds->end(), mission->Id().Value()) !=
                               receivedIds->end()) {
            rewards.push_back(mission->Reward());
        }
    }
    Mission::ReceiveMissionRewardAllResult result;
    result.SetMissions(missions);
    result.SetRewards(std::move(rewards));
    result.SetIsPresentBox(IsPresentBox(received.AsSuccess()->Result()));
    co_return Result::Success(std::move(result));
}

// The implementation keeps references to the HTTP client and the cache, so both must outlive it.
Domain::Mission::IRepository& MissionRepository::Instance() {
    static LazyInstance<Domain::Mission::IRepository> instance("MissionRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      Cache::MissionCache::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
