/*
 * Answers the user's menu counts, card capacity and rank progress from two sources. The counts
 * combine one server reply with campaign rows from the master database, the capacity comes from
 * the server reply, and the rank progress is computed from master data. For the first two,
 * ServerCall is given the endpoint and a function that maps the reply to the domain value; the
 * rank coroutine opens the database itself.
 */
#include "infrastructure/repository/UserRepository.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "domain/mypage/Enums.h"
#include "domain/system/Result.h"
#include "domain/training/IExpStatus.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CampaignEx.h"
#include "infrastructure/db/master/CampaignTarget.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"
#include "infrastructure/protocol/User/UserFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/PlayerRankRow.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace User = Domain::User;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
using Impl = UserRepository::UserRepositoryImpl;

constexpr std::int32_t FIGHT_STAGE = 1;
constexpr std::int32_t TRAINING_STAGE = 3;

// Targets of the given stage kind over the campaigns running at now, both ends of a period included.
std::int32_t RunningTargets(const DB::DatabaseHandle& connection, Platform::DateTime now,
                            std::int32_t stageType) {
    // Targets are counted, not campaigns: a running campaign with two fight targets and one
    // training target adds 2 to the fight count and 1 to the training count.
    std::int32_t count = 0;
    for (const auto& campaign : *DB::Component::CampaignEx::FetchCampaigns(connection)) {
        if (campaign->StartAt > now || now > campaign->EndAt) {
            continue;
        }
        for (const auto& target : campaign->CampaignTargets) {
            count += target->StageType == stageType ? 1 : 0;
        }
    }
    return count;
}

User::NotificationCountTable Counts(const Protocol::MyPage::MyPageGetResponse& reply,
                                    const DB::DatabaseHandle& connection) {
    std::unordered_map<std::int32_t, std::int32_t> badges;
    // Indexes the badges by menu number. A reply without a badge list leaves the map empty, so all
    // four story counts become 0; a menu listed twice throws instead of letting one of its counts
    // silently win.
    if (reply.Badges) {
        for (const auto& badge : *reply.Badges) {
            if (!badges.emplace(badge.Menu, badge.Count).second) {
                throw Platform::ArgumentException("the menu " + std::to_string(badge.Menu) +
                                                  " has two badges");
            }
        }
    }
    // A menu the reply does not mention counts as 0; badges for menus not asked for below are
    // ignored.
    const auto count = [&](Domain::Mypage::BadgeType menu) {
        const auto found = badges.find(static_cast<std::int32_t>(menu));
        return User::NotificationCount(found == badges.end() ? 0 : found->second);
    };
    // Read once so that both campaign counts are taken at the same moment, even when a period
    // starts or ends between the two calls.
    const Platform::DateTime now = Platform::DateTime::Now();
    // The arguments go by position, the four story menus first, then fight, then training. They
    // share one type, so swapping two would still compile.
    return User::NotificationCountTable(
        count(Domain::Mypage::BadgeType::MainStory), count(Domain::Mypage::BadgeType::SideStory),
        count(Domain::Mypage::BadgeType::CardStory), count(Domain::Mypage::BadgeType::EventStory),
        User::NotificationCount(RunningTargets(connection, now, FIGHT_STAGE)),
        User::NotificationCount(RunningTargets(connection, now, TRAINING_STAGE)));
}

}  // namespace

Platform::Task<IResult<User::NotificationCountTable>> Impl::FetchNotificationInfo() {
    return ServerCall::GetWithMaster<Protocol::MyPage::MyPageGetResponse>(m_httpClient,
                                                                          EndPoint::MyPage::Mypage, Counts);
}

Platform::Task<IResult<User::CardCapacity>> Impl::GetCardCapacity() {
    return ServerCall::Get<Protocol::User::CardCapacityGetResponse>(
        m_httpClient, EndPoint::User::CardCapacity, [](const Protocol::User::CardCapacityGetResponse& reply) {
            return User::CardCapacity(reply.CardCapacity);
        });
}

Platform::Task<IResult<std::shared_ptr<const Domain::Training::IExpStatus>>> Impl::GetExpStatus(
    std::int64_t exp) {
    using Status = std::shared_ptr<const Domain::Training::IExpStatus>;
    auto connecting = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle connection = co_await connecting;
    const auto ranks = ReadPlayerRanks(connection);
    const DB::Master::UserRank* rank = FindPlayerRank(ranks, exp);
    if (rank == nullptr) {
        co_return Result::Unexpected<Status>();
    }
    namespace Training = Domain::Training;
    // The first value is the experience still missing to the rank's upper bound: with MinExp 100,
    // MaxExp 250 and exp 180, the status gets 70, 100 and 250.
    co_return Result::Success(Training::ExpStatusFactory::Create(
        Training::Exp(rank->MaxExp - exp), Training::Exp(rank->MinExp), Training::Exp(rank->MaxExp)));
}

User::IRepository& UserRepository::Instance() {
    static LazyInstance<User::IRepository> instance("UserRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
